#include "RowTexts.h"

#include <QFont>
#include <QFontMetrics>

#include "OneLineText.h"

QString ElideDefault(const QString& text, int width)
{
    return QFontMetrics(QFont()).elidedText(text, Qt::ElideRight, width);
}

QString PlainToolTip(const QString& text)
{
    return OneLineText::ToolTip(text);
}
