#ifndef VIEWERMESSAGES_H
#define VIEWERMESSAGES_H

#include <QWidget>
#include <QtGlobal>

// The message entry the notes, calendar, contacts and table viewers share,
// and the selection report they send back.

enum class ViewerCommand { None, Show, Hide, SelectAll, SelectNone };

// Select commands count only with lParam LPARAM_SELECT_COMMAND when
// bCommandOnly is set; any message above MSG_SELECT_NONE is ignored.
ViewerCommand DecodeViewerMessage(quint64 nMessage, quint64 lParam, bool bCommandOnly);

// The message entry: shows or hides viewer, or calls select(true / false).
template <typename Select>
void HandleViewerMessage(QWidget* viewer, quint64 nMessage, quint64 lParam, bool bCommandOnly, Select select)
{
    switch (DecodeViewerMessage(nMessage, lParam, bCommandOnly)) {
    case ViewerCommand::Show:
        viewer->show();
        break;
    case ViewerCommand::Hide:
        viewer->hide();
        break;
    case ViewerCommand::SelectAll:
        select(true);
        break;
    case ViewerCommand::SelectNone:
        select(false);
        break;
    case ViewerCommand::None:
        break;
    }
}

// Sends the selection report nMessage to hParent (wParam 0, lParam nTag).
void SendSelectionReport(void* hParent, qint64 nTag, quint64 nMessage);

#endif // VIEWERMESSAGES_H
