/*
 * Tests a key event for Up or Down, whatever modifiers are held.
 */
#include "RowHighlight.h"

#include <QKeyEvent>

bool IsRowStepKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
}
