#pragma once

#include <QByteArray>
#include <QString>

namespace TestFiles {

// Writes data to path, making the parent folders first.
bool Write(const QString& path, const QByteArray& data);

// A file of the given size that takes no disk space.
bool WriteSparse(const QString& path, qint64 size);

} // namespace TestFiles
