#ifndef PREVIEWVIEWERS_H
#define PREVIEWVIEWERS_H

// The table viewer the scan page creates for call history, Viber calls,
// bookmarks, Safari history and reminders. Until its class is part of the
// build it is declared here with the operations the page calls, and its
// creation function creates nothing, so those categories show no preview.

#include <QWidget>

#include "SE_ApplicationType.h"
#include "VelmoraWindow.h"

class IDataApplication;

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
