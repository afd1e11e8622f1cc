#ifndef SE_BACKUPTYPE_H
#define SE_BACKUPTYPE_H

// The backup type a core backup entry reports. Values other than those named
// here (6 and the values above 7) are the product's own backups of several
// apps, whose set bits name the apps.
enum class SE_BackupType : int
{
    ITunes = 0,
    FullBackup = 1,
    WeChat = 2,
    WhatsApp = 3,
    Message = 4,
    Contacts = 5,
    ICloud = 7
};

#endif // SE_BACKUPTYPE_H
