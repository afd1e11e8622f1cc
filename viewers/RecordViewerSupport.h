#ifndef RECORDVIEWERSUPPORT_H
#define RECORDVIEWERSUPPORT_H

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <utility>

#include "RecordFilterIndex.h"
#include "RecordListRows.h"
#include "RecordTickTally.h"
#include "contract/IDataApplication.h"
#include "ViewerContract.h"

// What the notes, calendar, contacts and table viewers share beyond
// ViewerContract.h: reading their message entry, the selection report, the
// row click and their record rows for RecordListRows.

class QKeyEvent;

enum class ViewerCommand { None, Show, Hide, SelectAll, SelectNone };

// Select commands count only with lParam LPARAM_SELECT_COMMAND when
// bCommandOnly is set; any message above MSG_SELECT_NONE is ignored.
ViewerCommand DecodeViewerMessage(quint64 nMessage, quint64 lParam, bool bCommandOnly);

// The message entry: shows or hides viewer, or calls select(true / false).
template <typename Select>
void HandleViewerMessage(QWidget* viewer, quint64 nMessage, quint64 lParam, bool bCommandOnly, Select select)
{
    switch (DecodeViewerMessage(nMessage, lParam, bCommandOnly)) {
    case ViewerCommand::Show:
        viewer->show();
        break;
    case ViewerCommand::Hide:
        viewer->hide();
        break;
    case ViewerCommand::SelectAll:
        select(true);
        break;
    case ViewerCommand::SelectNone:
        select(false);
        break;
    case ViewerCommand::None:
        break;
    }
}

// Sends the selection report nMessage to hParent (wParam 0, lParam nTag).
void SendSelectionReport(void* hParent, qint64 nTag, quint64 nMessage);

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

// A row click: the highlight moves from record nCurrentRow to nRow, which
// becomes current. Returns the clicked record to show, or null when the
// record is outside the list or has no widget yet; nothing changes then.
template <typename Row, typename RecordAt>
auto MoveRowHighlight(int nRow, int& nCurrentRow, int nCount, RecordAt recordAt) -> decltype(recordAt(0))
{
    if (nRow < 0 || nRow >= nCount)
        return nullptr;
    auto* record = recordAt(nRow);
    Row* row = record ? static_cast<Row*>(record->GetItemWidget()) : nullptr;
    if (!row)
        return nullptr;
    if (nCurrentRow >= 0 && nCurrentRow < nCount) {
        auto* current = recordAt(nCurrentRow);
        if (Row* old = current ? static_cast<Row*>(current->GetItemWidget()) : nullptr)
            old->SetHighlight(false);
    }
    row->SetHighlight(true);
    nCurrentRow = nRow;
    return record;
}

// Up and Down: the list has moved its current row on the press already.
bool IsRowStepKey(const QKeyEvent* event);

// A row's picture (avatar, tick, type icon) at exactly size, from a cache
// shared by every row: a row bound again does not read its file again.
// Null when the file holds no picture (the row shows its fallback), and
// while one that costs more than a thumbnail to decode is on its way: it is
// decoded off the GUI thread and handed to arrived on receiver's thread,
// when it could be read and receiver asked for no other row picture since.
QPixmap RowPicture(const QString& path, const QSize& size, QObject* receiver,
                   const std::function<void(const QPixmap&)>& arrived);
// A skin picture smoothly scaled to exactly size, from the same cache.
QPixmap ScaledSkinPicture(const QString& path, const QSize& size);

// Text shortened on the right to width pixels in the application's font.
QString ElideDefault(const QString& text, int width);

// A tool tip that shows outside text as it stands, even when it looks like
// rich text.
QString PlainToolTip(const QString& text);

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

// The same list's records for RecordTickTally.
template <typename RecordAt>
RecordTickTally::Records TalliedRecords(std::function<int()> count, RecordAt recordAt)
{
    RecordTickTally::Records records;
    records.count = std::move(count);
    records.isPlace = [recordAt](int nRecord) { return recordAt(nRecord) != nullptr; };
    records.checked = [recordAt](int nRecord) { return recordAt(nRecord)->IsChecked(); };
    return records;
}

// A search keystroke: once filter has the records shown for strFilter, the
// list's rows are bound to them and bound() walks the list.
inline void RequestSearch(RecordFilterIndex& filter, RecordListRows& rows, int nCount, const QString& strFilter,
                          std::function<void()> bound)
{
    filter.Request(nCount, strFilter, [&rows, bound](RecordFilterIndex::Shown shown) {
        rows.Bind(std::move(shown));
        bound();
    });
}

// The searched texts of a row's record read straight from the core's set
// (*ppApp, which may be set after this is made): a fold ahead calls it
// from its own thread, so not through a viewer's cache of records. Hidden
// and missing records are never shown.
template <typename Record>
RecordFilterIndex::Texts CoreRecordTexts(IDataApplication* const* ppApp,
                                         void (*searchTexts)(Record*, const RecordFilterIndex::Add&))
{
    return [ppApp, searchTexts](int row, const RecordFilterIndex::Add& add) {
        auto* pRecord = static_cast<Record*>((*ppApp)->GetRecord(row));
        if (!pRecord || pRecord->IsHidden())
            return false;
        searchTexts(pRecord, add);
        return true;
    };
}

// Whether one of the texts searchTexts hands over for pRecord holds
// strFilter, in any case: the test a viewer's search makes per record.
template <typename Record>
bool SearchTextsContain(Record* pRecord, void (*searchTexts)(Record*, const RecordFilterIndex::Add&),
                        const QString& strFilter)
{
    bool bFound = false;
    searchTexts(pRecord, [&](const QString& strText) {
        bFound = bFound || strText.contains(strFilter, Qt::CaseInsensitive);
    });
    return bFound;
}

#endif // RECORDVIEWERSUPPORT_H
