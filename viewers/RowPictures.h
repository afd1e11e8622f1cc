#ifndef ROWPICTURES_H
#define ROWPICTURES_H

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

// A row's picture (avatar, tick, type icon) at exactly size, from a cache
// shared by every row: a row bound again does not read its file again.
// Null when the file holds no picture (the row shows its fallback), and
// while one that costs more than a thumbnail to decode is on its way: it is
// decoded off the GUI thread and handed to arrived on receiver's thread,
// when it could be read and receiver asked for no other row picture since.
QPixmap RowPicture(const QString& path, const QSize& size, QObject* receiver,
                   const std::function<void(const QPixmap&)>& arrived);
// A skin picture smoothly scaled to exactly size, from the same cache.
QPixmap ScaledSkinPicture(const QString& path, const QSize& size);

#endif // ROWPICTURES_H
