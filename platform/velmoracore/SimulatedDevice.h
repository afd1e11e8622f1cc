#ifndef SIMULATEDDEVICE_H
#define SIMULATEDDEVICE_H

#include "CoreWorker.h"
#include "LabData.h"
#include "SimulatedEntry.h"

#include <functional>
#include <memory>
#include <mutex>

class SimulatedBackup;
class SimulatedPasswordSetter;
class SimulatedRestorer;

// A lab device (entry kind 1). Its entry is published the first time it is
// plugged and kept from then on; plugging, trust and connection only move
// its state.
class SimulatedDevice : public SimulatedEntry
{
public:
    enum State
    {
        StateUsable = EntryState::Usable,
        StateDisconnected = 1,
        StateNotTrusted = 2,
        StateConnecting = 3
    };

    using BackupResolver = std::function<SimulatedBackup*(ICoreDataEntry*)>;

    SimulatedDevice(const LabDevice& lab, const QString& labDir, CoreWorker& worker, BackupResolver resolver);
    virtual ~SimulatedDevice();

    int GetState() override;
    bool IsEncrypted() override;
    quint64 GetTotalCapacity() override;
    quint64 GetFreeCapacity() override;
    // The device's ICoreDataPasswordSetter.
    void* GetExtractor() override;
    ICoreDataRestorer* GetRestorer() override;

    bool IsPlugged() const;
    bool IsTrusted() const;
    void SetPlugged(bool bPlugged);
    void SetTrusted(bool bTrusted);
    void SetConnected(bool bConnected);

    // Compares with the lab's backup password and forgets the candidate;
    // the right one turns backup encryption off.
    bool TryBackupPassword(const QString& candidate);

    const LabRestoreOutcome& RestoreOutcome() const;
    int RestoreMs() const;
    int ConnectMs() const;
    // <lab dir>/devices/<serial>/restored
    const QString& RestoreFolder() const;

    // Cancels the pending connection steps and returns a token for new ones.
    CancelToken RenewConnectionToken();

private:
    static Identity MakeIdentity(const LabDevice& lab, const QString& labDir);

    const LabDevice m_lab;
    const QString m_strRestoreFolder;
    CoreWorker& m_worker;
    std::atomic<bool> m_bPlugged;
    std::atomic<bool> m_bTrusted;
    std::atomic<bool> m_bConnected;
    std::atomic<bool> m_bEncrypted;
    std::mutex m_mutex;
    CancelToken m_connectionToken;
    std::unique_ptr<SimulatedPasswordSetter> m_pPasswordSetter;
    std::unique_ptr<SimulatedRestorer> m_pRestorer;
};

#endif // SIMULATEDDEVICE_H
