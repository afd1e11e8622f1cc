#ifndef GIFWRITER_H
#define GIFWRITER_H

#include <QImage>
#include <QString>
#include <QVector>

// Writes frames as a looping animated GIF (Qt reads GIF but cannot write it).
bool WriteAnimatedGif(const QString& path, const QVector<QImage>& frames, int delayCentiseconds, QString* error);

#endif // GIFWRITER_H
