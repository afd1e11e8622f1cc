#ifndef IPRISMWINDOW_H
#define IPRISMWINDOW_H

#include <QtGlobal>

class IDataMedia;
class QWidget;

// A media preview window (photos, videos, voice memos). Bound by slot
// position; the unnamed slots are the library's own.
class IPrismWindow
{
public:
    virtual QWidget* GetWidget() = 0;
    // Receives MSG_SELECT_ALL / PARTIAL / NONE with the tag as lParam.
    virtual void SetParentHandle(void* hParent) = 0;
    virtual void SetViewFocus() = 0;
    virtual void* GetHandle() = 0;
    // The entry to show; null when the scan found none of the kind.
    virtual void SetData(IDataMedia* pMedia) = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
    virtual void Reserved8() = 0;
    virtual void SetTag(qint64 nTag) = 0;
protected:
    ~IPrismWindow() = default;
};

#endif // IPRISMWINDOW_H
