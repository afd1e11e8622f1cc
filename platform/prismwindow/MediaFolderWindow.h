#ifndef MEDIAFOLDERWINDOW_H
#define MEDIAFOLDERWINDOW_H

#include "IMediaFolderWindow.h"
#include "MediaListWindow.h"

// An attachment, app photo or app video window: the files of every entry
// added, laid out when the items-loaded message arrives.
class MediaFolderWindow : public MediaListWindow, public IMediaFolderWindow
{
    Q_OBJECT

public:
    explicit MediaFolderWindow(QWidget* parent);

    QWidget* GetWidget() override { return this; }
    void SetParentHandle(void* hParent) override { MediaListWindow::SetParentHandle(hParent); }
    void SetHost(QWidget* pPreview, QLayout* pLayout) override;
    void SetViewFocus() override { FocusList(); }
    void* GetHandle() override { return MediaListWindow::GetHandle(); }
    void AddData(IDataMedia* pMedia) override { AddEntry(pMedia); }
    void Reserved6() override {}
    void Reserved7() override {}
    void SetTag(qint64 nTag) override { SetTagValue(nTag); }

protected:
    bool LoadsOnItemsMessage() const override { return true; }
};

#endif // MEDIAFOLDERWINDOW_H
