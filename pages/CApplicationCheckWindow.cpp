/*
 * Combines an icon, a name and a picture check box into one tile and reports the box's clicks to
 * the outside. The box holds the check state, and the tile only passes it through in both
 * directions. A click with a state is routed through slotClickedId, which adds the tile's id if
 * SetId asked for that. The tile also carries one data item, which it owns and deletes.
 */
#include "CApplicationCheckWindow.h"
#include "ui_CApplicationCheckWindow.h"

#include "CSkin.h"

#include <QPixmap>

CApplicationCheckWindow::CApplicationCheckWindow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CApplicationCheckWindow)
{
    ui->setupUi(this);

    SetCheckBoxSize(QSize(24, 24));
    SetIconSize(QSize(24, 24));
    // Empty values hide both labels, so a new tile shows only its box until an icon or a text is
    // set.
    SetIcon(QString());
    SetText(QString());
    ui->labelIcon->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelText->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));

    VLStyleCheckBoxSubImageWidget* box = ui->widgetCheckBoxButton;
    connect(box, &VLStyleCheckBoxSubImageWidget::stateChanged,
            this, &CApplicationCheckWindow::stateChanged);
    // clicked is overloaded on both sides, so the version has to be picked by hand. The one
    // without an argument is forwarded unchanged, the one with the state goes to the slot.
    connect(box, qOverload<>(&VLStyleCheckBoxSubImageWidget::clicked),
            this, qOverload<>(&CApplicationCheckWindow::clicked));
    connect(box, qOverload<bool>(&VLStyleCheckBoxSubImageWidget::clicked),
            this, &CApplicationCheckWindow::slotClickedId);
}

CApplicationCheckWindow::~CApplicationCheckWindow() = default;

void CApplicationCheckWindow::SetText(const QString& text)
{
    // The label is hidden but keeps its old text, which is replaced by the next text that is not
    // empty.
    if (text.isEmpty()) {
        ui->labelText->hide();
        return;
    }
    ui->labelText->setText(text);
    ui->labelText->show();
}

void CApplicationCheckWindow::SetIcon(const QString& path)
{
    if (path.isEmpty()) {
        ui->labelIcon->hide();
        return;
    }
    ui->labelIcon->setPixmap(QPixmap(path));
    ui->labelIcon->show();
}

void CApplicationCheckWindow::SetCheckImages(const QString& unchecked, const QString& partial,
                                             const QString& checked, const QString& hoverUnchecked,
                                             const QString& hoverPartial, const QString& hoverChecked)
{
    ui->widgetCheckBoxButton->SetPixmaps(unchecked, partial, checked,
                                         hoverUnchecked, hoverPartial, hoverChecked, QString());
}

void CApplicationCheckWindow::SetCheckBoxSize(const QSize& size)
{
    ui->widgetCheckBoxButton->setFixedSize(size);
}

void CApplicationCheckWindow::SetIconSize(const QSize& size)
{
    ui->labelIcon->setFixedSize(size);
}

void CApplicationCheckWindow::SetTextFont(const QFont& font)
{
    ui->labelText->setFont(font);
}

void CApplicationCheckWindow::SetTextPalette(const QPalette& palette)
{
    ui->labelText->setPalette(palette);
}

int CApplicationCheckWindow::GetCheckState() const
{
    return ui->widgetCheckBoxButton->GetCheckState();
}

void CApplicationCheckWindow::SetCheckState(int state)
{
    ui->widgetCheckBoxButton->SetCheckState(state);
}

// Gives only the two full states; a partial state has to be set through SetCheckState.
void CApplicationCheckWindow::SetChecked(const bool& checked)
{
    SetCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CApplicationCheckWindow::SetId(int id, bool useId)
{
    m_nId = id;
    m_bUseId = useId;
}

void CApplicationCheckWindow::SetData(FileTypeItem* item)
{
    // Deletes the item held before, so pointers from an earlier GetData become invalid. The item
    // must come from new and have no other owner; null just empties the tile.
    m_pData.reset(item);
}

FileTypeItem* CApplicationCheckWindow::GetData() const
{
    return m_pData.get();
}

void CApplicationCheckWindow::slotClickedId(bool checked)
{
    // The signals exclude each other: after SetId(7, true) checking the box emits clickedId(true,
    // 7), after SetId(7, false) it emits clicked(true) and the id is not sent.
    if (m_bUseId)
        emit clickedId(checked, m_nId);
    else
        emit clicked(checked);
}
