#ifndef FRAMEEVENTS_H
#define FRAMEEVENTS_H

#include <QObject>

// The core's events for the flows of one frame, one signal per handler of
// the callback objects. The callback link emits them on the frame's thread,
// after the core's call has returned; the flows connect to the ones they own.
class FrameEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // Device plug, unplug, connection start and trust (CCallBackListeniPhone).
    void deviceEvent(int eType, quint64 nValue);
    // Device information and state (CCallBackConnectState).
    void deviceStateEvent(int eState);
    // The enumeration of restore sources (CCallBackGetRestoreBackup).
    void restoreSourceEvent(int eType, quint64 nValue);
    // Extraction of a local backup, and download of an iCloud one (CCallBackBackupData).
    void extractionEvent(int eType, quint64 nValue, quint64 nValue2);
    void downloadEvent(int eType, quint64 nValue, quint64 nValue2);
    // Scan of a local backup, and of a downloaded iCloud one (CCallBackScanData).
    void scanEvent(int eType, quint64 nValue);
    void iCloudScanEvent(int eType, quint64 nValue);
    // iCloud sign-in and the account's backup list (CCallBackConnectiCloud).
    void iCloudEvent(int eType, quint64 nValue);
    // Restores to the device, of a local backup and of a downloaded iCloud
    // backup (CCallBackRestoreBackup).
    void deviceRestoreEvent(int eType, quint64 nProgress);
    void restoreEvent(int eType, quint64 nProgress);
    void iCloudRestoreEvent(int eType, quint64 nProgress);
};

#endif // FRAMEEVENTS_H
