#ifndef RECORDFILTERINDEX_H
#define RECORDFILTERINDEX_H

#include <QString>

#include <functional>
#include <vector>

// The texts a viewer's search looks in, case-folded once into one buffer:
// a keystroke is then one case-sensitive scan of that buffer instead of a
// case-insensitive contains over every text of every record. A row matches
// when QString::contains(filter, Qt::CaseInsensitive) holds for one of its
// texts (the same fold, code point by code point). Records do not change while a viewer shows them; a list of
// another length is folded again.
class RecordFilterIndex
{
public:
    using Add = std::function<void(const QString&)>;
    // Hands each text the row is searched by to add; false for a row that
    // is never shown (no record there, or a hidden one).
    using Texts = std::function<bool(int nRow, const Add& add)>;
    // The per-record test, for a filter the buffer cannot answer.
    using RecordTest = std::function<bool(int nRow, const QString& strFilter)>;

    RecordFilterIndex(Texts texts, RecordTest matches);

    // The test by row of what the list shows for strFilter. An empty filter
    // asks the records as rows are reached until a search has folded them
    // (nothing is folded for it); any other is matched once for all nCount
    // rows from the folded texts, and asking again for the same filter and
    // count costs nothing.
    std::function<bool(int)> Matches(int nCount, const QString& strFilter);

private:
    void Match(int nCount, const QString& strFilter);
    void Fold(int nCount);
    void AppendFolded(const QString& strText);

    Texts m_texts;
    RecordTest m_matches;
    // Every row's folded texts, each closed by a mark no folded text holds
    // unless it held it before.
    std::vector<char16_t> m_folded;
    // Row n's texts start at m_rowStart[n]; n+1 entries.
    std::vector<qint64> m_rowStart;
    std::vector<char> m_canShow;
    int m_nFolded = -1;
    std::vector<char> m_shown;
    QString m_strShown;
    int m_nShownCount = -1;
};

#endif // RECORDFILTERINDEX_H
