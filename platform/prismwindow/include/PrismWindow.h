#ifndef PRISMWINDOW_H
#define PRISMWINDOW_H

#include <QString>

#include "IMediaFolderWindow.h"
#include "IPrismWindow.h"

class QWidget;

// A new media preview window, child of parent; release it with
// FreePrismWindow.
IPrismWindow* LoadPrismWindow(QWidget* parent, QString strSkinFolder);
void FreePrismWindow(IPrismWindow* pWindow);

// A new media folder window, child of parent; null when none can be made.
IMediaFolderWindow* LoadMediaFolderWindow(QWidget* parent, QString strSkinFolder);

#endif // PRISMWINDOW_H
