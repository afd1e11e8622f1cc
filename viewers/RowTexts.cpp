/*
 * Measures with a default-constructed QFont, so a caller needs no widget.
 */
#include "RowTexts.h"

#include <QFont>
#include <QFontMetrics>

QString ElideDefault(const QString& text, int width)
{
    return QFontMetrics(QFont()).elidedText(text, Qt::ElideRight, width);
}
