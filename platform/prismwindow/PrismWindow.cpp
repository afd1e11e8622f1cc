/*
 * Creates the windows and hands them out as bare interfaces.
 */
#include "PrismWindow.h"

#include "MediaFolderWindow.h"
#include "PrismPreviewWindow.h"

IPrismWindow* LoadPrismWindow(QWidget* parent, QString strSkinFolder)
{
    Q_UNUSED(strSkinFolder);
    return new PrismPreviewWindow(parent);
}

void FreePrismWindow(IPrismWindow* pWindow)
{
    // The interface's destructor is protected, so deletion goes through the concrete class; null
    // does nothing.
    delete dynamic_cast<PrismPreviewWindow*>(pWindow);
}

IMediaFolderWindow* LoadMediaFolderWindow(QWidget* parent, QString strSkinFolder)
{
    Q_UNUSED(strSkinFolder);
    return new MediaFolderWindow(parent);
}
