#ifndef FILETYPEITEM_H
#define FILETYPEITEM_H

#include <QMetaType>
#include <QString>

// One offered data type: what a data-type page hands the controller.
struct FileTypeItem
{
    int m_nId = 0;              // a FileTypeId
    QString m_strName;          // translated display name
    QString m_strIconPath;      // skin image folder + icon file

    bool operator==(const FileTypeItem& other) const
    {
        return m_nId == other.m_nId && m_strName == other.m_strName
            && m_strIconPath == other.m_strIconPath;
    }
};
Q_DECLARE_METATYPE(FileTypeItem)

#endif // FILETYPEITEM_H
