/*
 * Holds one lab device's changing state beside its fixed lab data. The core moves the plugged,
 * trusted and connected flags, and GetState folds them into one value. The password setter and the
 * restorer are built on a reference to the device and live as long as it does. The flags are
 * atomics, while the mutex guards only the connection token.
 */
#include "SimulatedDevice.h"

#include "SimulatedPasswordSetter.h"
#include "SimulatedRestorer.h"

#include <QDir>

// A device plugged in the lab starts connected, with no connecting phase. The restore folder is
// built from GetPath, which works because the base class is initialized first.
SimulatedDevice::SimulatedDevice(const LabDevice& lab, const QString& labDir, CoreWorker& worker,
                                 BackupResolver resolver)
    : SimulatedEntry(MakeIdentity(lab, labDir))
    , m_lab(lab)
    , m_strRestoreFolder(QDir(GetPath()).filePath(QStringLiteral("restored")))
    , m_worker(worker)
    , m_bPlugged(lab.bPlugged)
    , m_bTrusted(lab.bTrusted)
    , m_bConnected(lab.bPlugged)
    , m_bEncrypted(lab.bBackupsEncrypted)
    , m_pPasswordSetter(std::make_unique<SimulatedPasswordSetter>(*this))
    , m_pRestorer(std::make_unique<SimulatedRestorer>(*this, worker, std::move(resolver)))
{
}

// Defined here because the header only forward-declares the two helpers, and unique_ptr needs
// their full types to delete them.
SimulatedDevice::~SimulatedDevice() = default;

SimulatedEntry::Identity SimulatedDevice::MakeIdentity(const LabDevice& lab, const QString& labDir)
{
    Identity identity;
    identity.nKind = EntryKind::Device;
    identity.strName = lab.strName;
    identity.strProductType = lab.strProductType;
    identity.strVersion = lab.strVersion;
    identity.strSerial = lab.strSerial;
    identity.strPath = QDir(labDir).filePath(QStringLiteral("devices/") + lab.strSerial);
    return identity;
}

// The order of the checks ranks the reasons: a plugged device that is neither trusted nor
// connected reads StateNotTrusted, not StateConnecting.
int SimulatedDevice::GetState()
{
    if (!m_bPlugged.load())
        return StateDisconnected;
    if (!m_bTrusted.load())
        return StateNotTrusted;
    if (!m_bConnected.load())
        return StateConnecting;
    return StateUsable;
}

bool SimulatedDevice::IsEncrypted()
{
    return m_bEncrypted.load();
}

quint64 SimulatedDevice::GetTotalCapacity()
{
    return m_lab.nTotalCapacity;
}

quint64 SimulatedDevice::GetFreeCapacity()
{
    return m_lab.nFreeCapacity;
}

void* SimulatedDevice::GetExtractor()
{
    // Cast to the interface before it becomes void*, so a caller must cast back to exactly
    // ICoreDataPasswordSetter*.
    return static_cast<ICoreDataPasswordSetter*>(m_pPasswordSetter.get());
}

ICoreDataRestorer* SimulatedDevice::GetRestorer()
{
    return m_pRestorer.get();
}

bool SimulatedDevice::IsPlugged() const
{
    return m_bPlugged.load();
}

bool SimulatedDevice::IsTrusted() const
{
    return m_bTrusted.load();
}

void SimulatedDevice::SetPlugged(bool bPlugged)
{
    m_bPlugged.store(bPlugged);
    // Unplugging ends the connection, but plugging does not make one; that takes SetConnected.
    if (!bPlugged)
        m_bConnected.store(false);
}

void SimulatedDevice::SetTrusted(bool bTrusted)
{
    m_bTrusted.store(bTrusted);
}

void SimulatedDevice::SetConnected(bool bConnected)
{
    m_bConnected.store(bConnected);
}

bool SimulatedDevice::TryBackupPassword(const QString& candidate)
{
    // Without encryption any candidate succeeds, which also holds for each call after the right
    // password was given.
    if (!m_bEncrypted.load()) {
        m_worker.Log(QStringLiteral("device %1: backups are not encrypted, no password needed").arg(GetSerialNumber()));
        return true;
    }
    const bool right = m_lab.backupPassword.Matches(candidate);
    if (right)
        m_bEncrypted.store(false);
    m_worker.Log(QStringLiteral("device %1: backup password %2").arg(GetSerialNumber(),
                 right ? QStringLiteral("accepted, encryption turned off") : QStringLiteral("refused")));
    return right;
}

const LabRestoreOutcome& SimulatedDevice::RestoreOutcome() const
{
    return m_lab.restore;
}

int SimulatedDevice::RestoreMs() const
{
    return m_lab.nRestoreMs;
}

int SimulatedDevice::ConnectMs() const
{
    return m_lab.nConnectMs;
}

const QString& SimulatedDevice::RestoreFolder() const
{
    return m_strRestoreFolder;
}

// The caller must queue its new steps under the returned token, or the next renewal cannot cancel
// them.
CancelToken SimulatedDevice::RenewConnectionToken()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_connectionToken)
        m_connectionToken->store(true);
    m_connectionToken = NewCancelToken();
    return m_connectionToken;
}
