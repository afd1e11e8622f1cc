#ifndef RECORDSEARCH_H
#define RECORDSEARCH_H

#include <QString>

#include <functional>
#include <utility>

#include "RecordFilterIndex.h"
#include "RecordListRows.h"
#include "contract/IDataApplication.h"

// A search keystroke: once filter has the records shown for strFilter, the
// list's rows are bound to them and walk() walks the list. The first match
// is clicked as the keystroke asked (bClickFirst), even when the rows' new
// length moved the scroll bar first.
inline void RequestSearch(RecordFilterIndex& filter, RecordListRows& rows, int nCount, const QString& strFilter,
                          bool& bClickFirst, std::function<void()> walk)
{
    bClickFirst = true;
    filter.Request(nCount, strFilter, [&rows, &bClickFirst, walk](RecordFilterIndex::Shown shown) {
        rows.Bind(std::move(shown));
        bClickFirst = true;
        walk();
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

// Whether pRecord shows for strFilter: never while hidden, always for an
// empty filter, else when one of the texts searchTexts hands over holds
// it, in any case. The test a viewer's search makes per record.
template <typename Record>
bool RecordShowsFor(Record* pRecord, void (*searchTexts)(Record*, const RecordFilterIndex::Add&),
                    const QString& strFilter)
{
    if (pRecord->IsHidden())
        return false;
    if (strFilter.isEmpty())
        return true;
    bool bFound = false;
    searchTexts(pRecord, [&](const QString& strText) {
        bFound = bFound || strText.contains(strFilter, Qt::CaseInsensitive);
    });
    return bFound;
}

#endif // RECORDSEARCH_H
