#ifndef VIEWERCONTRACT_H
#define VIEWERCONTRACT_H

// What every record viewer (CNoteWindow, CCalendarWindow, CContactWindow,
// CCallHistoryWindow, CThirdAppWinFrame) has in common. There is no common
// base class: each viewer derives from QWidget and VelmoraWindow, in that
// order, and declares this block itself as virtual operations, in this order:
//
//   virtual QWidget* GetWidget();              // the viewer itself
//   virtual void* GetWindowHandle();           // VelmoraWindow::GetHandle()
//   virtual void SetListFocus();               // focus to "TableMessageList", Qt::MouseFocusReason
//   virtual void SetSelectState(qint64 nState);
//   virtual qint64 GetSelectState();           // starts at MSG_SELECT_ALL
//   virtual void SetTag(qint64 nTag);          // lParam of every selection report
//
// followed by the virtual slot Slot_MessageCallBack (CThirdAppWinFrame puts
// six operations of its own before the block). The scan page calls the
// block through the concrete class.
//
// Messages (ModuleMessage.h), through MessageCallBack -> Signal_MessageCallBack
// -> Slot_MessageCallBack, so they are handled on the GUI thread:
//   MSG_SHOW_WINDOW / MSG_HIDE_WINDOW  show or hide;
//   MSG_SELECT_ALL / MSG_SELECT_NONE   tick or untick every record (the table
//                                      and contacts viewers only with lParam
//                                      LPARAM_SELECT_COMMAND); no report back;
//   MSG_SEARCH_DONE                    chat viewer only, wParam the serial.
// Anything above MSG_SELECT_NONE (MSG_SEARCH_DONE for the chat viewer) is
// ignored at once.
//
// Selection report: a row tick sets its record's flag, then the viewer
// counts the ticked records over the whole set and sends
// KVTSendMessage(m_hParent, MSG_SELECT_ALL / MSG_SELECT_NONE /
// MSG_SELECT_PARTIAL, account or 0, m_nTag); all ticked is tested first.
//
// Row widgets follow one protocol: m_bChecked, m_nIndex (-1 until SetIndex),
// the check label "LabelClick", SetChecked(bool), SetHighlight(bool),
// SetIndex(int), slot Slot_LabelClicked() and signal
// Signal_SubSelected(bool bState, int nNumber). The rows in view and a few
// around them have one, a page of them at least, cached on their record
// with SetItemWidget; rows that leave give theirs back to a pool of the
// viewer, and rows that come are bound to one from there (RecordListRows,
// RowWidgetPool).

#include "contract/ModuleMessage.h"

// Style sheets of a row widget.
constexpr const char* ROW_HIGHLIGHT_STYLE = "background-color:#e0ecff;";
constexpr const char* ROW_PLAIN_STYLE = "background-color:#ffffff;";

#endif // VIEWERCONTRACT_H
