#include "SimulatedApplication.h"

namespace {

const int kViber = 7;

} // namespace

SimulatedApplication::SimulatedApplication(int nType, quint64 nRecordCount, quint64 nCallCount)
    : m_nType(nType)
    , m_nRecordCount(nRecordCount)
{
    if (nType != kViber)
        return;
    static const char* const types[] = {"Incoming", "Outgoing", "Missed"};
    m_calls.resize(static_cast<size_t>(nCallCount));
    for (size_t i = 0; i < m_calls.size(); ++i) {
        SViberCallRecord& call = m_calls[i];
        call.m_strName = QStringLiteral("Viber contact %1").arg(i + 1);
        call.m_strPhoneNumber = QStringLiteral("+46 70 %1").arg(1000000 + i * 7919 % 9000000);
        call.m_strDate = QStringLiteral("2025-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        call.m_strType = QLatin1String(types[i % 3]);
        call.m_strTime = QStringLiteral("%1:%2").arg(i % 60, 2, 10, QLatin1Char('0')).arg((i * 17) % 60, 2, 10, QLatin1Char('0'));
        call.m_bChecked = true;
    }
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
    return m_nType == kViber ? &m_calls : nullptr;
}
