/*
 * Serves row pictures out of QPixmapCache under keys made of a prefix, the size and the path, so
 * one file at 40x40 and at 20x20 takes two entries.
 */
#include "RowPictures.h"

#include <QImage>
#include <QObject>
#include <QPixmapCache>
#include <QVariant>

#include "RecordPicture.h"
#include "SkinPixmap.h"

QPixmap RowPicture(const QString& path, const QSize& size, QObject* receiver,
                   const std::function<void(const QPixmap&)>& arrived)
{
    // The latest request of a row is the one it shows.
    const char* const wantedProperty = "salvoRowPicture";
    const QString key = QStringLiteral("salvo-row:%1x%2:").arg(size.width()).arg(size.height()) + path;
    // Set even for an empty path, so that a decode still under way for the row's former picture
    // finds another key and does not call arrived.
    receiver->setProperty(wantedProperty, key);
    if (path.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(path, RecordPicture::Exactly(size), receiver, [receiver, key, wantedProperty, arrived](const QImage& image) {
            if (image.isNull())
                return;
            const QPixmap late = QPixmap::fromImage(image);
            // Cached even when the row has moved on, since another request may name the same key.
            QPixmapCache::insert(key, late);
            if (receiver->property(wantedProperty).toString() == key)
                arrived(late);
        });
    pixmap = QPixmap::fromImage(soon.image);
    // A null picture is not cached, so the next request tries the file again.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap ScaledSkinPicture(const QString& path, const QSize& size)
{
    const QString key = QStringLiteral("salvo-row-scaled:%1x%2:").arg(size.width()).arg(size.height()) + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = SkinPixmap(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}
