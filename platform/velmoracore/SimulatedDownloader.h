#ifndef SIMULATEDDOWNLOADER_H
#define SIMULATEDDOWNLOADER_H

#include "SimulatedTransfer.h"

// Downloads the chosen data types of an iCloud backup: event 25 with the
// total byte count, 26 with each further amount, 27 when the backup is on
// the computer. A stopped download sends no 27 and leaves nothing ready.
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
