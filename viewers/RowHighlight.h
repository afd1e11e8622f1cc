#ifndef ROWHIGHLIGHT_H
#define ROWHIGHLIGHT_H

class QKeyEvent;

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

#endif // ROWHIGHLIGHT_H
