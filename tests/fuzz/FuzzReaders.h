#pragma once

#include "CDeviceTypeTable.h"
#include "CSettingConfig.h"

#include <QByteArray>
#include <QStringList>

// One input through a reader, as the fuzzers and the corpus replay test run
// it (header-only, so the replay test needs no build rule of its own).
namespace FuzzReaders {

inline void Settings(const QByteArray& input)
{
    CSettingConfig config(QStringLiteral("/nonexistent-salvo-fuzz-home"));
    config.LoadData(input);
    // What the store's reader does with the values.
    const QStringList folders = config.StoredValue(QStringLiteral("backup_path")).toStringList();
    if (!folders.isEmpty())
        Q_UNUSED(folders.last().size());
}

inline void DeviceTypeTable(const QByteArray& input)
{
    for (const char* productType : {"iPhone9,1", "iPad7,1", "a", ""})
        CDeviceTypeTable::LookUpXml(input, QString::fromLatin1(productType));
}

} // namespace FuzzReaders
