/*
 * Sets up a table in its constructor so that it only needs filling: header, scroll bars and
 * colours first, then read-only cells and selection of one whole row at a time. Fonts come from
 * g_skin, which must be able to supply them by then.
 */
#include "VLStyleTableWidget.h"

#include <QHeaderView>
#include <QScrollBar>

#include "CSkin.h"
#include "VLNoFocusDelegate.h"
#include "VLStyleSheet.h"

VLStyleTableWidget::VLStyleTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    QHeaderView* header = horizontalHeader();
    header->setFont(g_skin.GetFontStyle(CSkin::Font_BodyBold12));
    header->setMinimumHeight(40);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: transparent;color: rgb(102, 102, 102);selection-color: #616c72;"
        "border: 1px solid #eeeeee;border-width: 1px 1px 1px 1px;border-color: #eeeeee;}"));
    // The last column takes up the spare width, leaving no gap at the right.
    header->setStretchLastSection(true);

    horizontalScrollBar()->setStyleSheet(GreyScrollBarSheet());
    verticalScrollBar()->setStyleSheet(GreyScrollBarSheet());

    setStyleSheet(QStringLiteral(
        "color: rgb(102, 102, 102);selection-color: rgb(102, 102, 102);selection-background-color: rgb(207, 232, 250);"
        "gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;"));

    // Parented to the table so it is released with it.
    auto* delegate = new VLNoFocusDelegate;
    delegate->setParent(this);
    setItemDelegate(delegate);

    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Move events now arrive with no button held, which hover signals such as cellEntered need.
    setMouseTracking(true);
    // A click on the header then selects no column.
    header->setSectionsClickable(false);
    setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
}
