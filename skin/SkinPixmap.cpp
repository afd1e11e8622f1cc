/*
 * Serves skin pictures through Qt's application-wide pixmap cache.
 */
#include "SkinPixmap.h"

#include <QPixmapCache>

QPixmap SkinPixmap(const QString& path)
{
    const QString key = QStringLiteral("salvo-skin:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap.load(path);
    // A failed load is not cached, so the next call tries the file again.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}
