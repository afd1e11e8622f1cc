#ifndef SIMULATEDEXTRACTOR_H
#define SIMULATEDEXTRACTOR_H

#include "SimulatedTransfer.h"

// Extracts the chosen data types of a backup on the computer: progress in
// hundredths (25 with 100, then 26 with each part), 27 at the end.
class SimulatedExtractor : public SimulatedTransfer
{
public:
    SimulatedExtractor(SimulatedBackup& backup, CoreWorker& worker);
    virtual ~SimulatedExtractor();

protected:
    QString Activity() const override;
    quint64 TotalAmount() const override;
    int DurationMs() const override;
    int Chunks() const override;
};

#endif // SIMULATEDEXTRACTOR_H
