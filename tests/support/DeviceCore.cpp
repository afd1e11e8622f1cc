/*
 * Implements a core for tests that run on one thread, so nothing here locks. addDevice and
 * addBackup return raw pointers to entries that m_entries owns, and deviceEvent calls the
 * registered listener directly. OnNextModal must be called before the dialog opens, since the
 * modal run blocks the caller.
 */
#include "DeviceCore.h"

#include <QApplication>
#include <QTimer>

#include "ICallBackConnectIPhone.h"

void* LockedDevice::GetExtractor()
{
    // The cast comes before the conversion to void* because this base may lie at another address
    // than the object itself; a caller that casts the pointer back to the setter needs exactly
    // that address.
    return hasSetter ? static_cast<ICoreDataPasswordSetter*>(this) : nullptr;
}

void LockedDevice::SetPassword(QString strPassword)
{
    // Wrong passwords are kept too, and a wrong one after the right one does not turn encryption
    // on again.
    received << strPassword;
    if (strPassword == password)
        encrypted = false;
}

LockedDevice* DeviceCore::addDevice(const QString& name, const QString& version, quint64 freeCapacity)
{
    auto device = std::make_unique<LockedDevice>();
    device->kind = EntryKind::Device;
    device->state = EntryState::Usable;
    device->name = name;
    device->version = version;
    device->productType = QStringLiteral("iPhone10,1");
    device->serial = QStringLiteral("SN-") + name;
    device->freeCapacity = freeCapacity;
    // Taken before the move, which leaves device empty. The pointer stays valid when the vector
    // grows, because only the owning pointers move.
    LockedDevice* raw = device.get();
    m_entries.push_back(std::move(device));
    return raw;
}

FakeEntry* DeviceCore::addBackup(const QString& version, int backupType)
{
    auto backup = std::make_unique<FakeEntry>();
    backup->kind = EntryKind::LocalBackup;
    backup->backupType = backupType;
    backup->version = version;
    backup->name = QStringLiteral("Backup ") + version;
    FakeEntry* raw = backup.get();
    m_entries.push_back(std::move(backup));
    return raw;
}

void DeviceCore::deviceEvent(int eType)
{
    if (m_pListener != nullptr)
        m_pListener->CallBackConnectIPhone(eType, 0);
}

ICoreDataEntry* DeviceCore::GetEntry(quint64 nIndex)
{
    return nIndex < m_entries.size() ? m_entries[nIndex].get() : nullptr;
}

void OnNextModal(const std::function<void(QWidget*)>& action)
{
    // The action is captured by value, as the caller's reference may be gone when the timer fires.
    // With no modal widget up yet, the call schedules itself again on each pass of the event loop.
    QTimer::singleShot(0, [action] {
        if (QWidget* modal = QApplication::activeModalWidget())
            action(modal);
        else
            OnNextModal(action);
    });
}
