#ifndef VIEWEROPERATIONS_H
#define VIEWEROPERATIONS_H

// What every record viewer (CNoteWindow, CCalendarWindow, CContactWindow,
// CCallHistoryWindow, CThirdAppWinFrame) has in common. There is no common
// base class: each viewer derives from QWidget and VelmoraWindow and
// declares these operations itself, and the scan page calls them through
// the concrete class:
//
//   virtual QWidget* GetWidget();              // the viewer itself
//   virtual void* GetWindowHandle();           // VelmoraWindow::GetHandle()
//   virtual void SetListFocus();               // focus to "TableMessageList", Qt::MouseFocusReason
//   virtual void SetSelectState(qint64 nState);
//   virtual qint64 GetSelectState();           // starts at MSG_SELECT_ALL
//   virtual void SetTag(qint64 nTag);          // lParam of every selection report
//   virtual slot Slot_MessageCallBack(qulonglong, qulonglong, qulonglong);
//   signal Signal_MessageCallBack(qulonglong, qulonglong, qulonglong);
//   signal Signal_AllSelect(SE_ApplicationType, int, int);  // never emitted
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
// Selection report: a row tick sets its record's flag, and the viewer's
// RecordTickTally, which counts the records once and then follows every
// tick, gives the report the viewer sends:
// KVTSendMessage(m_hParent, MSG_SELECT_ALL / MSG_SELECT_NONE /
// MSG_SELECT_PARTIAL, account or 0, m_nTag); all ticked wins, so a list
// without records reports MSG_SELECT_ALL.
//
// Row widgets follow one protocol: m_bChecked, m_nIndex (-1 until SetIndex),
// the check label "LabelClick", SetChecked(bool), SetHighlight(bool),
// SetIndex(int), slot Slot_LabelClicked() and signal
// Signal_SubSelected(bool bState, int nNumber). The rows in view and a few
// around them have one, a page of them at least, cached on their record;
// rows that leave give theirs back to the viewer's RowWidgetPool, and rows
// that come are bound to one from there (RecordListRows).

// Style sheets of a row widget.
constexpr const char* ROW_HIGHLIGHT_STYLE = "background-color:#e0ecff;";
constexpr const char* ROW_PLAIN_STYLE = "background-color:#ffffff;";

#endif // VIEWEROPERATIONS_H
