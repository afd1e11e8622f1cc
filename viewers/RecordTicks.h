#ifndef RECORDTICKS_H
#define RECORDTICKS_H

#include <functional>
#include <utility>

#include "RecordListRows.h"
#include "RecordTickTally.h"
#include "ViewerMessages.h"

// Ticks or unticks every record in one pass; the tally and the rows that
// have a widget follow.
template <typename RecordAt>
void SetAllRecordsChecked(RecordListRows& rows, RecordTickTally& ticks, int nCount, RecordAt recordAt,
                          bool bChecked)
{
    for (int i = 0; i < nCount; ++i) {
        if (auto* record = recordAt(i))
            record->SetChecked(bChecked);
    }
    ticks.AllTicked(bChecked);
    rows.ShowAllTicks();
}

// A row tick: the record at nNumber takes bState and the tally's report
// goes to hParent. An index without a record changes nothing.
template <typename RecordAt>
void TickRecord(RecordTickTally& ticks, void* hParent, qint64 nTag, int nCount, int nNumber, bool bState,
                RecordAt recordAt)
{
    if (nNumber < 0 || nNumber >= nCount)
        return;
    auto* record = recordAt(nNumber);
    if (!record)
        return;
    const bool bBefore = record->IsChecked();
    record->SetChecked(bState);
    ticks.Ticked(bBefore, bState);
    SendSelectionReport(hParent, nTag, ticks.SelectionReport());
}

// The records of a list for RecordTickTally: recordAt(record) gives the
// record, null for a place the core left empty.
template <typename RecordAt>
RecordTickTally::Records TalliedRecords(std::function<int()> count, RecordAt recordAt)
{
    RecordTickTally::Records records;
    records.count = std::move(count);
    records.isPlace = [recordAt](int nRecord) { return recordAt(nRecord) != nullptr; };
    records.checked = [recordAt](int nRecord) { return recordAt(nRecord)->IsChecked(); };
    return records;
}

#endif // RECORDTICKS_H
