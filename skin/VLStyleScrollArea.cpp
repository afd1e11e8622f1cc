/*
 * Adds up the scroll steps and signals the totals before QScrollArea moves the content.
 */
#include "VLStyleScrollArea.h"

#include <QScrollBar>

#include "VLStyleSheet.h"

VLStyleScrollArea::VLStyleScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    verticalScrollBar()->setStyleSheet(GreyScrollBarSheetTall());
    horizontalScrollBar()->setStyleSheet(GreyScrollBarSheet());
}

void VLStyleScrollArea::scrollContentsBy(int dx, int dy)
{
    // Steps are content shifts: scrolling down from 0 to 30 gives dy = -30.
    m_scrollX += dx;
    m_scrollY += dy;
    emit signalScrollPoint(m_scrollX, m_scrollY);
    QScrollArea::scrollContentsBy(dx, dy);
}
