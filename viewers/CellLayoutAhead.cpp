#include "CellLayoutAhead.h"

#include <QMetaObject>
#include <QTableWidget>
#include <QVariant>

namespace {
const char* const kQueued = "salvoCellLayoutQueued";
}

void LayOutCellsAhead(QTableWidget* list)
{
    if (list->property(kQueued).toBool())
        return;
    list->setProperty(kQueued, true);
    // Drawing is a low-priority event, so an ordinary queued call comes first.
    QMetaObject::invokeMethod(
        list,
        [list] {
            list->setProperty(kQueued, false);
            list->doItemsLayout();
        },
        Qt::QueuedConnection);
}
