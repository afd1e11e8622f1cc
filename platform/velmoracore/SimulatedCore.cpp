/*
 * Plays a lab's devices, backups and accounts to the callers' callbacks as timed steps. LoadLab
 * builds the objects, and until it has run the plug, enumeration and sign-in calls find nothing to
 * offer. Those calls hand scripts to the worker, and an entry joins the list through Publish
 * before the event that concerns it is reported. m_mutex guards the list, the lookup tables and
 * the listener; it is released before a callback runs, because a callback may call GetEntryCount
 * or GetEntry, which lock it again. Cancel tokens let a newer request replace the pending steps of
 * an older one.
 */
#include "SimulatedCore.h"

#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectITunes.h"
#include "LabReader.h"
#include "SimulatedBackup.h"
#include "SimulatedDevice.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Largest number of backups published between two progress events: 7 restore backups arrive as 3,
// 3 and 1.
const int kEnumerationBurst = 3;
const int kAccountListBurst = 2;

} // namespace

// Lines logged by the core and by the devices, which share this worker, all leave through the
// logLine signal.
SimulatedCore::SimulatedCore(QObject* parent)
    : QObject(parent)
    , m_pWorker(std::make_unique<CoreWorker>([this](const QString& line) { emit logLine(line); }))
{
}

SimulatedCore::~SimulatedCore()
{
    // No job may call a callback or touch an entry once the core is going.
    m_pWorker->Shutdown();
}

bool SimulatedCore::LoadLab(const QString& labFile, QString* error)
{
    // Returns false itself, so a failing path can report, log and leave in a single return
    // statement.
    auto refuse = [this, error](const QString& message) {
        if (error)
            *error = message;
        Log(QStringLiteral("lab not loaded: ") + message);
        return false;
    };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bLoaded)
            return refuse(QStringLiteral("a lab is loaded already; a core takes one lab"));
    }
    LabReader reader;
    LabData lab;
    // m_bLoaded is still false here, so after an unreadable lab LoadLab can be called again with
    // another file.
    if (!reader.Read(labFile, &lab))
        return refuse(reader.Error());

    // Gives the restorers a way to turn an entry pointer into a backup without knowing the core.
    // It locks m_mutex, so it must not be called with that mutex held.
    auto resolver = [this](ICoreDataEntry* entry) { return ResolveBackup(entry); };
    std::vector<std::unique_ptr<SimulatedDevice>> devices;
    for (const LabDevice& device : qAsConst(lab.devices))
        devices.push_back(std::make_unique<SimulatedDevice>(device, lab.strLabDir, *m_pWorker, resolver));
    std::vector<std::unique_ptr<SimulatedBackup>> backups;
    QStringList missing;
    for (const LabBackup& backup : qAsConst(lab.backups)) {
        backups.push_back(std::make_unique<SimulatedBackup>(backup, *m_pWorker));
        // A missing folder does not refuse the lab: the backup is still created and offered, and
        // its name only goes to the log.
        if (!backup.strPath.isEmpty() && !QFileInfo(backup.strPath).isDir())
            missing << backup.strName;
    }
    std::vector<std::unique_ptr<Account>> accounts;
    for (const LabAccount& accountLab : qAsConst(lab.accounts)) {
        auto account = std::make_unique<Account>();
        account->strAppleId = accountLab.strAppleId;
        account->password = accountLab.password;
        account->nOutcome = accountLab.nOutcome;
        account->nSignInMs = accountLab.nSignInMs;
        for (const LabBackup& backup : accountLab.backups)
            account->backups.push_back(std::make_unique<SimulatedBackup>(backup, *m_pWorker));
        accounts.push_back(std::move(account));
    }

    {
        // Everything was built into locals first, so the lock covers only the moves and the
        // filling of the lookup table, and a refused lab changes no member.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nEnumerationMs = lab.nEnumerationMs;
        m_devices = std::move(devices);
        m_backups = std::move(backups);
        m_accounts = std::move(accounts);
        // The key is the backup's address as an ICoreDataEntry, the value its concrete type, which
        // spares ResolveBackup a cast. Account backups go into the same table, so both sorts can
        // be resolved.
        for (const auto& backup : m_backups)
            m_backupByEntry.emplace(backup.get(), backup.get());
        for (const auto& account : m_accounts) {
            for (const auto& backup : account->backups)
                m_backupByEntry.emplace(backup.get(), backup.get());
        }
        m_bLoaded = true;
    }
    // Devices plugged when the lab starts are in the list from the start.
    for (const auto& device : m_devices) {
        if (device->IsPlugged())
            Publish(device.get());
    }
    Log(QStringLiteral("lab %1 loaded: %2 devices, %3 backups, %4 iCloud accounts")
            .arg(labFile).arg(m_devices.size()).arg(m_backups.size()).arg(m_accounts.size()));
    if (!missing.isEmpty())
        Log(QStringLiteral("backup folders missing for: ") + missing.join(QStringLiteral(", ")));
    // A listener registered before the lab hears about its devices now.
    AnnouncePluggedDevices();
    return true;
}

void SimulatedCore::SetPace(double factor)
{
    m_pWorker->SetPace(factor);
}

QList<SimulatedCore::DeviceInfo> SimulatedCore::Devices() const
{
    QList<DeviceInfo> list;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Lists the unplugged devices too, including those that have never been published as entries.
    for (const auto& device : m_devices)
        list.append(DeviceInfo{device->GetSerialNumber(), device->GetName(), device->IsPlugged(), device->IsTrusted()});
    return list;
}

void SimulatedCore::PlugDevice(const QString& serial)
{
    SimulatedDevice* device = FindDevice(serial);
    if (!device) {
        Log(QStringLiteral("no lab device %1 to plug").arg(serial));
        return;
    }
    // Plugging a plugged device changes nothing, so a connection in progress is not started over.
    if (device->IsPlugged())
        return;
    device->SetPlugged(true);
    device->SetConnected(false);
    // Published before Connect queues its first event, so a listener told of ConnectBegin already
    // finds the entry. On a second plugging Publish leaves the list as it is.
    Publish(device);
    Log(QStringLiteral("device %1 plugged").arg(serial));
    Connect(device, true);
}

void SimulatedCore::UnplugDevice(const QString& serial)
{
    SimulatedDevice* device = FindDevice(serial);
    if (!device || !device->IsPlugged())
        return;
    // Renewed first, so pending connection steps are cancelled before the state changes. The
    // Disconnected event runs under the new token; plugging the device again renews it once more
    // and cancels that event if it is still waiting.
    const CancelToken token = device->RenewConnectionToken();
    device->SetPlugged(false);
    Log(QStringLiteral("device %1 unplugged").arg(serial));
    m_pWorker->Post(0, [this, serial] { NotifyDevice(DeviceEvent::Disconnected, serial); }, token);
}

void SimulatedCore::SetDeviceTrusted(const QString& serial, bool trusted)
{
    SimulatedDevice* device = FindDevice(serial);
    if (!device || device->IsTrusted() == trusted)
        return;
    device->SetTrusted(trusted);
    Log(QStringLiteral("device %1 %2 the computer").arg(serial, trusted ? QStringLiteral("trusts") : QStringLiteral("no longer trusts")));
    // Trust changed on an unplugged device is only stored; the next connection reads it.
    if (!device->IsPlugged())
        return;
    if (trusted) {
        // The device is plugged already, so the connection resumes without another ConnectBegin.
        Connect(device, false);
        return;
    }
    const CancelToken token = device->RenewConnectionToken();
    device->SetConnected(false);
    m_pWorker->Post(0, [this, serial] { NotifyDevice(DeviceEvent::NotTrusted, serial); }, token);
}

void SimulatedCore::Connect(SimulatedDevice* device, bool announceBegin)
{
    const CancelToken token = device->RenewConnectionToken();
    const QString serial = device->GetSerialNumber();
    CoreScript script;
    if (announceBegin)
        script.Then(0, [this, serial] { NotifyDevice(DeviceEvent::ConnectBegin, serial); });
    // Plug and trust are read when the step runs, not when it is queued, because both can change
    // during the delay. An untrusted device ends here with NotTrusted and is not marked connected.
    script.Then(device->ConnectMs(), [this, device, serial] {
        if (!device->IsPlugged())
            return;
        if (!device->IsTrusted()) {
            NotifyDevice(DeviceEvent::NotTrusted, serial);
            return;
        }
        device->SetConnected(true);
        NotifyDevice(DeviceEvent::Connected, serial);
    });
    m_pWorker->Run(script, token);
}

bool SimulatedCore::WaitIdle(int msecs)
{
    return m_pWorker->WaitIdle(msecs);
}

// The new listener replaces the earlier one and is not owned, so it has to outlive the events sent
// to it. Passing null stops the events, while the device steps go on being logged.
void SimulatedCore::RegisterDeviceListener(ICallBackConnectIPhone* pCallBack)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pDeviceListener = pCallBack;
    }
    Log(QStringLiteral("device listener registered"));
    AnnouncePluggedDevices();
}

void SimulatedCore::AnnouncePluggedDevices()
{
    // Pointers are collected under the lock and used after it; they stay valid because the devices
    // are not removed while the core lives.
    std::vector<SimulatedDevice*> plugged;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pDeviceListener)
            return;
        for (const auto& device : m_devices) {
            if (device->IsPlugged())
                plugged.push_back(device.get());
        }
    }
    for (SimulatedDevice* device : plugged) {
        const QString serial = device->GetSerialNumber();
        CoreScript script;
        script.Then(0, [this, serial] { NotifyDevice(DeviceEvent::ConnectBegin, serial); });
        // These steps carry an empty token, so unplugging does not cancel them; the plugged check
        // keeps a device that has left meanwhile from being reported as present.
        script.Then(0, [this, device, serial] {
            if (device->IsPlugged())
                NotifyDevice(device->IsTrusted() ? DeviceEvent::Connected : DeviceEvent::NotTrusted, serial);
        });
        m_pWorker->Run(script, CancelToken());
    }
}

void SimulatedCore::EnumRestoreBackups(ICallBackConnectITunes* pCallBack)
{
    // A second enumeration cancels what is left of the first, whose callback then gets no
    // Complete. Entries already published stay in the list.
    const CancelToken token = Renew(&m_enumerationToken);
    std::vector<SimulatedBackup*> backups;
    int stepMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& backup : m_backups)
            backups.push_back(backup.get());
        // Rounds up, then shares the total time among the bursts plus the opening and closing
        // steps. With 7 backups and 1000 ms there are 3 bursts and 5 steps of 200 ms; with no
        // backups, 2 steps of 500 ms.
        const int bursts = static_cast<int>((backups.size() + kEnumerationBurst - 1) / kEnumerationBurst);
        stepMs = m_nEnumerationMs / (bursts + 2);
    }
    auto report = [pCallBack](int eType, quint64 nValue) {
        if (pCallBack)
            pCallBack->CallBackConnectITunes(eType, nValue);
    };

    CoreScript script;
    script.Then(stepMs, [this, report] {
        Log(QStringLiteral("enumeration of restore sources started"));
        report(BackupListEvent::Restarted, GetEntryCount());
    });
    for (size_t first = 0; first < backups.size(); first += kEnumerationBurst) {
        // The end is clamped to the list: for 7 backups the last burst starts at 6 and stops at 7
        // instead of 9. The burst is copied into its step, since the local list is gone when the
        // step runs.
        const std::vector<SimulatedBackup*> burst(backups.begin() + static_cast<std::ptrdiff_t>(first),
                                                  backups.begin() + static_cast<std::ptrdiff_t>(std::min(first + kEnumerationBurst, backups.size())));
        script.Then(stepMs, [this, burst, report] {
            for (SimulatedBackup* backup : burst) {
                // Publish returns false for a backup found by an earlier enumeration, so only new
                // ones are logged, though More is reported for each burst either way.
                if (Publish(backup))
                    Log(QStringLiteral("backup found: \"%1\" (type %2)").arg(backup->GetName()).arg(backup->GetBackupType()));
            }
            report(BackupListEvent::More, GetEntryCount());
        });
    }
    script.Then(stepMs, [this, report, token] {
        // Marks the token as spent before Complete is reported; this is the last step, so nothing
        // of the run remains to cancel.
        token->store(true);
        Log(QStringLiteral("enumeration of restore sources complete: %1 entries").arg(GetEntryCount()));
        report(BackupListEvent::Complete, GetEntryCount());
    });
    m_pWorker->Run(script, token);
}

void SimulatedCore::LoginICloud(ICallBackConnectICloud* pCallBack, QString strAppleId, QString strPassword)
{
    // Sign-in has its own token, so it replaces an earlier sign-in without disturbing an
    // enumeration.
    const CancelToken token = Renew(&m_signInToken);
    Account* account = nullptr;
    // The password is compared here, on the caller's thread, and goes no further.
    const int code = SignInCode(strAppleId, strPassword, &account);
    strPassword.clear();
    const QString appleId = strAppleId.trimmed();
    auto report = [pCallBack](int eType, quint64 nValue) {
        if (pCallBack)
            pCallBack->CallBackConnectICloud(eType, nValue);
    };
    // An unknown Apple ID has no account to take a delay from and uses 1500 ms. A known one uses
    // its own delay even when the password is wrong.
    const int signInMs = account ? account->nSignInMs : 1500;
    Log(QStringLiteral("iCloud sign-in requested for %1").arg(appleId));

    CoreScript script;
    script.Then(signInMs, [this, appleId, code, report, account] {
        Log(QStringLiteral("iCloud sign-in for %1: event %2").arg(appleId).arg(code));
        // The lock ends with this block, before report runs. SetOffered is called while it is
        // held, so it must not call back into the core.
        if (code == ICloudEvent::SignedIn) {
            // Only the signed-in account's backups are offered as kind 4.
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& other : m_accounts) {
                for (const auto& backup : other->backups)
                    backup->SetOffered(other.get() == account);
            }
        }
        report(code, 0);
    });
    // Any other outcome ends after the single event above, with nothing listed.
    if (code == ICloudEvent::SignedIn && account) {
        std::vector<SimulatedBackup*> backups;
        for (const auto& backup : account->backups)
            backups.push_back(backup.get());
        // Each burst and the closing step wait a third of the sign-in time. With 1500 ms and 5
        // backups, three ListMore steps and one ListComplete get 500 ms each.
        const int stepMs = signInMs / 3;
        for (size_t first = 0; first < backups.size(); first += kAccountListBurst) {
            const std::vector<SimulatedBackup*> burst(backups.begin() + static_cast<std::ptrdiff_t>(first),
                                                      backups.begin() + static_cast<std::ptrdiff_t>(std::min(first + kAccountListBurst, backups.size())));
            script.Then(stepMs, [this, burst, report] {
                for (SimulatedBackup* backup : burst)
                    Publish(backup);
                report(ICloudEvent::ListMore, GetEntryCount());
            });
        }
        script.Then(stepMs, [this, appleId, report, count = backups.size()] {
            Log(QStringLiteral("iCloud backups of %1 listed: %2").arg(appleId).arg(count));
            report(ICloudEvent::ListComplete, GetEntryCount());
        });
    }
    m_pWorker->Run(script, token);
}

quint64 SimulatedCore::GetEntryCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

ICoreDataEntry* SimulatedCore::GetEntry(quint64 nIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An index past the end gives null. Entries are only appended, so an index once valid keeps
    // naming the same entry.
    return nIndex < m_entries.size() ? m_entries[static_cast<size_t>(nIndex)] : nullptr;
}

void SimulatedCore::Log(const QString& line)
{
    m_pWorker->Log(line);
}

SimulatedDevice* SimulatedCore::FindDevice(const QString& serial) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& device : m_devices) {
        if (device->GetSerialNumber() == serial)
            return device.get();
    }
    return nullptr;
}

bool SimulatedCore::Publish(SimulatedEntry* entry)
{
    // The entry is fully built before it gets here, and count and list
    // change together under the lock, so a reader never sees it half made.
    std::lock_guard<std::mutex> lock(m_mutex);
    // The set turns a repeated publish into a no-op, which keeps an entry from appearing twice
    // after replugging, a new enumeration or another sign-in.
    if (!m_published.insert(entry).second)
        return false;
    m_entries.push_back(entry);
    return true;
}

SimulatedBackup* SimulatedCore::ResolveBackup(ICoreDataEntry* entry) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The pointer is only looked up by address, not dereferenced, so an unknown one gives null. So
    // does a backup that has not been published yet.
    const auto found = m_backupByEntry.find(entry);
    if (found == m_backupByEntry.end() || !m_published.count(found->second))
        return nullptr;
    return found->second;
}

void SimulatedCore::NotifyDevice(int eType, const QString& serial)
{
    ICallBackConnectIPhone* listener = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied under the lock and called outside it, so the listener can call back into the core
        // without deadlock.
        listener = m_pDeviceListener;
    }
    Log(QStringLiteral("device %1: event %2").arg(serial).arg(eType));
    if (listener)
        listener->CallBackConnectIPhone(eType, 0);
}

// The first account whose ID matches, ignoring case and outer spaces, decides. A lab outcome of
// NetworkError or WrongPassword wins before the password is looked at; otherwise a set password
// must match, and then the lab outcome is returned. The account is handed back even on failure,
// because the caller needs its delay; with no match it is left untouched.
int SimulatedCore::SignInCode(const QString& appleId, const QString& password, Account** account) const
{
    const QString id = appleId.trimmed();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& candidate : m_accounts) {
        if (candidate->strAppleId.compare(id, Qt::CaseInsensitive) != 0)
            continue;
        *account = candidate.get();
        if (candidate->nOutcome == ICloudEvent::NetworkError || candidate->nOutcome == ICloudEvent::WrongPassword)
            return candidate->nOutcome;
        if (candidate->password.IsSet() && !candidate->password.Matches(password))
            return ICloudEvent::WrongPassword;
        return candidate->nOutcome;
    }
    return ICloudEvent::WrongPassword;
}

CancelToken SimulatedCore::Renew(CancelToken* slot)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Empty on the first call. Later, the old token is set so that steps still holding it are
    // cancelled, and the slot gets a fresh one.
    if (*slot)
        (*slot)->store(true);
    *slot = NewCancelToken();
    return *slot;
}
