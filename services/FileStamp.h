#pragma once

#include <QDateTime>
#include <QString>

// What a file looked like when it was read: a reader that keeps what it read
// takes the file again only when this changed.
class FileStamp
{
public:
    FileStamp() = default;
    static FileStamp Of(const QString& path);

    bool Exists() const { return m_bExists; }

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

private:
    QString m_path;
    bool m_bExists = false;
    qint64 m_nSize = -1;
    QDateTime m_modified;
};
