#include "RecordViewerSupport.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTextDocument>

#include "contract/ModuleMessage.h"
#include "VelmoraWindow.h"

ViewerCommand DecodeViewerMessage(quint64 nMessage, quint64 lParam, bool bCommandOnly)
{
    if (nMessage > MSG_SELECT_NONE)
        return ViewerCommand::None;
    switch (nMessage) {
    case MSG_SHOW_WINDOW:
        return ViewerCommand::Show;
    case MSG_HIDE_WINDOW:
        return ViewerCommand::Hide;
    case MSG_SELECT_ALL:
    case MSG_SELECT_NONE:
        if (bCommandOnly && lParam != LPARAM_SELECT_COMMAND)
            return ViewerCommand::None;
        return nMessage == MSG_SELECT_ALL ? ViewerCommand::SelectAll : ViewerCommand::SelectNone;
    default:
        return ViewerCommand::None;
    }
}

void SendSelectionReport(void* hParent, qint64 nTag, quint64 nMessage)
{
    KVTSendMessage(hParent, nMessage, 0, static_cast<quint64>(nTag));
}

QString ElideDefault(const QString& text, int width)
{
    return QFontMetrics(QFont()).elidedText(text, Qt::ElideRight, width);
}

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

bool IsRowStepKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
}
