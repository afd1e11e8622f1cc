/*
 * Gives existing widgets their look, largely by setting a style sheet on them. setStyleSheet
 * replaces the widget's whole own sheet, so of two such calls on one widget the later wins and
 * nothing is merged. Scroll-bar sheets are joined from a rule for the bar and a shared block of
 * handle rules. The grey ones are returned as text for the caller to apply.
 */
#include "VLStyleSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include "OneLineText.h"
#include "VLNoFocusDelegate.h"

namespace {

const char SlimHandleRules[] =
    "QScrollBar::handle{background:#d8d8d8; border:2px solid transparent;min-height:40px;}"
    "QScrollBar::handle:hover{background:#c4c4c4;min-height:40px;}"
    "QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}";

const char GreyHandleRules[] =
    "QScrollBar::handle{background:lightgray; border:2px solid transparent; border-radius:5px;}"
    "QScrollBar::handle:hover{background:gray;}"
    "QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}";

QString SlimSheet()
{
    return QStringLiteral("QScrollBar{background:transparent; width: 4px; min-width:4;min-height:30}")
           + QLatin1String(SlimHandleRules);
}

QString NarrowSheet()
{
    // Both QScrollBar rules match a bar of either direction. Where they set the same property the
    // later one wins, so min-height ends at 30 and not 10, while the 6px width, set by the first
    // alone, stays.
    return QStringLiteral("QScrollBar{background:transparent; width: 6px; min-width:6;min-height:10;}")
           + QLatin1String(SlimHandleRules)
           + QStringLiteral("QScrollBar{background:transparent; height: 30px; min-width:6;min-height:30;}")
           + QLatin1String(SlimHandleRules);
}

} // namespace

void SetSlimScrollBarStyle(QWidget* scrollBar)
{
    scrollBar->setStyleSheet(SlimSheet());
}

void SetNarrowScrollBarStyle(QWidget* scrollBar)
{
    scrollBar->setStyleSheet(NarrowSheet());
}

void SetProgressBarStyle(QWidget* progressBar)
{
    // The transparent text colour hides the percentage; the later QProgressBar rule adds to the
    // first one and does not replace it.
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar {color: transparent; border: 1px solid #2f78fa; border-radius: 0px; background-color: #FFFFFF;}"
        "QProgressBar::chunk {background-color: #2f78fa; width: 20px;}"
        "QProgressBar {border: 1px solid #2f78fa; border-radius: 0px; text-align: none;}"));
}

// The cut is made once for the given width. A later change of the label's size or text font does
// not repeat it, so the caller has to call again.
void SetElidedText(QLabel* label, QString text, int width)
{
    const QFontMetrics metrics{QFont()};
    // The format is set before the text, so markup in a name shows as typed and is not taken for
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(metrics.elidedText(text, Qt::ElideRight, width));
    label->setToolTip(OneLineText::ToolTip(text));
}

// The sheet has no selector, so Qt applies it to the child widgets too. The same holds for the
// other bare border sheets below.
void SetBottomLineStyle(QWidget* widget)
{
    widget->setStyleSheet(QStringLiteral(
        "border-left:0px; border-right:0px; border-top:0px; border-bottom:1px solid rgb(229,229,229);"));
}

void SetTopLineStyle(QWidget* widget)
{
    widget->setStyleSheet(QStringLiteral(
        "border-left: 0px;border-right: 0px;border-top: 1px solid #e5e5e5;border-bottom: 0px;"));
}

void SetPlainLineEditStyle(QWidget* lineEdit)
{
    QPalette palette = lineEdit->palette();
    // QPalette::All covers the active, inactive and disabled groups, so the text keeps one grey in
    // each state. The sheet below sets just the border and leaves the colour to the palette.
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(QStringLiteral("#999999")), Qt::SolidPattern));
    lineEdit->setPalette(palette);
    lineEdit->setStyleSheet(QStringLiteral("QLineEdit{border:0px;}"));
}

void SetGridSpacingOne(QGridLayout* layout)
{
    layout->setVerticalSpacing(1);
    layout->setHorizontalSpacing(1);
}

void SetBorderStyle(QWidget* widget, QString colour, int width)
{
    // Width 1 and colour "e5e5e5" give "border:1px solid #e5e5e5;".
    widget->setStyleSheet(QStringLiteral("border:%1px solid #%2;").arg(width).arg(colour));
}

void SetRecordTableStyle(QTableView* table)
{
    // The header is a child of the table and the table's bare rules reach it as well; its own
    // sheet takes precedence for the sections.
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color:#ffffff;border-left:0px;border-right:1px solid #e5e5e5;"
        "border-top:0px;border-bottom:1px solid #e5e5e5;}"));
    table->setStyleSheet(QStringLiteral(
        "color:rgb(102,102,102);selection-color:rgb(102,102,102);background-color:rgb(255,255,255);"
        "selection-background-color:rgb(229,243,255);gridline-color:rgb(229,229,229);border:0px;"));
}

void InitTableViewStyle(QTableView* table)
{
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Selected and plain text share one colour, so a selection shows by its background alone.
    table->setStyleSheet(QStringLiteral(
        "selection-background-color:#e5e5e5;selection-color:#666666;background-color:#ffffff;color:#666666;"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QHeaderView* header = table->horizontalHeader();
    header->setHighlightSections(false);
    // Fixed keeps the user from dragging column widths; code can still set them.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setStyleSheet(QStringLiteral("QHeaderView::section {background-color:#f7f7f7;border:1px solid #e5e5e5;}"));
    header->setFixedHeight(40);

    SetSlimScrollBarStyle(table->verticalScrollBar());
    // Parented to the table so it goes with it.
    auto* delegate = new VLNoFocusDelegate;
    delegate->setParent(table);
    table->setItemDelegate(delegate);
    table->setSelectionMode(QAbstractItemView::SingleSelection);

    // Starts from the header's current font, so the family stays and just weight and size change.
    QFont font = header->font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(12);
    header->setFont(font);
}

QString StyleSheetUrl(const QString& path)
{
    QString quoted = path;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash added
    // for a quote would be doubled too. The path a\b"c becomes url("a\\b\"c").
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("url(\"") + quoted + QStringLiteral("\")");
}

QString GreyScrollBarSheet()
{
    return QStringLiteral("QScrollBar{background:transparent; width: 10px; min-width:10; min-height:10}")
           + QLatin1String(GreyHandleRules)
           + QStringLiteral("QScrollBar{background:transparent; height:10px; min-width:10; min-height:10}")
           + QLatin1String(GreyHandleRules);
}

QString GreyScrollBarSheetTall()
{
    // As in the sheet above, but the later rule raises min-height from 10 to 30.
    return QStringLiteral("QScrollBar{background:transparent; width: 10px; min-width:10; min-height:10}")
           + QLatin1String(GreyHandleRules)
           + QStringLiteral("QScrollBar{background:transparent; height:30px; min-width:10; min-height:30}")
           + QLatin1String(GreyHandleRules);
}

QString GreyTreeScrollBarSheet()
{
    return QStringLiteral("QScrollBar{background:transparent; width: 10px;}") + QLatin1String(GreyHandleRules)
           + QStringLiteral("QScrollBar{background:transparent; height:10px;}") + QLatin1String(GreyHandleRules);
}
