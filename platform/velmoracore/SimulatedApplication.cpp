#include "SimulatedApplication.h"

SimulatedApplication::SimulatedApplication(int nType, quint64 nRecordCount)
    : m_nType(nType)
    , m_nRecordCount(nRecordCount)
{
}

SimulatedApplication::~SimulatedApplication() = default;

quint64 SimulatedApplication::GetRecordCount()
{
    return m_nRecordCount;
}

IDataRecord* SimulatedApplication::GetRecord(qint64 /*nIndex*/)
{
    return nullptr;
}

int SimulatedApplication::GetType()
{
    return m_nType;
}

std::vector<SViberCallRecord>* SimulatedApplication::GetViberCalls()
{
    return nullptr;
}
