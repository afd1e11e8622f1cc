#ifndef SBACKUPLISTITEM_H
#define SBACKUPLISTITEM_H

#include <QString>

class ICoreDataEntry;

// One row of a backup list page, copied from its core entry when the row is added.
struct SBackupListItem
{
    int nId = 0;                       // position of the entry in the controller's list
    ICoreDataEntry* pEntry = nullptr;  // owned by the core
    QString strPath;
    QString strSerialNumber;
    QString strName;
    QString strVersion;
    QString strDate;                   // as reported, e.g. 2018-06-07T10:20:30Z
    bool bEncrypted = false;
    QString strProductType;
    QString strSize;
    QString strModelName;
    QString strIconPath;
    QString strBackupTypeName;
};

#endif // SBACKUPLISTITEM_H
