#ifndef SIMULATEDAPPLICATION_H
#define SIMULATEDAPPLICATION_H

#include "contract/IDataApplication.h"
#include "contract/SViberCallRecord.h"
#include "SimulatedRecordFactory.h"

#include <QJsonArray>

#include <memory>
#include <mutex>
#include <vector>

class SimulatedRecordData;

// The records of one data category of a simulated backup. Records are made
// on first reading, a block at a time, and then kept as long as the entry
// (the backup) lives, so a pointer handed to the GUI stays valid after the
// scan result is cleared. A Viber entry also carries its call history.
class SimulatedApplication : public IDataApplication
{
public:
    SimulatedApplication(int nType, quint64 nRecordCount, quint64 nCallCount = 0, quint64 nSeed = 0,
                         const QString& strBackupFolder = QString(), const QJsonArray& samples = QJsonArray());
    virtual ~SimulatedApplication();

    quint64 GetRecordCount() override;
    // A record of the kind the type selects; null past the count.
    IDataRecord* GetRecord(qint64 nIndex) override;
    int GetType() override;
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    // The Viber entry's calls; null for every other type.
    std::vector<SViberCallRecord>* GetViberCalls() override;

    // The record at the index with its core-side state; null past the count.
    SimulatedRecordData* Record(quint64 nIndex);
    // Records ticked for the restore; records never read still count as ticked.
    quint64 CheckedCount();
    // Everything selected again and no row widget kept, as a new scan finds it.
    void ResetForScan();

private:
    using Block = std::vector<std::unique_ptr<SimulatedRecordData>>;

    const int m_nType;
    const quint64 m_nRecordCount;
    const SimulatedRecordFactory m_factory;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Block>> m_blocks;
    std::vector<SViberCallRecord> m_calls;
};

#endif // SIMULATEDAPPLICATION_H
