#ifndef DEVICELOOKUP_H
#define DEVICELOOKUP_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

class ICoreDataEntry;
class ICoreDataManager;
class SalvoFrame;
struct RestoreUnderWay;

// What the core's device entries say of the current device: whether it is
// connected and usable, how many usable devices there are, and its texts.
// The window and every flow that asks of the device ask here.
class DeviceLookup
{
    Q_DECLARE_TR_FUNCTIONS(DeviceLookup)

public:
    DeviceLookup(ICoreDataManager* core, ICoreDataEntry* current) : m_pCore(core), m_pCurrent(current) {}
    // The frame's core and the current device of the restore under way.
    DeviceLookup(const SalvoFrame& frame, const RestoreUnderWay& underWay);

    // The core's device entries (kind 1), in list order.
    QVector<ICoreDataEntry*> DeviceEntries() const;
    bool IsDeviceConnected() const;
    int GetConnectedDeviceCount() const;
    bool IsDeviceBackupEncrypted() const;
    // The current device if the core lists it and it is usable; else null.
    ICoreDataEntry* UsableCurrentDevice() const;
    bool IsIOS10OrLater() const;
    void GetDeviceInformation(QString& connectText, QString& availableText) const;
    // What follows the device's name in its connection line.
    static QString ConnectedTail();

    // The numbers of a dotted version; a part that is empty or no number reads 0.
    static QVector<int> VersionNumbers(const QString& version);
    static bool IsBackupNewerThanDevice(QString backupVersion, QString deviceVersion);

private:
    ICoreDataManager* m_pCore;
    ICoreDataEntry* m_pCurrent;
};

#endif // DEVICELOOKUP_H
