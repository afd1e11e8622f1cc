#ifndef SIMULATEDAPPLICATION_H
#define SIMULATEDAPPLICATION_H

#include "IDataApplication.h"
#include "SViberCallRecord.h"

// The records of one data category of a simulated backup. It reports the
// lab's record count; record objects come with the viewers, so GetRecord
// answers null for now. A Viber entry carries its call history.
class SimulatedApplication : public IDataApplication
{
public:
    SimulatedApplication(int nType, quint64 nRecordCount, quint64 nCallCount = 0);
    virtual ~SimulatedApplication();

    quint64 GetRecordCount() override;
    IDataRecord* GetRecord(qint64 nIndex) override;
    int GetType() override;
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    // The Viber entry's calls; null for every other type.
    std::vector<SViberCallRecord>* GetViberCalls() override;

private:
    const int m_nType;
    const quint64 m_nRecordCount;
    std::vector<SViberCallRecord> m_calls;
};

#endif // SIMULATEDAPPLICATION_H
