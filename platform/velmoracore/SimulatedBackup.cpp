/*
 * Builds one backup with its records, scanner and transfer from a LabBackup, and decides which
 * records a scan may see. The applications and media are made once in the constructor, and the
 * lookups return pointers that the backup still owns. An iCloud backup is available only between
 * SetPrepared and ClearPrepared, while a local one is available throughout. m_mutex guards the
 * prepared flag together with its set of types.
 */
#include "SimulatedBackup.h"

#include "SimulatedApplication.h"
#include "SimulatedDownloader.h"
#include "SimulatedExtractor.h"
#include "SimulatedMedia.h"
#include "SimulatedScanResult.h"
#include "SimulatedScanner.h"

#include <QHash>

SimulatedBackup::SimulatedBackup(const LabBackup& lab, CoreWorker& worker)
    : SimulatedEntry(MakeIdentity(lab))
    , m_lab(lab)
    , m_pScanResult(std::make_unique<SimulatedScanResult>())
    , m_pScanner(std::make_unique<SimulatedScanner>(*this, worker))
{
    // Each entry's records follow from the backup and the entry's place
    // among those of its type (a second WeChat account differs from the first).
    QHash<int, int> ordinals;
    for (const LabScanItem& item : lab.apps) {
        // A type not seen before starts at 0, so entries of types 1, 2, 1 get the ordinals 0, 0,
        // 1. Swapping two entries of one type in the lab therefore changes their records.
        const quint64 seed = RecordSeed(lab, item.nType, ordinals[item.nType]++);
        m_apps.push_back(std::make_unique<SimulatedApplication>(item.nType, item.nCount, item.nCalls, seed,
                                                                lab.strPath, item.samples));
    }
    for (const LabScanItem& item : lab.media)
        m_media.push_back(std::make_unique<SimulatedMedia>(item.nType, item.nCount));
    if (IsICloud())
        m_pTransfer = std::make_unique<SimulatedDownloader>(*this, worker);
    else
        m_pTransfer = std::make_unique<SimulatedExtractor>(*this, worker);
}

SimulatedBackup::~SimulatedBackup() = default;

quint64 SimulatedBackup::RecordSeed(const LabBackup& lab, int nType, int nOrdinal)
{
    // FNV-1a: the same in every run, unlike the seeded qHash of containers.
    quint64 hash = 1469598103934665603ULL;
    // The bars keep neighbouring parts apart: without them type 1 with ordinal 12 and type 11 with
    // ordinal 2 would both end in "112".
    const QByteArray key = (lab.strName + QLatin1Char('|') + lab.strDate + QLatin1Char('|') + lab.strSerial).toUtf8()
        + '|' + QByteArray::number(nType) + '|' + QByteArray::number(nOrdinal);
    for (char c : key) {
        // Where char is signed, a byte above 127 would be sign-extended and give another hash,
        // hence the cast. The multiplication is meant to wrap at 64 bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Runs before the base class is constructed, so it works from its argument alone and must touch no
// member.
SimulatedEntry::Identity SimulatedBackup::MakeIdentity(const LabBackup& lab)
{
    Identity identity;
    identity.nKind = lab.nKind;
    identity.nBackupType = lab.nBackupType;
    identity.strName = lab.strName;
    identity.strProductType = lab.strProductType;
    identity.strVersion = lab.strVersion;
    identity.strDate = lab.strDate;
    identity.strSerial = lab.strSerial;
    identity.strPath = lab.strPath;
    identity.nSize = lab.nSize;
    return identity;
}

bool SimulatedBackup::IsEncrypted()
{
    return m_lab.bEncrypted;
}

IDataScanResult* SimulatedBackup::GetScanResult()
{
    return m_pScanResult.get();
}

ICoreDataScanner* SimulatedBackup::GetScanner()
{
    return m_pScanner.get();
}

void* SimulatedBackup::GetExtractor()
{
    // The cast fixes which base address goes into the void pointer, so the receiver must cast it
    // back to exactly ICoreDataExtractor.
    return static_cast<ICoreDataExtractor*>(m_pTransfer.get());
}

const LabBackup& SimulatedBackup::Lab() const
{
    return m_lab;
}

bool SimulatedBackup::IsICloud() const
{
    return m_lab.nKind == EntryKind::ICloudBackup;
}

SimulatedScanResult& SimulatedBackup::ScanResult()
{
    return *m_pScanResult;
}

// The kind in m_lab is not changed, so offering the entry again restores its own kind after it was
// set to 0.
void SimulatedBackup::SetOffered(bool bOffered)
{
    SetKind(bOffered ? m_lab.nKind : 0);
}

void SimulatedBackup::SetPrepared(const QSet<int>& types)
{
    // Flag and types change under one lock, so PreparedCovers cannot see a new flag with an old
    // set.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPrepared = true;
    m_preparedTypes = types;
}

void SimulatedBackup::ClearPrepared()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPrepared = false;
    m_preparedTypes.clear();
}

bool SimulatedBackup::IsAvailable() const
{
    if (!IsICloud())
        return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bPrepared;
}

bool SimulatedBackup::PreparedCovers(int nType) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With nothing prepared, a local backup covers every type and an iCloud backup none. Once
    // prepared, an empty set stands for all types.
    if (!m_bPrepared)
        return !IsICloud();
    return m_preparedTypes.isEmpty() || m_preparedTypes.contains(nType);
}

// PreparedCovers takes m_mutex for each entry, so this method must not hold it: a std::mutex
// locked twice by one thread can deadlock.
std::vector<SimulatedApplication*> SimulatedBackup::ScanApplications() const
{
    std::vector<SimulatedApplication*> found;
    for (const auto& app : m_apps) {
        if (PreparedCovers(app->GetType()))
            found.push_back(app.get());
    }
    return found;
}

std::vector<SimulatedMedia*> SimulatedBackup::ScanMedia() const
{
    std::vector<SimulatedMedia*> found;
    for (const auto& media : m_media) {
        if (PreparedCovers(media->GetType()))
            found.push_back(media.get());
    }
    return found;
}

// Selects by the given types alone, whatever has been prepared. An empty set selects everything,
// and the order of the lab is kept.
std::vector<SimulatedApplication*> SimulatedBackup::ApplicationsOf(const QSet<int>& types) const
{
    std::vector<SimulatedApplication*> found;
    for (const auto& app : m_apps) {
        if (types.isEmpty() || types.contains(app->GetType()))
            found.push_back(app.get());
    }
    return found;
}

std::vector<SimulatedMedia*> SimulatedBackup::MediaOf(const QSet<int>& types) const
{
    std::vector<SimulatedMedia*> found;
    for (const auto& media : m_media) {
        if (types.isEmpty() || types.contains(media->GetType()))
            found.push_back(media.get());
    }
    return found;
}
