#ifndef RECORDTOOLTIP_H
#define RECORDTOOLTIP_H

#include <QString>
#include <QTextDocument>

// A tool tip that shows a record's text as it stands: tool tips take rich
// text whenever it looks like rich text.
inline QString RecordToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

#endif // RECORDTOOLTIP_H
