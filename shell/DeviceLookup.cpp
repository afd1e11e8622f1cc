#include "DeviceLookup.h"

#include <algorithm>

#include "ByteSizeText.h"
#include "OneLineText.h"
#include "RestoreUnderWay.h"
#include "SalvoFrame.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataManager.h"

namespace {

// The device texts translate in this class's context.
const char kTrContext[] = "DeviceLookup";

// A device the module can restore to.
bool IsUsableDevice(ICoreDataEntry* entry)
{
    return entry != nullptr && entry->GetKind() == EntryKind::Device && entry->GetState() == EntryState::Usable;
}

} // namespace

DeviceLookup::DeviceLookup(const SalvoFrame& frame, const RestoreUnderWay& underWay)
    : DeviceLookup(frame.Core(), underWay.devices.pCurrentDevice)
{
}

QVector<ICoreDataEntry*> DeviceLookup::DeviceEntries() const
{
    QVector<ICoreDataEntry*> devices;
    ICoreDataManager* core = m_pCore;
    if (core == nullptr)
        return devices;
    for (quint64 i = 0; i < core->GetEntryCount(); ++i) {
        ICoreDataEntry* entry = core->GetEntry(i);
        if (entry != nullptr && entry->GetKind() == EntryKind::Device)
            devices.append(entry);
    }
    return devices;
}

// The walk stops at the current device, so entries after it do not count. With X usable and then
// the current Y usable the answer is true; with X unusable it is false.
bool DeviceLookup::IsDeviceConnected() const
{
    if (m_pCurrent == nullptr)
        return false;
    for (ICoreDataEntry* entry : DeviceEntries()) {
        // An unusable device before the current one makes the answer false.
        if (entry->GetState() != EntryState::Usable)
            return false;
        if (entry == m_pCurrent)
            return true;
    }
    return false;
}

// Counts usable devices only, and gives 0 without a current device even if some are listed.
int DeviceLookup::GetConnectedDeviceCount() const
{
    if (m_pCurrent == nullptr)
        return 0;
    const QVector<ICoreDataEntry*> devices = DeviceEntries();
    return int(std::count_if(devices.cbegin(), devices.cend(), IsUsableDevice));
}

bool DeviceLookup::IsDeviceBackupEncrypted() const
{
    ICoreDataEntry* device = UsableCurrentDevice();
    return device != nullptr && device->IsEncrypted();
}

ICoreDataEntry* DeviceLookup::UsableCurrentDevice() const
{
    // Compares addresses only, so a pointer the core no longer lists is rejected before it is
    // dereferenced.
    if (m_pCurrent == nullptr || !DeviceEntries().contains(m_pCurrent))
        return nullptr;
    return IsUsableDevice(m_pCurrent) ? m_pCurrent : nullptr;
}

bool DeviceLookup::IsIOS10OrLater() const
{
    ICoreDataEntry* device = UsableCurrentDevice();
    if (device == nullptr)
        return false;
    const QVector<int> numbers = VersionNumbers(device->GetVersion());
    // "10.3.1" gives 10 and passes; "9.3.5" gives 9 and does not.
    return !numbers.isEmpty() && numbers.first() > 9;
}

void DeviceLookup::GetDeviceInformation(QString& connectText, QString& availableText) const
{
    if (m_pCurrent == nullptr)
        return;
    connectText = OneLineText::Safe(m_pCurrent->GetName()) + ConnectedTail();
    availableText = ByteSizeText::Text(m_pCurrent->GetFreeCapacity(), kTrContext);
}

QString DeviceLookup::ConnectedTail()
{
    return tr(" has been connected.");
}

QVector<int> DeviceLookup::VersionNumbers(const QString& version)
{
    QVector<int> numbers;
    // Empty parts are kept so later numbers hold their place: "15..2" reads 15, 0, 2.
    for (const QString& part : version.split(QLatin1Char('.'), Qt::KeepEmptyParts))
        numbers.append(part.toInt(nullptr, 10));
    return numbers;
}

// Compares number by number, not as text, so 15.10 is newer than 15.9. Equal versions give false.
bool DeviceLookup::IsBackupNewerThanDevice(QString backupVersion, QString deviceVersion)
{
    QVector<int> backup = VersionNumbers(backupVersion);
    QVector<int> device = VersionNumbers(deviceVersion);
    const int length = qMax(backup.size(), device.size());
    // The shorter version is filled with zeros, which makes 15.1 equal to 15.1.0.
    backup.resize(length);
    device.resize(length);
    for (int i = 0; i < length; ++i) {
        if (backup[i] != device[i])
            return backup[i] > device[i];
    }
    return false;
}
