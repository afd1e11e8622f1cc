#ifndef IMEDIAFOLDERWINDOW_H
#define IMEDIAFOLDERWINDOW_H

#include <QtGlobal>

class IDataMedia;
class QLayout;
class QWidget;

// A media folder window (attachments, app photos, app videos): the files of
// several media entries in one list. Bound by slot position; the unnamed
// slots are the library's own. It goes with its parent widget.
class IMediaFolderWindow
{
public:
    virtual QWidget* GetWidget() = 0;
    virtual void SetParentHandle(void* hParent) = 0;
    virtual void SetHost(QWidget* pPreview, QLayout* pLayout) = 0;
    virtual void SetViewFocus() = 0;
    virtual void* GetHandle() = 0;
    // One entry to list; the list is laid out on MSG_FOLDER_ITEMS_LOADED.
    virtual void AddData(IDataMedia* pMedia) = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
    virtual void SetTag(qint64 nTag) = 0;
protected:
    ~IMediaFolderWindow() = default;
};

#endif // IMEDIAFOLDERWINDOW_H
