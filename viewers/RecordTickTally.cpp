#include "RecordTickTally.h"

#include <utility>

#include "contract/ModuleMessage.h"

RecordTickTally::RecordTickTally(Records records)
    : m_records(std::move(records))
{
}

void RecordTickTally::Count()
{
    const int nCount = m_records.count();
    m_nTotal = 0;
    m_nChecked = 0;
    for (int i = 0; i < nCount; ++i) {
        if (!m_records.isPlace(i))
            continue;
        ++m_nTotal;
        m_nChecked += m_records.checked(i) ? 1 : 0;
    }
    m_bCounted = true;
}

void RecordTickTally::Ticked(bool bBefore, bool bAfter)
{
    // Before the first report the records tell; they are counted then.
    if (m_bCounted && bBefore != bAfter)
        m_nChecked += bAfter ? 1 : -1;
}

void RecordTickTally::AllTicked(bool bChecked)
{
    if (m_bCounted)
        m_nChecked = bChecked ? m_nTotal : 0;
}

quint64 RecordTickTally::SelectionReport()
{
    if (!m_bCounted)
        Count();
    if (m_nChecked == m_nTotal)
        return MSG_SELECT_ALL;
    return m_nChecked == 0 ? MSG_SELECT_NONE : MSG_SELECT_PARTIAL;
}
