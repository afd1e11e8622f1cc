#ifndef RESTORETYPE_H
#define RESTORETYPE_H

#include <QMetaType>
#include <QtGlobal>

// The kind of restore in progress.
enum RestoreType
{
    RESTORE_FULL_BACKUP = 0,
    RESTORE_PARTIAL_BACKUP = 1,
    RESTORE_WECHAT = 2,
    RESTORE_WHATSAPP = 3,
    RESTORE_MESSAGES = 4,
    RESTORE_ICLOUD_LOCAL = 5,     // a downloaded iCloud backup on the computer
    RESTORE_ICLOUD_DOWNLOAD = 6   // an iCloud backup still to be downloaded
};
Q_DECLARE_METATYPE(RestoreType)

// Backup sizes in signals.
typedef quint64 int64U;

#endif // RESTORETYPE_H
