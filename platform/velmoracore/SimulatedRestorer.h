#ifndef SIMULATEDRESTORER_H
#define SIMULATEDRESTORER_H

#include "CoreRun.h"
#include "CoreWorker.h"
#include "contract/ICoreDataRestorer.h"

#include <QSet>
#include <QVector>

#include <functional>

class SimulatedBackup;
class SimulatedDevice;

// Restores a backup onto its device. Events: 71 with the progress of each
// stage (a restore of chosen types runs three stages of 0-99, a full restore
// one pass), 74 with 0 and 100 around the copy phase, then 72 on success or
// the lab's failure code. A restore that succeeds writes a manifest of what
// it restored under the device's lab folder.
class SimulatedRestorer : public ICoreDataRestorer
{
public:
    using BackupResolver = std::function<SimulatedBackup*(ICoreDataEntry*)>;

    SimulatedRestorer(SimulatedDevice& device, CoreWorker& worker, BackupResolver resolver);
    virtual ~SimulatedRestorer();

    SimulatedRestorer(const SimulatedRestorer&) = delete;
    SimulatedRestorer& operator=(const SimulatedRestorer&) = delete;

    void SetType(int eAppType) override;
    void Restore(ICoreDataEntry* pBackup, ICallBackRestore* pCallBack) override;
    void Stop() override;

private:
    // Writes <folder>/<time stamp>/manifest.json; false when it cannot.
    bool WriteManifest(SimulatedBackup& backup, const QVector<int>& types) const;

    SimulatedDevice& m_device;
    CoreWorker& m_worker;
    BackupResolver m_resolver;
    CoreRun m_run;
};

#endif // SIMULATEDRESTORER_H
