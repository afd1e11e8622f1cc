#include "ViewerMessages.h"

#include "contract/ModuleMessage.h"
#include "contract/VelmoraWindow.h"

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
