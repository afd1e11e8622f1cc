#ifndef RECORDVIEWERSUPPORT_H
#define RECORDVIEWERSUPPORT_H

#include <QString>
#include <QTableWidget>

#include "ViewerContract.h"

// What the notes, calendar and contacts viewers share beyond
// ViewerContract.h: reading their message entry, sending the selection
// report and the lazy walk that builds at most a page of row widgets per fill.

enum class ViewerCommand { None, Show, Hide, SelectAll, SelectNone };

// Select commands count only with lParam LPARAM_SELECT_COMMAND when
// bCommandOnly is set; any message above MSG_SELECT_NONE is ignored.
ViewerCommand DecodeViewerMessage(quint64 nMessage, quint64 lParam, bool bCommandOnly);

// Sends the selection report for nChecked of nTotal to hParent (wParam 0).
void SendSelectionReport(void* hParent, qint64 nTag, qint64 nChecked, qint64 nTotal);

// Text shortened on the right to width pixels in the application's font.
QString ElideDefault(const QString& text, int width);

// A tool tip that shows outside text as it stands, even when it looks like
// rich text.
QString PlainToolTip(const QString& text);

// The lazy fill over rows 0 .. count - 1 of list. recordAt(row) gives the
// record; a record without a cached row widget gets one from makeRow(record,
// row). Every visited row is shown or hidden by matches(record); the first
// match clicks itself while bClickFirst is set (clearing it). Returns whether
// any visited row matched.
template <typename RecordAt, typename MakeRow, typename Matches, typename Click>
bool FillRecordRows(QTableWidget* list, int count, bool& bClickFirst, int& nCreatedRows,
                    RecordAt recordAt, MakeRow makeRow, Matches matches, Click click)
{
    int nCreatedNow = 0;
    bool bAnyMatch = false;
    for (int row = 0; row < count; ++row) {
        if (nCreatedNow >= MAX_ROWS_PER_FILL)
            break;
        auto* record = recordAt(row);
        if (!record->GetItemWidget()) {
            makeRow(record, row);
            ++nCreatedNow;
            ++nCreatedRows;
        }
        const bool bMatch = matches(record);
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

#endif // RECORDVIEWERSUPPORT_H
