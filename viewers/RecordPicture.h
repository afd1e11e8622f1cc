#ifndef RECORDPICTURE_H
#define RECORDPICTURE_H

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// Pictures that the core's records name (photos, thumbnails, emoji, head
// images) come from the phone and may be of any size. They are read at the
// size they are shown, and one that would cost more than MaxReadBytes to
// read is not read at all: the caller shows its fallback.
namespace RecordPicture {

// The size a picture of the stored size is shown at.
using Fit = std::function<QSize(const QSize& stored)>;

const qint64 MaxReadBytes = 64 * 1024 * 1024;

// The picture at path read at fit(its stored size); null when the path is
// empty, the file holds no picture the readers know, its size is unknown,
// or reading it would cost more than MaxReadBytes.
QImage Read(const QString& path, const Fit& fit);
QPixmap Load(const QString& path, const Fit& fit);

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
