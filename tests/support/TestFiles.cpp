/*
 * Creates files for tests and reports each failure as false.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestFiles {

bool Write(const QString& path, const QByteArray& data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

bool WriteSparse(const QString& path, qint64 size)
{
    // Goes through Write to get the folders and an empty file, which resize then extends.
    if (!Write(path, QByteArray()))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(size);
}

} // namespace TestFiles
