/*
 * Joins a picture check box, an icon and a text label in one widget. The check state lives in
 * widgetCheckBoxButton alone and is passed through, so there is no second copy to keep in step. A
 * click there arrives as stateChanged, then clicked(), then the bool signal, which slotClickedId
 * sends on as clicked(bool) or clickedId.
 */
#include "VLStyleCheckBox.h"
#include "ui_VLStyleCheckBox.h"

#include <QPixmap>

#include "CSkin.h"

VLStyleCheckBox::VLStyleCheckBox(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VLStyleCheckBox)
{
    ui->setupUi(this);
    ui->widgetCheckBoxButton->setFixedSize(24, 24);
    ui->labelIcon->setFixedSize(24, 24);
    // Empty strings hide both labels, so a new box shows the picture part alone until text or an
    // icon is set.
    SetIcon(QString());
    SetText(QString());
    ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelIcon->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelText->setFont(g_skin.GetFontStyle(CSkin::Font_Label13));

    connect(ui->widgetCheckBoxButton, &VLStyleCheckBoxSubImageWidget::stateChanged,
            this, &VLStyleCheckBox::stateChanged);
    connect(ui->widgetCheckBoxButton, QOverload<>::of(&VLStyleCheckBoxSubImageWidget::clicked),
            this, QOverload<>::of(&VLStyleCheckBox::clicked));
    // Only this signal takes the detour through slotClickedId; clicked() above is forwarded
    // whether or not an id is in use.
    connect(ui->widgetCheckBoxButton, QOverload<bool>::of(&VLStyleCheckBoxSubImageWidget::clicked),
            this, &VLStyleCheckBox::slotClickedId);
}

VLStyleCheckBox::~VLStyleCheckBox() = default;

void VLStyleCheckBox::SetText(const QString& text)
{
    if (text.isEmpty()) {
        ui->labelText->hide();
        return;
    }
    ui->labelText->setText(text);
    ui->labelText->show();
}

void VLStyleCheckBox::SetIcon(const QString& path)
{
    if (path.isEmpty()) {
        ui->labelIcon->hide();
        return;
    }
    // A file that cannot be read gives a null pixmap, and the label is then shown empty rather
    // than hidden.
    ui->labelIcon->setPixmap(QPixmap(path));
    ui->labelIcon->show();
}

void VLStyleCheckBox::SetPixmaps(const QString& normalUnchecked, const QString& normalPartial,
                                 const QString& normalChecked, const QString& hoverUnchecked,
                                 const QString& hoverPartial, const QString& hoverChecked, const QString& disabled)
{
    ui->widgetCheckBoxButton->SetPixmaps(normalUnchecked, normalPartial, normalChecked, hoverUnchecked,
                                         hoverPartial, hoverChecked, disabled);
}

void VLStyleCheckBox::SetCheckBoxSize(const QSize& size) { ui->widgetCheckBoxButton->setFixedSize(size); }
void VLStyleCheckBox::SetIconSize(const QSize& size) { ui->labelIcon->setFixedSize(size); }
void VLStyleCheckBox::SetTextFont(const QFont& font) { ui->labelText->setFont(font); }
void VLStyleCheckBox::SetTextPalette(const QPalette& palette) { ui->labelText->setPalette(palette); }
int VLStyleCheckBox::GetCheckState() { return ui->widgetCheckBoxButton->GetCheckState(); }
void VLStyleCheckBox::SetCheckState(int state) { ui->widgetCheckBoxButton->SetCheckState(state); }

void VLStyleCheckBox::SetChecked(const bool& checked)
{
    SetCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void VLStyleCheckBox::SetId(int id, bool useId)
{
    m_id = id;
    m_useId = useId;
}

// After SetId(7, true), a click that checks the box emits clickedId(true, 7) and no clicked(true);
// after SetId(7, false) it is the other way round.
void VLStyleCheckBox::slotClickedId(bool checked)
{
    if (m_useId)
        emit clickedId(checked, m_id);
    else
        emit clicked(checked);
}
