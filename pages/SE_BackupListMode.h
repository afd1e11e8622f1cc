#ifndef SE_BACKUPLISTMODE_H
#define SE_BACKUPLISTMODE_H

// What a backup list page shows, fixed when the page is made.
enum class SE_BackupListMode : int
{
    Local = 2,   // backups on this computer
    ICloud = 3   // backups of the signed-in iCloud account
};

#endif // SE_BACKUPLISTMODE_H
