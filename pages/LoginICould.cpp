/*
 * Collects an Apple ID and password and moves the page between entry, waiting and outcome. A click
 * on the login button, or Enter, first locks the page through slot_showWait and then sends
 * signal_Login; the answer comes back through one of the finish or error slots, which end the
 * wait. The password is wiped on success, on Back and on destruction, but stays in its field after
 * a failed attempt so that the user can correct it. The login button's enabled state is the one
 * gate for both mouse and keyboard.
 */
#include "LoginICould.h"
#include "ui_LoginICould.h"

#include "CSkin.h"
#include "VLMessageBox.h"

#include <QKeyEvent>
#include <QMovie>

namespace {
const char kForgotUrl[] = "https://iforgot.apple.com/";
const char kPrivacyUrl[] = "https://www.velmora.example/privacy-policy.html";
const char kLinkStyle[] = "color:#4088ff; text-decoration:none;";
const char kFieldStyle[] = "QLineEdit{border:1px solid rgb(255,255,255);border-radius:0px;}";

// Only the text is escaped. The address and the style go into the markup as they are, so they must
// not contain a double quote.
QString Link(const char* url, const QString& text)
{
    return QStringLiteral("<a href=\"%1\" style=\"%2\">%3</a>")
        .arg(QLatin1String(url), QLatin1String(kLinkStyle), text.toHtmlEscaped());
}
} // namespace

LoginICould::LoginICould(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LoginICould)
{
    m_pLoggingMovie = nullptr;
    m_bPasswordShown = false;
    ui->setupUi(this);
    Init();
    InitConnect();
}

LoginICould::~LoginICould()
{
    // The field still exists here: child widgets are deleted later, by the QWidget destructor.
    ClearPasswordField();
}

void LoginICould::Init()
{
    const QString folder = g_skin.GetImagePath();
    ui->label_iCouldImage->setPixmap(QPixmap(folder + QStringLiteral("/ExportData/icloud.png")));
    HidePassword();
    ui->pushButton_login->SetImages(folder + QStringLiteral("/ExportData/Login_Enable.png"),
                                    folder + QStringLiteral("/ExportData/Login_Hover.png"),
                                    folder + QStringLiteral("/ExportData/Login_Hover.png"),
                                    folder + QStringLiteral("/ExportData/Login_Disable.png"));

    // The label owns the movie and deletes it. A second Init would add another movie beside the
    // first, so the constructor's one call is meant to be the only one.
    m_pLoggingMovie = new QMovie(folder + QStringLiteral("/GIF/iCloudLoggingin.gif"), QByteArray(),
                                 ui->label_loggingGif);
    ui->label_loggingGif->setMovie(m_pLoggingMovie);
    ui->label_loggingGif->hide();

    const QFont font = g_skin.GetFontStyle(CSkin::Font_Body12);
    for (QWidget* w : { static_cast<QWidget*>(ui->lineEdit_Password), static_cast<QWidget*>(ui->lineEdit_Username),
                        static_cast<QWidget*>(ui->label_ForgetLink), static_cast<QWidget*>(ui->label_10),
                        static_cast<QWidget*>(ui->label_wait), static_cast<QWidget*>(ui->label_4),
                        static_cast<QWidget*>(ui->label_5) })
        w->setFont(font);

    ui->widget->setStyleSheet(QStringLiteral("QWidget{border:1px solid rgb(227,233,255);border-radius:0px}"));
    ui->lineEdit_Username->setStyleSheet(QLatin1String(kFieldStyle));
    ui->lineEdit_Password->setStyleSheet(QLatin1String(kFieldStyle));
    ui->label_wait->setTextFormat(Qt::PlainText);
    ui->widget_BackAndNext->HideNext();
    VlTranslateUI();
}

// To be called once. A second call would double the connections, and one click would then send
// signal_Login twice.
void LoginICould::InitConnect()
{
    connect(ui->lineEdit_Username, &QLineEdit::textChanged, this, &LoginICould::slot_isInput);
    connect(ui->lineEdit_Password, &QLineEdit::textChanged, this, &LoginICould::slot_isInput);
    // The waiting state comes first: a sign-in answered at once must not
    // leave the page waiting.
    connect(ui->pushButton_login, &QPushButton::clicked, this, &LoginICould::slot_showWait);
    connect(ui->pushButton_login, &QPushButton::clicked, this, &LoginICould::signal_Login);
    connect(ui->pushButton_passwordPeek, &QPushButton::clicked, this, &LoginICould::slot_peekPassword);
    connect(ui->widget_BackAndNext, &BackAndNextWidget::signalBack, this, &LoginICould::slot_SendBack);
}

void LoginICould::VlTranslateUI()
{
    // retranslateUi puts the form's own texts back, so the two link texts have to be set after it.
    ui->retranslateUi(this);
    ui->label_ForgetLink->setText(Link(kForgotUrl, tr("Forgot Apple ID or Password?")));
    ui->label_5->setText(tr("2. Velmora never keep your account details. Please check our")
                         + QLatin1Char(' ') + Link(kPrivacyUrl, tr("privacy policy")) + QLatin1Char('.'));
}

// Must be read before slot_LoginFinish or slot_SendBack, since both empty the password field. A
// null account is ignored.
void LoginICould::GetAccount(SICloudAccount* account)
{
    if (!account)
        return;
    account->strAppleId = GetAppleId();
    account->strPassword = ui->lineEdit_Password->text();
}

QString LoginICould::GetAppleId() const
{
    return ui->lineEdit_Username->text().trimmed();
}

void LoginICould::ClearInput()
{
    ui->label_wait->clear();
    ui->lineEdit_Username->setEnabled(true);
    ui->lineEdit_Password->setEnabled(true);
    // Clearing the fields below reaches slot_isInput only if their text really changes, so the
    // button is also turned off directly.
    ui->pushButton_login->setEnabled(false);
    ClearPasswordField();
    ui->lineEdit_Username->clear();
    HidePassword();
}

void LoginICould::ResetInput()
{
    // ClearInput touches neither Back nor the movie, so both are released here first.
    ui->widget_BackAndNext->SetBackDisabled(false);
    StopWaitAnimation();
    ClearInput();
}

void LoginICould::StopWaitAnimation()
{
    if (m_pLoggingMovie)
        m_pLoggingMovie->stop();
    ui->label_loggingGif->hide();
}

void LoginICould::StopWait()
{
    StopWaitAnimation();
    slot_hideWait();
}

bool LoginICould::IsValidAppleId(const QString& appleId) const
{
    const int at = appleId.indexOf(QLatin1Char('@'));
    // Asks for one @ with text on both sides. For "a@b" the position is 1 and the length 3 exceeds
    // 2, so it passes; "@b" fails on the position, "a@" on the length and "a@b@c" on the second @.
    return at >= 1 && appleId.length() > at + 1 && appleId.indexOf(QLatin1Char('@'), at + 1) < 0;
}

bool LoginICould::IsPasswordEntered(const QString& password) const
{
    return !password.isEmpty();
}

// Runs on every text change in either field, including changes made by code, so emptying the
// password also turns the login button off.
void LoginICould::slot_isInput()
{
    ui->pushButton_login->setEnabled(IsValidAppleId(ui->lineEdit_Username->text())
                                     && IsPasswordEntered(ui->lineEdit_Password->text()));
}

void LoginICould::slot_showWait()
{
    ui->widget_BackAndNext->SetBackDisabled(true);
    ui->label_wait->setText(tr("Please wait a moment."));
    ui->lineEdit_Username->setEnabled(false);
    ui->lineEdit_Password->setEnabled(false);
    // With the button off, neither another click nor Enter can start a second sign-in during the
    // wait.
    ui->pushButton_login->setEnabled(false);
    ui->label_loggingGif->show();
    if (m_pLoggingMovie)
        m_pLoggingMovie->start();
}

void LoginICould::slot_hideWait()
{
    ui->widget_BackAndNext->SetBackDisabled(false);
    ui->label_wait->clear();
    ui->lineEdit_Username->setEnabled(true);
    ui->lineEdit_Password->setEnabled(true);
    // No check is needed after a wait: slot_showWait locked the fields, so they still hold the
    // text that had enabled the button.
    ui->pushButton_login->setEnabled(true);
}

void LoginICould::EndWaitWithText(const QString& text)
{
    // StopWait clears label_wait, so the outcome text must be set after it.
    StopWait();
    ui->label_wait->setText(text);
}

void LoginICould::slot_LoginFinish()
{
    StopWait();
    // Has to follow StopWait, which turns the login button on; emptying the password then turns it
    // off again through slot_isInput. The Apple ID stays in its field.
    ClearPasswordField();
    hide();
}

void LoginICould::slot_LoginFaild()
{
    EndWaitWithText(tr("Verification failed."));
}

void LoginICould::slot_LoginPasswordError()
{
    EndWaitWithText(tr("Incorrect Apple ID or password."));
}

void LoginICould::slotLoginNetworkError()
{
    // exec() does not return until the box is closed, so the wait is ended first and the page
    // behind the box is already usable.
    StopWait();
    VLMessageBox box(tr("The request timed out. Please operate as below.") + QLatin1Char('\n')
                         + tr("1. Make sure your network speed is normal.") + QLatin1Char('\n')
                         + tr("2. Quit and retry this program several minutes later."),
                     QString(), VLMessageBox::Button_Ok, this);
    box.exec();
}

void LoginICould::slot_SendBack()
{
    // The password is gone and the page hidden before the receiver of signal_ToHome runs.
    ClearPasswordField();
    hide();
    emit signal_ToHome();
}

void LoginICould::slot_peekPassword()
{
    m_bPasswordShown = !m_bPasswordShown;
    ui->lineEdit_Password->setEchoMode(m_bPasswordShown ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginICould::HidePassword()
{
    m_bPasswordShown = false;
    ui->lineEdit_Password->setEchoMode(QLineEdit::Password);
    // Setting the pictures again puts the eye button back on its normal picture.
    const QString folder = g_skin.GetImagePath();
    const QString enable = folder + QStringLiteral("/ExportData/Enable.png");
    ui->pushButton_passwordPeek->SetImages(folder + QStringLiteral("/ExportData/Disable.png"), enable, enable,
                                           QString());
}

void LoginICould::ClearPasswordField()
{
    // setText (unlike clear) also drops the field's undo history.
    ui->lineEdit_Password->setText(QString());
}

void LoginICould::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Emitting clicked directly bypasses the button's own enabled check, so it is made here.
        // The signal then runs the same slots in the same order as a mouse click.
        if (ui->pushButton_login->isEnabled())
            emit ui->pushButton_login->clicked(false);
        break;
    case Qt::Key_Tab:
        if (ui->lineEdit_Username->hasFocus())
            ui->lineEdit_Password->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void LoginICould::showEvent(QShowEvent* event)
{
    // A password left visible is masked again whenever the page comes back.
    HidePassword();
    QWidget::showEvent(event);
}
