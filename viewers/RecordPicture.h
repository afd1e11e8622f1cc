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
// The format and size are the file's own (PictureProbe), pictures are read
// at the size they are shown, and one that would cost more than
// MaxReadBytes to decode is not read at all: the caller shows its fallback.
// Decodes together hold at most DecodeBudgetBytes (DecodeBudget).
namespace RecordPicture {

// The size a picture of the stored size is shown at.
using Fit = std::function<QSize(const QSize& stored)>;

const qint64 MaxReadBytes = 64 * 1024 * 1024;
const qint64 DecodeBudgetBytes = 256 * 1024 * 1024;

// Pictures that cost more to decode than a thumbnail of 480 x 480 read
// whole are decoded off the GUI thread.
const qint64 ThumbnailCost = 480 * 480 * 4;

// The picture at path read at fit(its stored size), decoded on the calling
// thread; null when the path is empty or names no regular file, the file
// holds no picture the readers know, its size is unknown, or decoding it
// would cost more than MaxReadBytes, or more than ThumbnailCost on the GUI
// thread. Elsewhere it waits for its share of the decode budget.
QImage Read(const QString& path, const Fit& fit);

// What ReadSoon found: the picture when it was read at once, or that it is
// on its way and the size it will have.
struct Soon
{
    QImage image;
    bool bLater = false;
    QSize shown;
};

// Read for a widget: a picture no costlier than a thumbnail (and any that
// will not be read) is read at once; a costlier one is decoded on a worker
// thread, which waits there for its share of the decode budget, while the
// caller shows a placeholder, and arrived then gets it (null when it could
// not be read after all) on receiver's thread, unless receiver has gone.
Soon ReadSoon(const QString& path, const Fit& fit, QObject* receiver,
              const std::function<void(const QImage&)>& arrived);

// What stands in for a picture on its way: the fallback centred in the
// picture's size, made smaller to fit, so nothing moves when it arrives.
QPixmap Placeholder(const QPixmap& fallback, const QSize& shown);

// Fits: within a box keeping the shape, never enlarged; or exactly a box.
QSize Within(const QSize& stored, const QSize& box);
Fit Within(const QSize& box);
Fit Exactly(const QSize& box);

} // namespace RecordPicture

#endif // RECORDPICTURE_H
