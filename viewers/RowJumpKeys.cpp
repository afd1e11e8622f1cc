#include "RowJumpKeys.h"

#include <QKeyEvent>
#include <QTableWidget>

RowJumpKeys::RowJumpKeys(QTableWidget* list)
    : QObject(list)
    , m_pList(list)
{
    list->installEventFilter(this);
}

bool RowJumpKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Shift extends a selection: the table's own business.
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End)
            && (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
            Jump(key->key() == Qt::Key_End);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The first row not hidden from nFrom on in the direction of nStep, or -1.
int RowJumpKeys::ShownRow(int nFrom, int nStep) const
{
    for (int row = nFrom; row >= 0 && row < m_pList->rowCount(); row += nStep) {
        if (!m_pList->isRowHidden(row))
            return row;
    }
    return -1;
}

void RowJumpKeys::Jump(bool bToEnd)
{
    const int step = bToEnd ? -1 : 1;
    int row = ShownRow(bToEnd ? m_pList->rowCount() - 1 : 0, step);
    const int column = qMax(m_pList->currentColumn(), 0);
    // The walk that builds the rows in view may hide one it visits for the
    // first time (a place the core left empty): then the next shown one.
    while (row >= 0) {
        m_pList->setCurrentCell(row, column);
        m_pList->scrollTo(m_pList->model()->index(row, column));
        if (!m_pList->isRowHidden(row))
            break;
        row = ShownRow(row + step, step);
    }
    if (row >= 0)
        emit Signal_RowChosen(row, column);
}
