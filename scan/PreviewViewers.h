#ifndef PREVIEWVIEWERS_H
#define PREVIEWVIEWERS_H

// The chat and table viewers the scan page creates, one creation function
// each. A viewer class that is not part of the build yet is declared here
// with the operations the page calls, and its creation function creates
// nothing, so its categories show no preview until it arrives.

#include <QWidget>

#include "SE_ApplicationType.h"
#include "VelmoraWindow.h"

class IDataApplication;

#if __has_include("CThirdAppWinFrame.h")
#include "CThirdAppWinFrame.h"
#define SALVO_HAS_CHAT_VIEWER 1
#else
class CThirdAppWinFrame : public QWidget, public VelmoraWindow
{
public:
    void MessageCallBack(quint64, quint64, quint64) override {}
    void* GetWindowHandle() { return GetHandle(); }
    void SetListFocus() {}
    void SetTag(qint64) {}
    void SetAllChecked(bool) {}
};
#endif

#if __has_include("CCallHistoryWindow.h")
#include "CCallHistoryWindow.h"
#define SALVO_HAS_TABLE_VIEWER 1
#else
class CCallHistoryWindow : public QWidget, public VelmoraWindow
{
public:
    void MessageCallBack(quint64, quint64, quint64) override {}
    void* GetWindowHandle() { return GetHandle(); }
    void SetListFocus() {}
    void SetTag(qint64) {}
    void Slot_AllSelect(bool) {}
};
#endif

inline CThirdAppWinFrame* NewChatViewer(IDataApplication* pApp, int nAccountNum, bool bHideCheck, QWidget* parent)
{
#ifdef SALVO_HAS_CHAT_VIEWER
    return new CThirdAppWinFrame(pApp, nAccountNum, bHideCheck, parent);
#else
    Q_UNUSED(pApp); Q_UNUSED(nAccountNum); Q_UNUSED(bHideCheck); Q_UNUSED(parent);
    return nullptr;
#endif
}

inline CCallHistoryWindow* NewTableViewer(SE_ApplicationType eType, IDataApplication* pApp, QWidget* parent)
{
#ifdef SALVO_HAS_TABLE_VIEWER
    return new CCallHistoryWindow(eType, pApp, parent);
#else
    Q_UNUSED(eType); Q_UNUSED(pApp); Q_UNUSED(parent);
    return nullptr;
#endif
}

#endif // PREVIEWVIEWERS_H
