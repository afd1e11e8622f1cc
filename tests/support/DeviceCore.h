#ifndef DEVICECORE_H
#define DEVICECORE_H

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "FakeCore.h"
#include "ICoreDataPasswordSetter.h"
#include "ICoreDataRestorer.h"

class QWidget;

// A device whose iTunes backups are encrypted with a password; handing it
// the right one turns encryption off, as the core does. It keeps what it
// was handed so a test can tell where a typed password went.
// A restorer that takes every restore and reports nothing, so the
// progress page stays as a test left it.
class QuietRestorer final : public ICoreDataRestorer
{
public:
    virtual ~QuietRestorer() = default;
    void SetType(int) override {}
    void Restore(ICoreDataEntry*, ICallBackRestore*) override {}
    void Stop() override {}
};

class LockedDevice : public FakeEntry, public ICoreDataPasswordSetter
{
public:
    QString password;
    bool hasSetter = true;
    QStringList received;
    QuietRestorer restorer;

    void* GetExtractor() override;
    ICoreDataRestorer* GetRestorer() override { return &restorer; }
    void SetPassword(QString strPassword) override;
};

// A core whose entries a test builds and changes at will (a lost device
// keeps its entry with state 1, as with the real core), read
// synchronously on the test's thread. Device events go to the listener the
// module registered, from the calling thread.
class DeviceCore : public ICoreDataManager
{
public:
    virtual ~DeviceCore() = default;

    // A usable device (kind 1, state 0).
    LockedDevice* addDevice(const QString& name, const QString& version, quint64 freeCapacity = 0);
    // A local iTunes backup (kind 2, type 0) or own backup of that type.
    FakeEntry* addBackup(const QString& version, int backupType = 0);

    // Sends a device event (a DeviceEvent).
    void deviceEvent(int eType);

    void RegisterDeviceListener(ICallBackConnectIPhone* pCallBack) override { m_pListener = pCallBack; }
    void EnumRestoreBackups(ICallBackConnectITunes*) override {}
    void LoginICloud(ICallBackConnectICloud*, QString, QString) override {}
    quint64 GetEntryCount() override { return m_entries.size(); }
    ICoreDataEntry* GetEntry(quint64 nIndex) override;

private:
    std::vector<std::unique_ptr<FakeEntry>> m_entries;
    ICallBackConnectIPhone* m_pListener = nullptr;
};

// Runs action with the next modal widget once it is up (from the event
// loop of its modal run), by zero timers: no real-time wait.
void OnNextModal(const std::function<void(QWidget*)>& action);

#endif // DEVICECORE_H
