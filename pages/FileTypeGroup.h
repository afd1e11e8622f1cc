#ifndef FILETYPEGROUP_H
#define FILETYPEGROUP_H

#include "FileTypeItem.h"

#include <QString>
#include <QVector>

// One group of a data-type list while the page is being filled.
struct FileTypeGroup
{
    QString m_strTitle;
    QVector<FileTypeItem> m_items;
};

#endif // FILETYPEGROUP_H
