#ifndef SIMULATEDTRANSFER_H
#define SIMULATEDTRANSFER_H

#include "CoreRun.h"
#include "CoreWorker.h"
#include "contract/ICoreDataExtractor.h"

#include <QSet>

class SimulatedBackup;

// What the extractor of a local backup and the downloader of an iCloud
// backup share: data types gathered with AddAppType and taken by the next
// Start, one run at a time (a new Start or Stop drops the steps left), and
// the event protocol 25 (total), 26 (each further amount), 27 (done).
class SimulatedTransfer : public ICoreDataExtractor
{
public:
    SimulatedTransfer(SimulatedBackup& backup, CoreWorker& worker);
    virtual ~SimulatedTransfer();

    SimulatedTransfer(const SimulatedTransfer&) = delete;
    SimulatedTransfer& operator=(const SimulatedTransfer&) = delete;

    void AddAppType(int eAppType) override;
    void Start(ICallBackBackup* pCallBack, QString strReserved) override;
    void Stop() override;

protected:
    // The run's name for the log ("extraction", "download").
    virtual QString Activity() const = 0;
    // Called on the calling thread when a run starts.
    virtual void Begin(const QSet<int>& types);
    // Total amount reported by BackupEvent::Started and split over the Progress events.
    virtual quint64 TotalAmount() const = 0;
    virtual int DurationMs() const = 0;
    virtual int Chunks() const = 0;

    SimulatedBackup& Backup();
    const SimulatedBackup& Backup() const;

private:
    SimulatedBackup& m_backup;
    CoreWorker& m_worker;
    CoreRun m_run;
};

#endif // SIMULATEDTRANSFER_H
