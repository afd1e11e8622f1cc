#include "RowWidgetPool.h"

#include <QEvent>
#include <QTableWidget>

RowWidgetPool::RowWidgetPool(QTableWidget* list)
    : m_pList(list)
{
}

void RowWidgetPool::Keep(QWidget* widget, int nRow)
{
    if (!m_rowOf.contains(widget))
        widget->installEventFilter(this);
    m_rowOf.insert(widget, nRow);
}

void RowWidgetPool::Free(QWidget* widget)
{
    m_rowOf.insert(widget, -1);
    m_free.append(widget);
}

QWidget* RowWidgetPool::Take()
{
    return m_free.isEmpty() ? nullptr : m_free.takeLast();
}

bool RowWidgetPool::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DeferredDelete)
        return false;
    auto it = m_rowOf.find(watched);
    if (it == m_rowOf.end())
        return false;
    // Free, or placed again by a walk: it stays.
    if (it.value() < 0 || m_pList->cellWidget(it.value(), 0) == watched)
        return true;
    // The table let go of it by itself (its rows went): it may go.
    m_rowOf.erase(it);
    return false;
}
