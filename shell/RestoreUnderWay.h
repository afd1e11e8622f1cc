#ifndef RESTOREUNDERWAY_H
#define RESTOREUNDERWAY_H

#include <QVector>

#include "FileTypeItem.h"
#include "RestoreType.h"

class ICoreDataEntry;
class ScanResultView;

// What the controller's flows share of the restore under way. The window
// owns it; each flow reads all of it through a const view and writes only
// its own share, which it is handed on its own.
struct RestoreUnderWay
{
    // Written by the device flow.
    struct Devices
    {
        // The first device entry the core lists, usable or not.
        ICoreDataEntry* pCurrentDevice = nullptr;
    };
    // Written by the backup list flow.
    struct Listing
    {
        // The local backup chosen on the list, and its size.
        ICoreDataEntry* pSelectedBackup = nullptr;
        int64U nBackupSize = 0;
    };
    // Written by the iCloud flow.
    struct ICloud
    {
        // The account's backup chosen for download, and the data types
        // downloaded, in the order the page lists them.
        ICoreDataEntry* pICloudBackup = nullptr;
        QVector<FileTypeItem> downloadTypes;
    };
    // Written by the restore-mode flow.
    struct RestoreMode
    {
        // The chosen backup was made for a newer iOS than the device's.
        bool bBackupNewer = false;
    };
    // Written by the scan flow.
    struct Scan
    {
        // The data types of the scan in progress, in the order the page lists them.
        QVector<FileTypeItem> chosenFileTypes;
        // The scan page while it is open, whose ticks say what to restore.
        ScanResultView* pScanResultView = nullptr;
    };
    // Written by the restore run flow.
    struct RestoreRun
    {
        // A restore was handed to the core and has not ended.
        bool bRestoreRunning = false;
    };

    Devices devices;
    Listing listing;
    ICloud iCloud;
    RestoreMode restoreMode;
    Scan scan;
    RestoreRun restoreRun;

    // A restore of the kinds ticked on the scan page (not of a whole app or backup).
    static bool IsChosenTypesRestore(RestoreType eType)
    {
        return eType == RESTORE_PARTIAL_BACKUP || eType == RESTORE_ICLOUD_LOCAL || eType == RESTORE_ICLOUD_DOWNLOAD;
    }
    // The backup a restore of eType takes its data from.
    ICoreDataEntry* BackupOf(RestoreType eType) const
    {
        return eType == RESTORE_ICLOUD_DOWNLOAD ? iCloud.pICloudBackup : listing.pSelectedBackup;
    }
};

#endif // RESTOREUNDERWAY_H
