#ifndef RESTOREUNDERWAY_H
#define RESTOREUNDERWAY_H

#include <QVector>

#include "FileTypeItem.h"
#include "RestoreType.h"

class ICoreDataEntry;
class ScanResultView;

// What the controller's flows share of the restore under way. The window
// owns it and hands it to each flow; each field has one flow that writes it.
struct RestoreUnderWay
{
    // Devices: the first device entry the core lists, usable or not.
    ICoreDataEntry* pCurrentDevice = nullptr;
    // Listing: the local backup chosen on the list, and its size.
    ICoreDataEntry* pSelectedBackup = nullptr;
    int64U nBackupSize = 0;
    // iCloud: the account's backup chosen for download.
    ICoreDataEntry* pICloudBackup = nullptr;
    // Restore mode: the chosen backup was made for a newer iOS than the device's.
    bool bBackupNewer = false;
    // Scan and iCloud: the data types of the scan or download in progress,
    // in the order the page lists them.
    QVector<FileTypeItem> chosenFileTypes;
    // Scan: the scan page while it is open, whose ticks say what to restore.
    ScanResultView* pScanResultView = nullptr;
    // Restore run: a restore was handed to the core and has not ended.
    bool bRestoreRunning = false;

    // A restore of the kinds ticked on the scan page (not of a whole app or backup).
    static bool IsChosenTypesRestore(RestoreType eType)
    {
        return eType == RESTORE_PARTIAL_BACKUP || eType == RESTORE_ICLOUD_LOCAL || eType == RESTORE_ICLOUD_DOWNLOAD;
    }
    // The backup a restore of eType takes its data from.
    ICoreDataEntry* BackupOf(RestoreType eType) const
    {
        return eType == RESTORE_ICLOUD_DOWNLOAD ? pICloudBackup : pSelectedBackup;
    }
};

#endif // RESTOREUNDERWAY_H
