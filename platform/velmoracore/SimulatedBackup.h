#ifndef SIMULATEDBACKUP_H
#define SIMULATEDBACKUP_H

#include "LabData.h"
#include "SimulatedEntry.h"

#include <QSet>

#include <memory>
#include <mutex>
#include <vector>

class CoreWorker;
class SimulatedApplication;
class SimulatedMedia;
class SimulatedScanResult;
class SimulatedScanner;
class SimulatedTransfer;

// A lab backup: kind 2 or 3 on the computer, kind 4 in an iCloud account.
// It owns its scan data (built once from the lab), its scan result, its
// scanner and its extractor (an iCloud backup: its downloader).
class SimulatedBackup : public SimulatedEntry
{
public:
    SimulatedBackup(const LabBackup& lab, CoreWorker& worker);
    virtual ~SimulatedBackup();

    bool IsEncrypted() override;
    IDataScanResult* GetScanResult() override;
    ICoreDataScanner* GetScanner() override;
    // ICoreDataExtractor*: the extractor, or the downloader of an iCloud backup.
    void* GetExtractor() override;

    const LabBackup& Lab() const;
    bool IsICloud() const;
    SimulatedScanResult& ScanResult();

    // An iCloud backup of an account that is no longer signed in reads kind 0
    // (no longer offered); signing in again offers it once more as kind 4.
    void SetOffered(bool bOffered);

    // Records the data types an extraction or download made ready; an empty
    // set means everything.
    void SetPrepared(const QSet<int>& types);
    // An iCloud backup loses what it had downloaded when a new download starts.
    void ClearPrepared();
    // A local backup is always there; an iCloud one once it is downloaded.
    bool IsAvailable() const;

    // What a scan now finds: a local backup never extracted gives everything,
    // otherwise the prepared types (application entries of those types and
    // their attachment media).
    std::vector<SimulatedApplication*> ScanApplications() const;
    std::vector<SimulatedMedia*> ScanMedia() const;
    // Every scan entry of the given types (all when empty), for the restore record.
    std::vector<SimulatedApplication*> ApplicationsOf(const QSet<int>& types) const;
    std::vector<SimulatedMedia*> MediaOf(const QSet<int>& types) const;

private:
    static Identity MakeIdentity(const LabBackup& lab);
    static quint64 RecordSeed(const LabBackup& lab, int nType, int nOrdinal);
    bool PreparedCovers(int nType) const;

    const LabBackup m_lab;
    std::vector<std::unique_ptr<SimulatedApplication>> m_apps;
    std::vector<std::unique_ptr<SimulatedMedia>> m_media;
    std::unique_ptr<SimulatedScanResult> m_pScanResult;
    std::unique_ptr<SimulatedScanner> m_pScanner;
    std::unique_ptr<SimulatedTransfer> m_pTransfer;

    mutable std::mutex m_mutex;
    bool m_bPrepared = false;
    QSet<int> m_preparedTypes;
};

#endif // SIMULATEDBACKUP_H
