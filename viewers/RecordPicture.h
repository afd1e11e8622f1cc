#ifndef RECORDPICTURE_H
#define RECORDPICTURE_H

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

// Pictures that the core's records name (photos, thumbnails, emoji, head
// images) come from the phone and may be of any size or be no picture at
// all. Only regular files are opened, in a way that cannot wait for a
// writer, so a FIFO or a device named by a record never holds the caller.
// Pictures are read at the size they are shown, and one that would cost
// more than MaxReadBytes to read is not read at all: the caller shows its
// fallback.
namespace RecordPicture {

// The size a picture of the stored size is shown at.
using Fit = std::function<QSize(const QSize& stored)>;

const qint64 MaxReadBytes = 64 * 1024 * 1024;

// Pictures of more pixels than a thumbnail are decoded off the GUI thread.
const qint64 ThumbnailPixels = 480 * 480;

// The picture at path read at fit(its stored size); null when the path is
// empty or names no regular file, the file holds no picture the readers
// know, its size is unknown, or reading it would cost more than MaxReadBytes.
QImage Read(const QString& path, const Fit& fit);
QPixmap Load(const QString& path, const Fit& fit);

// What ReadSoon found: the picture when it was read at once, or that it is
// on its way and the size it will have.
struct Soon
{
    QImage image;
    bool bLater = false;
    QSize shown;
};

// Read for a widget: a picture no larger than a thumbnail (and any that will
// not be read) is read at once; a larger one is decoded on a worker thread
// while the caller shows a placeholder, and arrived then gets it (null when
// it could not be read after all) on receiver's thread, unless receiver has
// gone.
Soon ReadSoon(const QString& path, const Fit& fit, QObject* receiver,
              const std::function<void(const QImage&)>& arrived);

// What stands in for a picture on its way: the fallback centred in the
// picture's size, made smaller to fit, so nothing moves when it arrives.
QPixmap Placeholder(const QPixmap& fallback, const QSize& shown);

// Fits: within a box keeping the shape, never enlarged; or exactly a box.
QSize Within(const QSize& stored, const QSize& box);
Fit Within(const QSize& box);
Fit Exactly(const QSize& box);

// Bytes a reader needs for a picture of the stored size shown at shown: the
// whole picture unless the reader scales while decoding, as the JPEG reader
// does in steps of at most an eighth.
qint64 ReadCost(const QSize& stored, const QSize& shown, bool bScalesWhileReading);

} // namespace RecordPicture

#endif // RECORDPICTURE_H
