#ifndef SIMULATEDDOWNLOADER_H
#define SIMULATEDDOWNLOADER_H

#include "SimulatedTransfer.h"

// Downloads the chosen data types of an iCloud backup: BackupEvent::Started
// with the total byte count, Progress with each further amount, Finished when
// the backup is on the computer. A stopped download sends no Finished and
// leaves nothing ready.
class SimulatedDownloader : public SimulatedTransfer
{
public:
    SimulatedDownloader(SimulatedBackup& backup, CoreWorker& worker);
    virtual ~SimulatedDownloader();

protected:
    QString Activity() const override;
    void Begin(const QSet<int>& types) override;
    quint64 TotalAmount() const override;
    int DurationMs() const override;
    int Chunks() const override;
};

#endif // SIMULATEDDOWNLOADER_H
