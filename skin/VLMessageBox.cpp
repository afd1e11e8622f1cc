/*
 * Fills the form once in the constructor with pictures, fonts, title, message and the wanted
 * buttons. A click runs the slot of its button, and CloseWith then stores the flag and closes the
 * window. Callers construct the box, adjust its texts if they wish, run exec and read the answer
 * from GetResult.
 */
#include "VLMessageBox.h"
#include "ui_VLMessageBox.h"

#include "DrawDialogShadow.h"
#include "ModalSeam.h"
#include "ProductTitle.h"

VLMessageBox::VLMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent)
    : VLStyleDialog(parent)
    , m_title(title)
    , m_text(text)
    , m_buttons(buttons)
    , ui(new Ui::VLMessageBox)
{
    // setupUi creates the child widgets, so it has to run before anything reaches through ui.
    ui->setupUi(this);
    FitDialogContent(this);

    const int margin = DialogFrameMargin(this);
    ui->widget->SetMoveTarget(this, margin, margin, true);
    const QString folder = m_skin.GetImagePath();
    for (VLStyleButton* button : {ui->pushButton_yes, ui->pushButton_ok, ui->pushButton_no, ui->pushButton_cancel}) {
        // The pressed picture is the normal one, so a button held down drops its hover look.
        button->SetImages(folder + QStringLiteral("/Application/Button_Normal.png"),
                          folder + QStringLiteral("/Application/Button_Hover.png"),
                          folder + QStringLiteral("/Application/Button_Normal.png"));
    }

    // An empty title becomes the product title, in m_title as well as on the strip.
    if (m_title.isEmpty())
        m_title = QLatin1String(PRODUCT_TITLE);
    ui->widget->SetTitle(m_title);
    ui->widget->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));

    // The form keeps the label plain text: messages carry device and
    // backup names from outside the module.
    ui->label->setText(m_text);
    ui->label->setStyleSheet(QStringLiteral("color:rgb(102,102,102)"));
    ui->label->setFont(m_skin.GetFontStyle(CSkin::Font_Title14));

    for (VLStyleButton* button : {ui->pushButton_yes, ui->pushButton_ok, ui->pushButton_no, ui->pushButton_cancel})
        button->setFont(m_skin.GetFontStyle(CSkin::Font_Body13));

    connect(ui->pushButton_yes, &QPushButton::clicked, this, &VLMessageBox::slotClose_yes);
    connect(ui->pushButton_no, &QPushButton::clicked, this, &VLMessageBox::slotClose_no);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &VLMessageBox::slotClose_ok);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &VLMessageBox::slotClose_cancel);

    // The buttons start hidden and the flags then bring back the wanted ones. The flags are single
    // bits: 3 is 1 + 2 and shows Yes and No, while 0 leaves the box without a button.
    ui->pushButton_yes->hide();
    ui->pushButton_no->hide();
    ui->pushButton_ok->hide();
    ui->pushButton_cancel->hide();
    if (m_buttons & Button_Yes)
        ui->pushButton_yes->show();
    if (m_buttons & Button_No)
        ui->pushButton_no->show();
    if (m_buttons & Button_Ok)
        ui->pushButton_ok->show();
    if (m_buttons & Button_Cancel)
        ui->pushButton_cancel->show();
}

// Defined here because the unique_ptr needs the complete Ui::VLMessageBox to delete it, and the
// header only declares that class.
VLMessageBox::~VLMessageBox() = default;

int VLMessageBox::GetResult()
{
    return m_result;
}

// Replaces the texts of all four buttons, hidden ones included.
void VLMessageBox::SetButtonTexts(QString yes, QString no, QString ok, QString cancel)
{
    ui->pushButton_yes->setText(yes);
    ui->pushButton_no->setText(no);
    ui->pushButton_ok->setText(ok);
    ui->pushButton_cancel->setText(cancel);
}

// Takes one flag at a time: a combination such as 3 matches no case and changes nothing.
void VLMessageBox::SetButtonText(const int& flag, const QString& text)
{
    switch (flag) {
    case Button_Yes: ui->pushButton_yes->setText(text); break;
    case Button_No: ui->pushButton_no->setText(text); break;
    case Button_Ok: ui->pushButton_ok->setText(text); break;
    case Button_Cancel: ui->pushButton_cancel->setText(text); break;
    default: break;
    }
}

// Changes the label alone; m_text keeps the text given at construction.
void VLMessageBox::SetMessageText(const QString& text)
{
    ui->label->setText(text);
}

void VLMessageBox::SetOkImageButton()
{
    const QString folder = m_skin.GetImagePath();
    ui->pushButton_ok->setFixedSize(105, 21);
    ui->pushButton_ok->SetImages(folder + QStringLiteral("/ok_105_21_1.png"),
                                 folder + QStringLiteral("/ok_105_21_2.png"),
                                 folder + QStringLiteral("/ok_105_21_3.png"));
}

int VLMessageBox::exec()
{
    return ModalSeam::exec(this);
}

// close() ends a dialog as rejected whichever button was pressed, so the pressed flag travels in
// m_result instead of the dialog's return code.
void VLMessageBox::CloseWith(int flag)
{
    m_result = flag;
    close();
}

void VLMessageBox::slotClose_yes() { CloseWith(Button_Yes); }
void VLMessageBox::slotClose_no() { CloseWith(Button_No); }
void VLMessageBox::slotClose_ok() { CloseWith(Button_Ok); }
void VLMessageBox::slotClose_cancel() { CloseWith(Button_Cancel); }
