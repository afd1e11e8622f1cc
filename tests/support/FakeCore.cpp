/*
 * Keeps a list of entries and a record of what was asked of the core, behind one mutex shared by
 * the test and its worker threads. Registering, enumerating and signing in each raise a counter
 * and store the callback object, which a test can fetch and call itself. Callbacks are sent with
 * the mutex released, because a listener may call straight back into the core. The mutex covers
 * the list, not the fields of an entry, which tests write directly.
 */
#include "FakeCore.h"

#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackConnectIPhone.h"
#include "LockedDevice.h"

#include <thread>

FakeEntry* FakeCore::addEntry(int kind, const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each entry has its own heap allocation and is not removed while the core lives, so the
    // returned pointer outlasts later additions.
    m_entries.push_back(std::make_unique<FakeEntry>());
    m_entries.back()->kind = kind;
    m_entries.back()->name = name;
    return m_entries.back().get();
}

void FakeCore::addMissingEntry()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The empty slot still counts: after one real entry and this one, GetEntryCount gives 2 and
    // GetEntry(1) gives null.
    m_entries.push_back(nullptr);
}

LockedDevice* FakeCore::addDevice(const QString& name, const QString& version, quint64 freeCapacity)
{
    auto device = std::make_unique<LockedDevice>();
    device->kind = EntryKind::Device;
    device->state = EntryState::Usable;
    device->name = name;
    device->version = version;
    device->productType = QStringLiteral("iPhone10,1");
    device->serial = QStringLiteral("SN-") + name;
    device->freeCapacity = freeCapacity;
    // Listed only once its fields are filled, so a reader on another thread does not meet a
    // half-built device. adoptEntry takes the mutex itself, so it must not be held here.
    return adoptEntry(std::move(device));
}

FakeEntry* FakeCore::addBackup(const QString& version, int backupType)
{
    FakeEntry* backup = addEntry(EntryKind::LocalBackup, QStringLiteral("Backup ") + version);
    backup->backupType = backupType;
    backup->version = version;
    return backup;
}

void FakeCore::deviceEvent(int eType)
{
    // deviceListener copies the pointer under the lock and releases it before the call, so the
    // listener can read entries from inside its callback. With no listener the event is dropped.
    if (ICallBackConnectIPhone* listener = deviceListener())
        listener->CallBackConnectIPhone(eType, 0);
}

int FakeCore::deviceListenerRegistrations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listenerRegistrations;
}

ICallBackConnectIPhone* FakeCore::deviceListener() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pListener;
}

int FakeCore::enumerations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_enumerations;
}

ICallBackConnectITunes* FakeCore::enumerationCallBack() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pEnumeration;
}

void FakeCore::runOnWorker(const std::function<void()>& job)
{
    // The join means the job has ended on return, so it may capture the caller's locals by
    // reference. It must not wait for the calling thread, which is blocked here, and an exception
    // leaving it would end the program.
    std::thread worker(job);
    worker.join();
}

void FakeCore::RegisterDeviceListener(ICallBackConnectIPhone* pCallBack)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clearing the listener with null counts as well: one registration followed by a null one
    // gives 2.
    ++m_listenerRegistrations;
    m_pListener = pCallBack;
}

void FakeCore::EnumRestoreBackups(ICallBackConnectITunes* pCallBack)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_enumerations;
    // Nothing is reported from here; the test answers through enumerationCallBack(), which returns
    // the latest object only.
    m_pEnumeration = pCallBack;
}

void FakeCore::LoginICloud(ICallBackConnectICloud* pCallBack, QString strAppleId, QString strPassword)
{
    int answer = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_signIns;
        m_pSignIn = pCallBack;
        m_strAppleId = strAppleId;
        // A copy of its own: nothing the module later does to its string reaches this one.
        m_strPassword = QString(strPassword.constData(), strPassword.size());
        // Copied out so that the callback below runs after the lock is released; it may then call
        // signIns() or GetEntry() without deadlock.
        answer = m_nSignInAnswer;
    }
    // With 0 the sign-in stays pending until the test answers through signInCallBack().
    if (answer != 0 && pCallBack != nullptr)
        pCallBack->CallBackConnectICloud(answer, 0);
}

int FakeCore::signIns() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_signIns;
}

ICallBackConnectICloud* FakeCore::signInCallBack() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSignIn;
}

QString FakeCore::signInAppleId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strAppleId;
}

QString FakeCore::signInPassword() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPassword;
}

void FakeCore::answerSignInWith(int eType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nSignInAnswer = eType;
}

quint64 FakeCore::GetEntryCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

ICoreDataEntry* FakeCore::GetEntry(quint64 nIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Null has two meanings here: an index at or past the count, or a slot made by
    // addMissingEntry.
    return nIndex < m_entries.size() ? m_entries[nIndex].get() : nullptr;
}
