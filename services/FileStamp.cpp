#include "FileStamp.h"

#include <QFileInfo>

FileStamp FileStamp::Of(const QString& path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    stamp.m_path = path;
    stamp.m_bExists = info.exists();
    if (stamp.m_bExists) {
        stamp.m_nSize = info.size();
        stamp.m_modified = info.lastModified();
    }
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return m_path == other.m_path && m_bExists == other.m_bExists && m_nSize == other.m_nSize
        && m_modified == other.m_modified;
}
