/*
 * Names the window and lays its entry's files out without waiting for a message.
 */
#include "PrismPreviewWindow.h"

PrismPreviewWindow::PrismPreviewWindow(QWidget* parent)
    : MediaListWindow(parent)
{
    setObjectName(QStringLiteral("PrismPreviewWindow"));
}

void PrismPreviewWindow::SetData(IDataMedia* pMedia)
{
    AddEntry(pMedia);
    LoadItems();
}
