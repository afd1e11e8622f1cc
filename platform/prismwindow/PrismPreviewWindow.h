/*
 * Joins the shared file list to the preview interface, mostly by forwarding calls to the inherited
 * list.
 */
#ifndef PRISMPREVIEWWINDOW_H
#define PRISMPREVIEWWINDOW_H

#include "IPrismWindow.h"
#include "MediaListWindow.h"

// The photo, video or voice-memo window: the files of one media entry.
class PrismPreviewWindow : public MediaListWindow, public IPrismWindow
{
    Q_OBJECT

public:
    explicit PrismPreviewWindow(QWidget* parent);

    QWidget* GetWidget() override { return this; }
    // The qualified name is needed: an unqualified call would pick this override again and recurse
    // without end.
    void SetParentHandle(void* hParent) override { MediaListWindow::SetParentHandle(hParent); }
    void SetViewFocus() override { FocusList(); }
    void* GetHandle() override { return MediaListWindow::GetHandle(); }
    void SetData(IDataMedia* pMedia) override;
    // Empty bodies make the class instantiable while keeping SetTag at its slot position.
    void Reserved5() override {}
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void SetTag(qint64 nTag) override { SetTagValue(nTag); }
};

#endif // PRISMPREVIEWWINDOW_H
