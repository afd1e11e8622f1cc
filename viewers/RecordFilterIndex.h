#ifndef RECORDFILTERINDEX_H
#define RECORDFILTERINDEX_H

#include <QString>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// The texts a viewer's search looks in, case-folded once into one buffer:
// a keystroke is then one case-sensitive scan of that buffer instead of a
// case-insensitive contains over every text of every record. A row matches
// when QString::contains(filter, Qt::CaseInsensitive) holds for one of its
// texts (the same fold, code point by code point). Records do not change
// while a viewer shows them; a list of another length is folded again.
class RecordFilterIndex
{
public:
    using Add = std::function<void(const QString&)>;
    // Hands each text the row is searched by to add; false for a row that
    // is never shown (no record there, or a hidden one).
    using Texts = std::function<bool(int nRow, const Add& add)>;
    // The per-record test, for a filter the buffer cannot answer.
    using RecordTest = std::function<bool(int nRow, const QString& strFilter)>;

    // Shorter lists fold at their first keystroke in less time than the
    // eye notices.
    static constexpr int FOLD_AHEAD_MIN_ROWS = 20000;

    RecordFilterIndex(Texts texts, RecordTest matches);
    ~RecordFilterIndex();
    RecordFilterIndex(const RecordFilterIndex&) = delete;
    RecordFilterIndex& operator=(const RecordFilterIndex&) = delete;

    // A long list folds its first nCount rows on a thread of its own once
    // it opens, so that its first keystroke need not wait for it; texts
    // must then be safe to call from that thread.
    void FoldAhead(int nCount, int nMinRows = FOLD_AHEAD_MIN_ROWS);

    // The test by row of what the list shows for strFilter. An empty filter
    // folds nothing: it asks the records as rows are reached until the texts
    // are folded. Any other is matched once for all nCount rows from the
    // folded texts (waiting for a fold ahead), and asking again for the same
    // filter and count costs nothing.
    std::function<bool(int)> Matches(int nCount, const QString& strFilter);

private:
    struct Folded
    {
        // Every row's folded texts, each closed by a mark no folded text
        // holds unless it held it before.
        std::vector<char16_t> units;
        // Row n's texts start at rowStart[n]; one entry more than rows.
        std::vector<qint64> rowStart;
        std::vector<char> canShow;
        int nRows = -1;
    };

    static bool Fold(Folded& fold, int nCount, const Texts& texts, const std::atomic<bool>& stop);
    // Takes the fold ahead when it is done, or (bWait) once it is.
    void TakeFoldAhead(bool bWait);
    void StopFoldAhead();
    void Match(int nCount, const QString& strFilter);

    Texts m_texts;
    RecordTest m_matches;
    Folded m_fold;
    std::thread m_ahead;
    Folded m_aheadFold;
    std::atomic<bool> m_bAheadDone{false};
    std::atomic<bool> m_bStopAhead{false};
    std::vector<char> m_shown;
    QString m_strShown;
    int m_nShownCount = -1;
};

#endif // RECORDFILTERINDEX_H
