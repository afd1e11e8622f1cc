#include "RecordRowBinding.h"

#include <algorithm>
#include <utility>

void RecordRowBinding::BindAll(int nCount)
{
    m_bAll = true;
    m_nAll = std::max(nCount, 0);
    m_records.clear();
    m_records.shrink_to_fit();
}

void RecordRowBinding::Bind(std::vector<int> records)
{
    m_bAll = false;
    m_nAll = 0;
    m_records = std::move(records);
}

int RecordRowBinding::Rows() const
{
    return m_bAll ? m_nAll : int(m_records.size());
}

int RecordRowBinding::RecordAt(int nRow) const
{
    if (nRow < 0 || nRow >= Rows())
        return -1;
    return m_bAll ? nRow : m_records[size_t(nRow)];
}

int RecordRowBinding::RowOf(int nRecord) const
{
    const int nRow = RowFrom(nRecord);
    return nRecord >= 0 && RecordAt(nRow) == nRecord ? nRow : -1;
}

int RecordRowBinding::RowFrom(int nRecord) const
{
    if (m_bAll)
        return std::clamp(nRecord, 0, m_nAll);
    return int(std::lower_bound(m_records.begin(), m_records.end(), nRecord) - m_records.begin());
}
