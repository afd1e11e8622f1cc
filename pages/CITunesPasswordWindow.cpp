#include "CITunesPasswordWindow.h"
#include "ui_CITunesPasswordWindow.h"

#include "CSkin.h"
#include "DrawDialogShadow.h"
#include "ProductTitle.h"

#include <QIcon>
#include <QKeyEvent>

namespace {
const char kBorderless[] = "border-left: 0px;border-right: 0px;border-top: 0px;border-bottom: 0px;";
}

CITunesPasswordWindow::CITunesPasswordWindow(QString message, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CITunesPasswordWindow)
{
    ui->setupUi(this);
    SetDialogLook();
    m_nResult = ResultCancel;
    m_strImagePath = g_skin.GetImagePath();
    // Echo mode, m_bPasswordShown and the button's icon must agree from the start, because the
    // toggle looks only at the flag.
    ui->LineEditPassword->setEchoMode(QLineEdit::Password);
    ui->LineEditPassword->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_bPasswordShown = false;
    m_strShowIcon = m_strImagePath + QStringLiteral("/Application/PasswordShow.png");
    m_strHideIcon = m_strImagePath + QStringLiteral("/Application/PasswordHide.png");
    ui->ButtonShow->setIcon(QIcon(m_strHideIcon));
    ui->ButtonShow->setIconSize(QSize(32, 30));
    // Plain text keeps angle brackets in a message from being read as markup.
    ui->LabelMessage->setTextFormat(Qt::PlainText);
    ui->LabelMessage->setText(message);
    // Although Init is virtual, a call from the constructor runs this class's version and not an
    // override.
    Init();
}

CITunesPasswordWindow::~CITunesPasswordWindow()
{
    // Runs while ui is still alive; the field is destroyed only after this body.
    ClearPassword();
}

void CITunesPasswordWindow::SetDialogLook()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ChooseDialogFrame(this);
    FitDialogContent(this);
}

void CITunesPasswordWindow::Init()
{
    const QFont font = g_skin.GetFontStyle(CSkin::Font_Title14);
    ui->LabelMessage->setFont(font);
    ui->LabelPasswd->setFont(font);
    ui->LineEditPassword->setFont(font);

    SetDialogLook();

    ui->WidgetPassword->setStyleSheet(QStringLiteral(
        "border-left: 1px solid #bbbbbb;border-right: 1px solid #bbbbbb;border-top: 1px solid #bbbbbb;"
        "border-bottom: 1px solid #bbbbbb;border-radius: 2px;"));
    ui->LineEditPassword->setStyleSheet(QLatin1String(kBorderless) + QStringLiteral("color: rgb(85, 85, 85);"));
    ui->ButtonShow->setStyleSheet(QLatin1String(kBorderless));

    setWindowTitle(QLatin1String(PRODUCT_TITLE));
    ui->WidgetTitle->SetTitle(QLatin1String(PRODUCT_TITLE));
    ui->WidgetTitle->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    const int margin = DialogFrameMargin(this);
    ui->WidgetTitle->SetMoveTarget(this, margin, margin, true);

    const QString normal = m_strImagePath + QStringLiteral("/Application/Button_Normal.png");
    const QString hover = m_strImagePath + QStringLiteral("/Application/Button_Hover.png");
    ui->ButtonContinue->SetImages(normal, hover, normal, QString());
    ui->ButtonCancel->SetImages(normal, hover, normal, QString());

    connect(ui->ButtonCancel, &QPushButton::clicked, this, &CITunesPasswordWindow::Slot_ButtonCancel);
    connect(ui->ButtonContinue, &QPushButton::clicked, this, &CITunesPasswordWindow::Slot_ButtonContinue);
    connect(ui->ButtonShow, &QPushButton::clicked, this, &CITunesPasswordWindow::Slot_ButtonPassword);
}

void CITunesPasswordWindow::SetFocusToPassword()
{
    ui->LineEditPassword->setFocus();
}

QString CITunesPasswordWindow::GetPassword()
{
    return ui->LineEditPassword->text();
}

void CITunesPasswordWindow::SetMessage(QString message)
{
    ui->LabelMessage->setText(message);
}

int CITunesPasswordWindow::GetResult()
{
    return m_nResult;
}

void CITunesPasswordWindow::SetTitle(const QString& title)
{
    ui->WidgetTitle->SetTitle(title);
}

void CITunesPasswordWindow::ClearPassword()
{
    // setText (unlike clear) also drops the field's undo history.
    ui->LineEditPassword->setText(QString());
}

void CITunesPasswordWindow::done(int r)
{
    // A button's close() arrives here through reject with r = 0, which matches neither answer, so
    // the result stored by the slot stays. With r = 1 or 2 the code itself is the answer.
    // QDialog's own result is therefore 0 after a button, and GetResult is the one to ask.
    if (r == ResultContinue || r == ResultCancel)
        m_nResult = r;
    // After Continue the text has to survive closing, since GetPassword reads it straight from the
    // field.
    if (m_nResult != ResultContinue)
        ClearPassword();
    QDialog::done(r);
}

void CITunesPasswordWindow::Slot_ButtonCancel()
{
    // Stored before close, because done reads it while the dialog is closing.
    m_nResult = ResultCancel;
    close();
}

void CITunesPasswordWindow::Slot_ButtonContinue()
{
    m_nResult = ResultContinue;
    close();
}

void CITunesPasswordWindow::Slot_ButtonPassword()
{
    // Flips masked and readable text; the icon follows the present state, with the Hide picture
    // for masked text.
    if (m_bPasswordShown) {
        ui->LineEditPassword->setEchoMode(QLineEdit::Password);
        m_bPasswordShown = false;
        ui->ButtonShow->setIcon(QIcon(m_strHideIcon));
    } else {
        ui->LineEditPassword->setEchoMode(QLineEdit::Normal);
        m_bPasswordShown = true;
        ui->ButtonShow->setIcon(QIcon(m_strShowIcon));
    }
    ui->ButtonShow->setIconSize(QSize(32, 28));
    // The click may have taken the focus; giving it back lets the user go on typing.
    ui->LineEditPassword->setFocus(Qt::OtherFocusReason);
}

void CITunesPasswordWindow::keyPressEvent(QKeyEvent* event)
{
    // Return is the main key and Enter the one on the number pad. Both act as Continue when the
    // focused child leaves the key to the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Slot_ButtonContinue();
        return;
    }
    // Not QDialog's handler: Escape must not close the dialog.
    QWidget::keyPressEvent(event);
}

void CITunesPasswordWindow::paintEvent(QPaintEvent* event)
{
    // The shadow goes first, so that whatever the base class paints lies over it.
    DrawDialogShadow(this);
    QDialog::paintEvent(event);
}
