#include "MediaFolderWindow.h"

MediaFolderWindow::MediaFolderWindow(QWidget* parent)
    : MediaListWindow(parent)
{
    setObjectName(QStringLiteral("MediaFolderWindow"));
}

void MediaFolderWindow::SetHost(QWidget* pPreview, QLayout* pLayout)
{
    // The list lives in its own parent; only a full library opens detail
    // windows of its own in the host area.
    Q_UNUSED(pPreview);
    Q_UNUSED(pLayout);
}
