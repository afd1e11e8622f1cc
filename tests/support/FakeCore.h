#ifndef FAKECORE_H
#define FAKECORE_H

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataManager.h"

class LockedDevice;

// A device or backup of FakeCore; tests set its fields directly before the
// module reads them.
class FakeEntry : public ICoreDataEntry
{
public:
    virtual ~FakeEntry() = default;
    int kind = EntryKind::LocalBackup;
    int state = EntryState::Usable;
    int backupType = 0;
    QString path, serial, name, version, date, productType;
    bool encrypted = false;
    quint64 size = 0, totalCapacity = 0, freeCapacity = 0;

    int GetKind() override { return kind; }
    int GetState() override { return state; }
    int GetBackupType() override { return backupType; }
    const QString& GetPath() override { return path; }
    const QString& GetSerialNumber() override { return serial; }
    const QString& GetName() override { return name; }
    const QString& GetVersion() override { return version; }
    const QString& GetDate() override { return date; }
    bool IsEncrypted() override { return encrypted; }
    const QString& GetProductType() override { return productType; }
    quint64 GetSize() override { return size; }
    quint64 GetTotalCapacity() override { return totalCapacity; }
    quint64 GetFreeCapacity() override { return freeCapacity; }
    IDataScanResult* GetScanResult() override { return nullptr; }
    ICoreDataScanner* GetScanner() override { return nullptr; }
    void* GetExtractor() override { return nullptr; }
    ICoreDataRestorer* GetRestorer() override { return nullptr; }
};

// A deterministic core: it holds the entries a test adds, records what the
// module asks of it, and calls callbacks only when the test says so, on the
// test's thread or on a worker thread the test waits for. A test may change
// its entries at will (a lost device keeps its entry with state 1, as with
// the real core).
class FakeCore : public ICoreDataManager
{
public:
    virtual ~FakeCore() = default;
    FakeEntry* addEntry(int kind, const QString& name = QString());
    // Takes an entry of a derived fake (one with core objects of its own).
    template <class T>
    T* adoptEntry(std::unique_ptr<T> entry)
    {
        T* raw = entry.get();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(std::move(entry));
        return raw;
    }
    // An index below the count that answers null, as a core still filling it.
    void addMissingEntry();
    // A usable device with a password setter and a quiet restorer.
    LockedDevice* addDevice(const QString& name, const QString& version, quint64 freeCapacity = 0);
    // A local iTunes backup (type 0) or own backup of that type.
    FakeEntry* addBackup(const QString& version, int backupType = 0);
    // Sends a device event (a DeviceEvent) to the registered listener, from
    // the calling thread.
    void deviceEvent(int eType);

    int deviceListenerRegistrations() const;
    ICallBackConnectIPhone* deviceListener() const;
    int enumerations() const;
    ICallBackConnectITunes* enumerationCallBack() const;
    // The latest iCloud sign-in: how many there were, its callback object and
    // the credentials exactly as they arrived.
    int signIns() const;
    ICallBackConnectICloud* signInCallBack() const;
    QString signInAppleId() const;
    QString signInPassword() const;
    // Every later sign-in is answered with eType inside the call (0: no answer).
    void answerSignInWith(int eType);

    // Runs job on a new thread and waits for it to end.
    static void runOnWorker(const std::function<void()>& job);

    void RegisterDeviceListener(ICallBackConnectIPhone* pCallBack) override;
    void EnumRestoreBackups(ICallBackConnectITunes* pCallBack) override;
    void LoginICloud(ICallBackConnectICloud* pCallBack, QString strAppleId, QString strPassword) override;
    quint64 GetEntryCount() override;
    ICoreDataEntry* GetEntry(quint64 nIndex) override;

private:
    mutable std::mutex m_mutex;
    std::deque<std::unique_ptr<FakeEntry>> m_entries;
    int m_listenerRegistrations = 0;
    ICallBackConnectIPhone* m_pListener = nullptr;
    int m_enumerations = 0;
    ICallBackConnectITunes* m_pEnumeration = nullptr;
    int m_signIns = 0;
    ICallBackConnectICloud* m_pSignIn = nullptr;
    QString m_strAppleId;
    QString m_strPassword;
    int m_nSignInAnswer = 0;
};

#endif // FAKECORE_H
