#ifndef SIMULATEDSCANNER_H
#define SIMULATEDSCANNER_H

#include "CoreRun.h"
#include "CoreWorker.h"
#include "contract/ICoreDataScanner.h"


class SimulatedBackup;

// Scans what the last extraction or download of its backup made ready: for
// each category it publishes the entry in the scan result, then sends 41
// with the category's SE_ApplicationType; 42 ends the scan. A new Start
// empties the result and begins again.
class SimulatedScanner : public ICoreDataScanner
{
public:
    SimulatedScanner(SimulatedBackup& backup, CoreWorker& worker);
    virtual ~SimulatedScanner();

    SimulatedScanner(const SimulatedScanner&) = delete;
    SimulatedScanner& operator=(const SimulatedScanner&) = delete;

    void Start(ICallBackScan* pCallBack) override;

private:
    SimulatedBackup& m_backup;
    CoreWorker& m_worker;
    CoreRun m_run;
};

#endif // SIMULATEDSCANNER_H
