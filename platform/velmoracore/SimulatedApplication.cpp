/*
 * Supplies the records of one data category, making them in blocks of 256 when first asked for,
 * while Viber calls are made at once in the constructor. GetRecord goes through Record, which
 * fills the block under m_mutex and returns a pointer the application still owns. CheckedCount and
 * ResetForScan take the same lock and treat blocks not yet made as fully ticked.
 */
#include "SimulatedApplication.h"

#include "SimulatedRecordData.h"

#include <algorithm>

namespace {

const int kViber = 7;
// Records made together on first reading.
const quint64 kBlockSize = 256;

} // namespace

SimulatedApplication::SimulatedApplication(int nType, quint64 nRecordCount, quint64 nCallCount, quint64 nSeed,
                                           const QString& strBackupFolder, const QJsonArray& samples)
    : m_nType(nType)
    , m_nRecordCount(std::max<quint64>(nRecordCount, static_cast<quint64>(samples.size())))
    , m_factory(nType, nSeed, strBackupFolder, samples)
{
    // Rounds up so a partly filled last block gets a slot: 300 records need (300 + 255) / 256 = 2,
    // and 0 records need none.
    m_blocks.resize(static_cast<size_t>((m_nRecordCount + kBlockSize - 1) / kBlockSize));
    if (nType != kViber)
        return;
    static const char* const types[] = {"Incoming", "Outgoing", "Missed"};
    m_calls.resize(static_cast<size_t>(nCallCount));
    // Every field follows from the index alone, so the calls are the same in each run. Index 1
    // gives "2025-02-02", "Outgoing" and "01:17"; days stop at 28 so the date exists in every
    // month.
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

IDataRecord* SimulatedApplication::GetRecord(qint64 nIndex)
{
    if (nIndex < 0)
        return nullptr;
    SimulatedRecordData* record = Record(static_cast<quint64>(nIndex));
    return record ? record->Record() : nullptr;
}

int SimulatedApplication::GetType()
{
    return m_nType;
}

std::vector<SViberCallRecord>* SimulatedApplication::GetViberCalls()
{
    return m_nType == kViber ? &m_calls : nullptr;
}

SimulatedRecordData* SimulatedApplication::Record(quint64 nIndex)
{
    if (nIndex >= m_nRecordCount)
        return nullptr;
    // The GUI and the chat search thread may read at once.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::unique_ptr<Block>& block = m_blocks[static_cast<size_t>(nIndex / kBlockSize)];
    if (!block) {
        block = std::make_unique<Block>();
        // Index 300 falls in block 1, which starts at 256; with 400 records it ends at 400, and
        // the record sits in slot 300 % 256 = 44.
        const quint64 first = nIndex / kBlockSize * kBlockSize;
        const quint64 last = std::min(first + kBlockSize, m_nRecordCount);
        block->reserve(static_cast<size_t>(last - first));
        for (quint64 i = first; i < last; ++i)
            block->push_back(m_factory.Make(i));
    }
    // A block is not changed once filled and holds its records by pointer, so the result stays
    // valid after the lock is released.
    return (*block)[static_cast<size_t>(nIndex % kBlockSize)].get();
}

quint64 SimulatedApplication::CheckedCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    quint64 checked = 0;
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        // Counts an unread block without making it. The last one may be short: of 300 records,
        // block 1 adds 44.
        if (!m_blocks[b]) {
            const quint64 first = b * kBlockSize;
            checked += std::min(kBlockSize, m_nRecordCount - first);
            continue;
        }
        for (const auto& record : *m_blocks[b])
            checked += record->Checked() ? 1 : 0;
    }
    return checked;
}

void SimulatedApplication::ResetForScan()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Unread blocks need no reset, since their records already count as ticked.
    for (const auto& block : m_blocks) {
        if (!block)
            continue;
        for (const auto& record : *block)
            record->ResetForScan();
    }
    for (SViberCallRecord& call : m_calls) {
        call.m_bChecked = true;
        call.m_pItemWidget = nullptr;
    }
}
