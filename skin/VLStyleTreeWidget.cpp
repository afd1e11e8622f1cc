/*
 * Styles the vertical scroll bar alone; the horizontal one is left as is.
 */
#include "VLStyleTreeWidget.h"

#include <QScrollBar>

#include "VLStyleSheet.h"

VLStyleTreeWidget::VLStyleTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    verticalScrollBar()->setStyleSheet(GreyTreeScrollBarSheet());
}
