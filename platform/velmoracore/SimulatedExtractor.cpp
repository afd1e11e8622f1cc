/*
 * Supplies the figures of a simulated extraction to SimulatedTransfer: a total of 100 split into 4
 * chunks, so 25 hundredths a chunk, over the duration set in the backup's lab settings.
 */
#include "SimulatedExtractor.h"

#include "SimulatedBackup.h"

SimulatedExtractor::SimulatedExtractor(SimulatedBackup& backup, CoreWorker& worker)
    : SimulatedTransfer(backup, worker)
{
}

SimulatedExtractor::~SimulatedExtractor() = default;

QString SimulatedExtractor::Activity() const
{
    return QStringLiteral("extraction");
}

quint64 SimulatedExtractor::TotalAmount() const
{
    return 100;
}

int SimulatedExtractor::DurationMs() const
{
    return Backup().Lab().nExtractMs;
}

int SimulatedExtractor::Chunks() const
{
    return 4;
}
