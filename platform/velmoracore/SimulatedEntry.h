#ifndef SIMULATEDENTRY_H
#define SIMULATEDENTRY_H

#include "contract/ICoreDataEntry.h"

#include <QString>

#include <atomic>

// What every entry of the simulated core has: identity texts that never
// change once built (so the GUI may read them from any thread) and a kind.
// Devices and backups add their own state and objects.
class SimulatedEntry : public ICoreDataEntry
{
public:
    struct Identity
    {
        int nKind = 0;
        int nBackupType = -1;
        QString strName;
        QString strProductType;
        QString strVersion;
        QString strDate;
        QString strSerial;
        QString strPath;
        quint64 nSize = 0;
    };

    explicit SimulatedEntry(const Identity& identity);
    virtual ~SimulatedEntry();

    SimulatedEntry(const SimulatedEntry&) = delete;
    SimulatedEntry& operator=(const SimulatedEntry&) = delete;

    int GetKind() override;
    int GetState() override;
    int GetBackupType() override;
    const QString& GetPath() override;
    const QString& GetSerialNumber() override;
    const QString& GetName() override;
    const QString& GetVersion() override;
    const QString& GetDate() override;
    bool IsEncrypted() override;
    const QString& GetProductType() override;
    quint64 GetSize() override;
    quint64 GetTotalCapacity() override;
    quint64 GetFreeCapacity() override;
    IDataScanResult* GetScanResult() override;
    ICoreDataScanner* GetScanner() override;
    void* GetExtractor() override;
    ICoreDataRestorer* GetRestorer() override;

protected:
    void SetKind(int nKind);

private:
    std::atomic<int> m_nKind;
    const Identity m_identity;
};

#endif // SIMULATEDENTRY_H
