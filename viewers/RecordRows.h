#ifndef RECORDROWS_H
#define RECORDROWS_H

#include <functional>
#include <utility>

#include "RecordFilterIndex.h"
#include "RecordListRows.h"

class QWidget;

// The rows of a list of records for RecordListRows: recordAt(record)
// gives the record (null for a place the core left empty, which gets no
// widget and stays hidden); makeRow(record, nRecord, nRow) builds a widget
// of class Row for it, places it in table row nRow and caches it;
// released(nRecord) runs when a row gives its widget back. Whether a record
// shows in the whole list is filter's to tell.
template <typename Row, typename RecordAt, typename MakeRow>
RecordListRows::Rows RecordRows(std::function<int()> count, RecordAt recordAt, MakeRow makeRow,
                                std::function<void(int)> released, const RecordFilterIndex& filter)
{
    RecordListRows::Rows rows;
    rows.count = std::move(count);
    rows.isPlace = [recordAt](int nRecord) { return recordAt(nRecord) != nullptr; };
    rows.widget = [recordAt](int nRecord) -> QWidget* {
        auto* record = recordAt(nRecord);
        return record ? static_cast<Row*>(record->GetItemWidget()) : nullptr;
    };
    rows.build = [recordAt, makeRow](int nRecord, int nRow) { makeRow(recordAt(nRecord), nRecord, nRow); };
    rows.forget = [recordAt, released](int nRecord, int) {
        if (released)
            released(nRecord);
        if (auto* record = recordAt(nRecord))
            record->SetItemWidget(nullptr);
    };
    rows.matches = [&filter](int nRecord) { return filter.CanShow(nRecord); };
    rows.showTick = [recordAt](int nRecord) {
        auto* record = recordAt(nRecord);
        static_cast<Row*>(record->GetItemWidget())->SetChecked(record->IsChecked());
    };
    return rows;
}

#endif // RECORDROWS_H
