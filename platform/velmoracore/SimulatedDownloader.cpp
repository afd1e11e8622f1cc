/*
 * Supplies a transfer with the size, duration and step count of an iCloud backup's download.
 */
#include "SimulatedDownloader.h"

#include "SimulatedBackup.h"

SimulatedDownloader::SimulatedDownloader(SimulatedBackup& backup, CoreWorker& worker)
    : SimulatedTransfer(backup, worker)
{
}

SimulatedDownloader::~SimulatedDownloader() = default;

QString SimulatedDownloader::Activity() const
{
    return QStringLiteral("download");
}

// The requested types are ignored: everything prepared earlier is dropped, not just those types.
void SimulatedDownloader::Begin(const QSet<int>& /*types*/)
{
    Backup().ClearPrepared();
}

quint64 SimulatedDownloader::TotalAmount() const
{
    return Backup().Lab().nSize;
}

int SimulatedDownloader::DurationMs() const
{
    return Backup().Lab().nDownloadMs;
}

int SimulatedDownloader::Chunks() const
{
    return 20;
}
