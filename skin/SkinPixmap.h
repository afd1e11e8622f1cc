#ifndef SKINPIXMAP_H
#define SKINPIXMAP_H

#include <QPixmap>
#include <QString>

// A skin picture by its file path, decoded once: rows set their tick
// pictures many thousands of times, and skin files do not change while the
// module runs (unlike QPixmap(path), no file look-up after the first).
QPixmap SkinPixmap(const QString& path);

#endif // SKINPIXMAP_H
