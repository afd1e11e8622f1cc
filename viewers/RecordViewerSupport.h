#ifndef RECORDVIEWERSUPPORT_H
#define RECORDVIEWERSUPPORT_H

#include <QString>
#include <QTableWidget>

#include "ViewerContract.h"

// What the notes, calendar and contacts viewers share beyond
// ViewerContract.h: reading their message entry, sending the selection
// report and the lazy walk that builds at most a page of row widgets per fill.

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

// Sends the selection report for nChecked of nTotal to hParent (wParam 0).
void SendSelectionReport(void* hParent, qint64 nTag, qint64 nChecked, qint64 nTotal);

// Counts the ticked records of the whole set and reports it. A null
// place in the core's list is no record and counts neither way.
template <typename RecordAt>
void ReportSelection(void* hParent, qint64 nTag, int nCount, RecordAt recordAt)
{
    qint64 nChecked = 0;
    qint64 nTotal = 0;
    for (int i = 0; i < nCount; ++i) {
        if (auto* record = recordAt(i)) {
            ++nTotal;
            nChecked += record->IsChecked() ? 1 : 0;
        }
    }
    SendSelectionReport(hParent, nTag, nChecked, nTotal);
}

// Ticks or unticks every record and the row it has.
template <typename Row, typename RecordAt>
void SetAllRecordsChecked(int nCount, RecordAt recordAt, bool bChecked)
{
    for (int i = 0; i < nCount; ++i) {
        auto* record = recordAt(i);
        if (!record)
            continue;
        record->SetChecked(bChecked);
        if (Row* row = static_cast<Row*>(record->GetItemWidget()))
            row->SetChecked(bChecked);
    }
}

// A row click: the highlight moves from row nCurrentRow to nRow, which
// becomes current. Returns the clicked record to show, or null when the row
// is outside the list or has no widget yet (nothing is to change then).
template <typename Row, typename RecordAt>
auto MoveRowHighlight(int nRow, int& nCurrentRow, int nCount, RecordAt recordAt) -> decltype(recordAt(0))
{
    if (nRow < 0 || nRow >= nCount)
        return nullptr;
    if (nCurrentRow >= 0 && nCurrentRow < nCount) {
        auto* current = recordAt(nCurrentRow);
        if (Row* old = current ? static_cast<Row*>(current->GetItemWidget()) : nullptr)
            old->SetHighlight(false);
    }
    auto* record = recordAt(nRow);
    if (!record)
        return nullptr;
    Row* row = static_cast<Row*>(record->GetItemWidget());
    if (!row)
        return nullptr;
    row->SetHighlight(true);
    nCurrentRow = nRow;
    return record;
}

// Up and Down: the list has moved its current row on the press already.
bool IsRowStepKey(const QKeyEvent* event);

// Text shortened on the right to width pixels in the application's font.
QString ElideDefault(const QString& text, int width);

// A tool tip that shows outside text as it stands, even when it looks like
// rich text.
QString PlainToolTip(const QString& text);

// The lazy walk over rows 0 .. count - 1 of list. itemAt(row) is read once
// per visited row; an item without its row widget (hasRow false) gets one
// from makeRow(item, row), at most a page of them per walk. Every visited
// row is shown or hidden by matches(item); the first match clicks itself
// while bClickFirst is set (clearing it). Returns whether any visited row
// matched.
template <typename ItemAt, typename HasRow, typename MakeRow, typename Matches, typename Click>
bool WalkRecordRows(QTableWidget* list, int count, bool& bClickFirst, int& nCreatedRows,
                    ItemAt itemAt, HasRow hasRow, MakeRow makeRow, Matches matches, Click click)
{
    int nCreatedNow = 0;
    bool bAnyMatch = false;
    for (int row = 0; row < count && nCreatedNow < MAX_ROWS_PER_FILL; ++row) {
        auto item = itemAt(row);
        if (!hasRow(item)) {
            makeRow(item, row);
            ++nCreatedNow;
            ++nCreatedRows;
        }
        const bool bMatch = matches(item);
        list->setRowHidden(row, !bMatch);
        if (!bMatch)
            continue;
        bAnyMatch = true;
        if (bClickFirst) {
            bClickFirst = false;
            click(row);
        }
    }
    return bAnyMatch;
}

// The walk over records: recordAt(row) gives the record; one without a
// cached row widget gets one from makeRow(record, row), and matches(record)
// decides its row. A place the core left empty has nothing to show or tick:
// its row is hidden and gets no widget.
template <typename RecordAt, typename MakeRow, typename Matches, typename Click>
bool FillRecordRows(QTableWidget* list, int count, bool& bClickFirst, int& nCreatedRows,
                    RecordAt recordAt, MakeRow makeRow, Matches matches, Click click)
{
    return WalkRecordRows(
        list, count, bClickFirst, nCreatedRows, recordAt,
        [](auto* record) { return !record || record->GetItemWidget(); }, makeRow,
        [&matches](auto* record) { return record && matches(record); }, click);
}

#endif // RECORDVIEWERSUPPORT_H
