/*
 * Turns clicks on a page's bottom buttons into signals and lets the page decide which buttons are
 * shown, enabled and how they look. The constructor wires the buttons, hides the optional parts
 * and then loads pictures, fonts and colours through InitUi; after that the page changes the bar
 * through the setters. No state is kept besides the widgets themselves, so the last setter called
 * wins. Text colour is not tied to the enabled state by the style sheets, which is why the setters
 * that disable text buttons change both together.
 */
#include "BackAndNextWidget.h"
#include "ui_BackAndNextWidget.h"

#include "CSkin.h"

namespace {

// Neither sheet has a rule for the disabled state, so the colour stays as set until code replaces
// the sheet.
const QString EnabledTextStyle = QStringLiteral("color:rgb(47,120,250)");
const QString DisabledTextStyle = QStringLiteral("color: rgb(152, 166, 186);");

} // namespace

BackAndNextWidget::BackAndNextWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::BackAndNextWidget)
{
    ui->setupUi(this);

    // Back and Next pass through slots that code can call as well; the two restore buttons are
    // joined directly to their signals.
    connect(ui->pushButton_back, &QPushButton::clicked, this, &BackAndNextWidget::slotBack);
    connect(ui->pushButton_next, &QPushButton::clicked, this, &BackAndNextWidget::slotNext);
    connect(ui->btn_Preview_Restore, &QPushButton::clicked, this, &BackAndNextWidget::signalPrevAndRestore);
    connect(ui->btn_DiretlyRestore, &QPushButton::clicked, this, &BackAndNextWidget::signalDiretlyRestore);

    // The line and the restore buttons are extras that a page has to ask for with SetLineVisible,
    // ShowPreviewRestore and ShowDirectlyRestore.
    ui->LabelLine->hide();
    ui->btn_Preview_Restore->hide();
    ui->btn_DiretlyRestore->hide();

    InitUi();
}

// Defined here and not in the header because unique_ptr needs the complete Ui type to delete it.
BackAndNextWidget::~BackAndNextWidget() = default;

void BackAndNextWidget::InitUi()
{
    // File names are appended without a separator, so the image path has to end in one.
    const QString folder = g_skin.GetImagePath();
    const QString back = folder + QStringLiteral("Application/back.png");
    // One picture serves all four states, so a disabled Back looks the same as an enabled one
    // unless SetBackImages supplies others.
    ui->pushButton_back->SetImages(back, back, back, back);

    const QString nextDefault = folder + QStringLiteral("Application/button_next_default.png");
    const QString nextHover = folder + QStringLiteral("Application/button_next_hover.png");
    const QString nextDisabled = folder + QStringLiteral("Application/button_next_disable.png");
    // The order is normal, hover, pressed, disabled; the pressed state reuses the normal picture.
    ui->pushButton_next->SetImages(nextDefault, nextHover, nextDefault, nextDisabled);
    StyleTextButton(ui->pushButton_next);

    StyleTextButton(ui->btn_Preview_Restore);
    ui->btn_Preview_Restore->SetImages(nextDefault, nextHover, nextDefault, nextDisabled);
    StyleTextButton(ui->btn_DiretlyRestore);
    ui->btn_DiretlyRestore->SetImages(nextDefault, nextHover, nextDefault, nextDisabled);
}

void BackAndNextWidget::StyleTextButton(VLStyleButton* button)
{
    button->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    button->setStyleSheet(EnabledTextStyle);
}

void BackAndNextWidget::SetNextText(const QString& text) { ui->pushButton_next->setText(text); }
void BackAndNextWidget::ShowBack() { ui->pushButton_back->show(); }
void BackAndNextWidget::ShowNext() { ui->pushButton_next->show(); }

void BackAndNextWidget::ShowBackAndNext()
{
    ui->pushButton_next->show();
    ui->pushButton_back->show();
}

void BackAndNextWidget::HideBack() { ui->pushButton_back->hide(); }
void BackAndNextWidget::HideNext() { ui->pushButton_next->hide(); }
// No colour changes here, as Back is not styled as a text button.
void BackAndNextWidget::SetBackDisabled(bool disabled) { ui->pushButton_back->setDisabled(disabled); }

void BackAndNextWidget::SetNextDisabled(bool disabled)
{
    ui->pushButton_next->setDisabled(disabled);
    ui->pushButton_next->setStyleSheet(disabled ? DisabledTextStyle : EnabledTextStyle);
}

// Both buttons are switched together even while hidden, so one that is shown later already has the
// right state and colour.
void BackAndNextWidget::SetRestoreButtonsEnabled(bool enabled)
{
    ui->btn_DiretlyRestore->setEnabled(enabled);
    ui->btn_Preview_Restore->setEnabled(enabled);
    const QString& style = enabled ? EnabledTextStyle : DisabledTextStyle;
    ui->btn_DiretlyRestore->setStyleSheet(style);
    ui->btn_Preview_Restore->setStyleSheet(style);
}

void BackAndNextWidget::SetLineVisible(bool visible) { ui->LabelLine->setVisible(visible); }
void BackAndNextWidget::ShowPreviewRestore() { ui->btn_Preview_Restore->show(); }
void BackAndNextWidget::ShowDirectlyRestore() { ui->btn_DiretlyRestore->show(); }
void BackAndNextWidget::HideDirectlyRestore() { ui->btn_DiretlyRestore->hide(); }

// Replaces the pictures set by InitUi, for all four states at once.
void BackAndNextWidget::SetBackImages(const QString& normal, const QString& hover, const QString& pressed,
                                      QString disabled)
{
    ui->pushButton_back->SetImages(normal, hover, pressed, disabled);
}

void BackAndNextWidget::SetNextImages(const QString& normal, const QString& hover, const QString& pressed,
                                      QString disabled)
{
    ui->pushButton_next->SetImages(normal, hover, pressed, disabled);
}

void BackAndNextWidget::SetBackSize(int width, int height) { ui->pushButton_back->setFixedSize(width, height); }
void BackAndNextWidget::SetNextSize(int width, int height) { ui->pushButton_next->setFixedSize(width, height); }

// Calling either slot from code emits the signal even when its button is hidden or disabled.
void BackAndNextWidget::slotBack() { emit signalBack(); }
void BackAndNextWidget::slotNext() { emit signalNext(); }
