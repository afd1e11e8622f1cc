#ifndef SIMULATEDCORE_H
#define SIMULATEDCORE_H

#include "CoreWorker.h"
#include "contract/ICoreDataManager.h"
#include "SecretDigest.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class SimulatedBackup;
class SimulatedDevice;
class SimulatedEntry;

// Stand-in for the maker's device and backup manager, driven by a lab file
// (JSON) that describes devices, backups, scan data, restore outcomes and
// iCloud accounts. Everything it reports reaches the callbacks from its own
// worker thread. Entries are only ever appended and live as long as the core.
class SimulatedCore : public QObject, public ICoreDataManager
{
    Q_OBJECT

public:
    struct DeviceInfo
    {
        QString serial;
        QString name;
        bool plugged;
        bool trusted;
    };

    explicit SimulatedCore(QObject* parent = nullptr);
    ~SimulatedCore() override;

    // Loads a lab once; a bad lab leaves the core empty and says why.
    bool LoadLab(const QString& labFile, QString* error = nullptr);
    // 1.0 = paced for a person to watch; 0 = no delays (tests, tour).
    void SetPace(double factor);
    QList<DeviceInfo> Devices() const;
    void PlugDevice(const QString& serial);
    void UnplugDevice(const QString& serial);
    void SetDeviceTrusted(const QString& serial, bool trusted);
    // True once no worker job is pending (tests).
    bool WaitIdle(int msecs);

    void RegisterDeviceListener(ICallBackConnectIPhone* pCallBack) override;
    void EnumRestoreBackups(ICallBackConnectITunes* pCallBack) override;
    void LoginICloud(ICallBackConnectICloud* pCallBack, QString strAppleId, QString strPassword) override;
    quint64 GetEntryCount() override;
    ICoreDataEntry* GetEntry(quint64 nIndex) override;

signals:
    // What the core does, for the host's log. Never carries a password.
    void logLine(const QString& line);

private:
    struct Account
    {
        QString strAppleId;
        SecretDigest password;
        int nOutcome = 0;
        int nSignInMs = 0;
        std::vector<std::unique_ptr<SimulatedBackup>> backups;
    };

    void Log(const QString& line);
    SimulatedDevice* FindDevice(const QString& serial) const;
    // Appends the entry to the list unless it is there already; true if added.
    bool Publish(SimulatedEntry* entry);
    SimulatedBackup* ResolveBackup(ICoreDataEntry* entry) const;
    void NotifyDevice(int eType, const QString& serial);
    // Tells the listener, if there is one, about every device plugged now.
    void AnnouncePluggedDevices();
    // Connection steps of a plugged device: 20, then 10 or 95.
    void Connect(SimulatedDevice* device, bool announceBegin);
    // The sign-in event for these credentials; the password is only compared.
    int SignInCode(const QString& appleId, const QString& password, Account** account) const;
    CancelToken Renew(CancelToken* slot);

    // Declared first so it is destroyed last: every object below refers to it.
    std::unique_ptr<CoreWorker> m_pWorker;

    mutable std::mutex m_mutex;
    bool m_bLoaded = false;
    int m_nEnumerationMs = 0;
    std::vector<std::unique_ptr<SimulatedDevice>> m_devices;
    std::vector<std::unique_ptr<SimulatedBackup>> m_backups;
    std::vector<std::unique_ptr<Account>> m_accounts;
    std::unordered_map<const ICoreDataEntry*, SimulatedBackup*> m_backupByEntry;
    std::vector<SimulatedEntry*> m_entries;
    std::unordered_set<const SimulatedEntry*> m_published;
    ICallBackConnectIPhone* m_pDeviceListener = nullptr;
    CancelToken m_enumerationToken;
    CancelToken m_signInToken;
};

#endif // SIMULATEDCORE_H
