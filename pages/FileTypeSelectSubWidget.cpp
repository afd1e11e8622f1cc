/*
 * Turns a list of data types into one titled grid of tickable tiles and reads the ticks back.
 * SetItems discards the old tiles and builds one per item, each holding a copy of its item;
 * GetSelected later copies the ticked ones out in the same order. Clicks on any tile are merged
 * into the single signal onSelectChanged, after which the owner asks for the new state. The column
 * count is read while tiles are placed, so it has to be set before SetItems.
 */
#include "FileTypeSelectSubWidget.h"
#include "ui_FileTypeSelectSubWidget.h"

#include "CApplicationCheckWindow.h"
#include "CSkin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace {
// Equals the fixed tile height of 70 set in SetItems; the two have to change together, or rows
// would be cut off or spread apart.
const int kRowHeight = 70;

QPalette TextPalette(const QPalette& base)
{
    QPalette palette(base);
    palette.setBrush(QPalette::All, QPalette::WindowText,
                     QBrush(g_skin.GetColorStyle(CSkin::Color_SlateGrey)));
    return palette;
}
} // namespace

FileTypeSelectSubWidget::FileTypeSelectSubWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FileTypeSelectSubWidget)
{
    ui->setupUi(this);

    m_tileLayout = new QHBoxLayout;
    m_tileLayout->setSpacing(0);
    m_tileLayout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QGridLayout;
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(16, 10, 0, 0);
    m_tileLayout->addLayout(m_grid);
    // Takes up the spare width to the right of the grid, so a short row of tiles stays at the
    // left.
    m_tileLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    ui->widgetMain->setLayout(m_tileLayout);
    ui->widgetMain->setFixedHeight(kRowHeight);

    // A 1-pixel line above the title.
    ui->label->setStyleSheet(QStringLiteral(
        "border-left:0px; border-right:0px; border-top:1px solid rgb(227,233,255); border-bottom:0px;"));
}

FileTypeSelectSubWidget::~FileTypeSelectSubWidget() = default;

void FileTypeSelectSubWidget::SetItems(QString title, const QVector<FileTypeItem>& items)
{
    Clear();

    const QPalette palette = TextPalette(ui->label->palette());
    ui->label->setText(title);
    ui->label->setFont(g_skin.GetFontStyle(CSkin::Font_Label14));
    ui->label->setPalette(palette);

    const int count = items.size();
    if (count == 0)
        return;

    // Rounds up: with 7 columns, 7 items give 1 row, while 8 items give 1 + 1 = 2 rows and a
    // height of 140.
    const int rows = count / m_columnCount + (count % m_columnCount ? 1 : 0);
    ui->widgetMain->setFixedHeight(rows * kRowHeight);

    const QString folder = g_skin.GetImagePath();
    const QString unchecked = folder + QStringLiteral("/Application/Combox_unselect.png");
    const QString partial = folder + QStringLiteral("/Application/Combox_Partially.png");
    const QString checked = folder + QStringLiteral("/Application/Combox_select.png");

    for (int i = 0; i < count; ++i) {
        const FileTypeItem& item = items.at(i);
        auto* tile = new CApplicationCheckWindow(ui->widgetMain);
        tile->SetText(item.m_strName);
        tile->SetCheckBoxSize(QSize(24, 24));
        tile->SetIconSize(QSize(30, 30));
        tile->SetCheckImages(unchecked, partial, checked, unchecked, partial, checked);
        tile->SetIcon(item.m_strIconPath);
        tile->setFixedSize(132, 70);
        // The tile gets its own copy, since the caller's vector may be gone by the time
        // GetSelected reads the data.
        tile->SetData(new FileTypeItem(item));
        tile->SetTextFont(g_skin.GetFontStyle(CSkin::Font_Body12));
        tile->SetTextPalette(palette);
        m_tiles.append(tile);
        // Fills row by row: with 7 columns, item 9 lands in row 1, column 2.
        m_grid->addWidget(tile, i / m_columnCount, i % m_columnCount);
        connect(tile, qOverload<>(&CApplicationCheckWindow::clicked),
                this, &FileTypeSelectSubWidget::SelectChanged);
    }
}

void FileTypeSelectSubWidget::SelectAll()
{
    for (CApplicationCheckWindow* tile : qAsConst(m_tiles))
        if (tile)
            tile->SetCheckState(Qt::Checked);
}

void FileTypeSelectSubWidget::UnselectAll()
{
    for (CApplicationCheckWindow* tile : qAsConst(m_tiles))
        if (tile)
            tile->SetCheckState(Qt::Unchecked);
}

// A partially checked tile matches neither all nor none. Without tiles the loop finds no mismatch,
// so IsAllSelected and IsNoneSelected are both true.
bool FileTypeSelectSubWidget::AllTilesIn(int state) const
{
    for (CApplicationCheckWindow* tile : m_tiles)
        if (tile && tile->GetCheckState() != state)
            return false;
    return true;
}

bool FileTypeSelectSubWidget::IsAllSelected() const
{
    return AllTilesIn(Qt::Checked);
}

bool FileTypeSelectSubWidget::IsNoneSelected() const
{
    return AllTilesIn(Qt::Unchecked);
}

void FileTypeSelectSubWidget::GetSelected(QVector<FileTypeItem>& out) const
{
    out.clear();
    for (CApplicationCheckWindow* tile : m_tiles)
        if (tile && tile->GetCheckState() == Qt::Checked && tile->GetData())
            out.append(*tile->GetData());
}

// Deletes the tiles at once, so neither this nor SetItems may run from a handler of
// onSelectChanged: the clicked tile would be destroyed while its signal is still being delivered.
void FileTypeSelectSubWidget::Clear()
{
    for (CApplicationCheckWindow* tile : qAsConst(m_tiles)) {
        if (!tile)
            continue;
        disconnect(tile, qOverload<>(&CApplicationCheckWindow::clicked),
                   this, &FileTypeSelectSubWidget::SelectChanged);
        m_grid->removeWidget(tile);
        delete tile;
    }
    m_tiles.clear();
}

// Tiles already placed are not moved; the new count applies from the next SetItems.
void FileTypeSelectSubWidget::SetColumnCount(const int& count)
{
    // A count below 1 would divide by zero in the row arithmetic.
    m_columnCount = qMax(1, count);
}

void FileTypeSelectSubWidget::SelectChanged()
{
    // The argument names no tile; a receiver has to query the panel for its state.
    emit onSelectChanged(-1);
}
