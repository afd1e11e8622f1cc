#include "RecordFilterIndex.h"

#include <QChar>

#include <algorithm>
#include <utility>

namespace {
// Closes each text, so that no match runs from one text into the next.
constexpr char16_t kTextEnd = 0xFFFF;

// The fold Qt's case-insensitive comparison applies: per code point,
// surrogate pairs as one.
template <typename Out>
void FoldInto(const QString& strText, Out out)
{
    const int nSize = strText.size();
    const QChar* p = strText.constData();
    for (int i = 0; i < nSize; ++i) {
        const ushort unit = p[i].unicode();
        if (unit < 0x80) {
            // Most record text is ASCII: its fold is the lower case.
            out(char16_t(unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < nSize && p[i + 1].isLowSurrogate()) {
            const uint folded = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, p[i + 1].unicode()));
            out(char16_t(QChar::highSurrogate(folded)));
            out(char16_t(QChar::lowSurrogate(folded)));
            ++i;
        } else {
            out(char16_t(QChar::toCaseFolded(unit)));
        }
    }
}
// The next place of needle in hay at or after from, or -1. Qt's search
// rehashes at every unit; this one skips ahead by the needle (Horspool, the
// skip table keyed by a unit's low byte).
qint64 Find(const std::vector<char16_t>& hay, const std::vector<char16_t>& needle, qint64 from)
{
    const qint64 n = qint64(hay.size());
    const qint64 m = qint64(needle.size());
    if (m == 1) {
        const auto it = std::find(hay.begin() + from, hay.end(), needle[0]);
        return it == hay.end() ? -1 : qint64(it - hay.begin());
    }
    qint64 skip[256];
    std::fill(std::begin(skip), std::end(skip), m);
    for (qint64 i = 0; i + 1 < m; ++i)
        skip[needle[size_t(i)] & 0xFF] = m - 1 - i;
    const char16_t last = needle[size_t(m - 1)];
    const char16_t* h = hay.data();
    const char16_t* w = needle.data();
    for (qint64 pos = from; pos + m <= n;) {
        const char16_t c = h[pos + m - 1];
        if (c == last && std::equal(w, w + m - 1, h + pos))
            return pos;
        pos += skip[c & 0xFF];
    }
    return -1;
}
} // namespace

RecordFilterIndex::RecordFilterIndex(Texts texts, RecordTest matches)
    : m_texts(std::move(texts))
    , m_matches(std::move(matches))
{
}

RecordFilterIndex::~RecordFilterIndex()
{
    StopFoldAhead();
}

bool RecordFilterIndex::Fold(Folded& fold, int nCount, const Texts& texts, const std::atomic<bool>& stop)
{
    std::vector<char16_t>& units = fold.units;
    units.clear();
    fold.rowStart.assign(size_t(nCount) + 1, 0);
    fold.canShow.assign(size_t(nCount), 0);
    const Add add = [&units](const QString& strText) {
        // A fold keeps the length: the room is known before.
        size_t nAt = units.size();
        units.resize(nAt + size_t(strText.size()) + 1);
        char16_t* pOut = units.data();
        FoldInto(strText, [pOut, &nAt](char16_t unit) { pOut[nAt++] = unit; });
        pOut[nAt] = kTextEnd;
    };
    for (int row = 0; row < nCount; ++row) {
        if ((row & 0xFFF) == 0 && stop.load(std::memory_order_relaxed))
            return false;
        fold.rowStart[size_t(row)] = qint64(units.size());
        fold.canShow[size_t(row)] = texts(row, add) ? 1 : 0;
    }
    fold.rowStart[size_t(nCount)] = qint64(units.size());
    units.shrink_to_fit();
    fold.nRows = nCount;
    return true;
}

void RecordFilterIndex::FoldAhead(int nCount, int nMinRows)
{
    if (nCount < qMax(nMinRows, 1) || m_ahead.joinable() || m_fold.nRows == nCount)
        return;
    m_bAheadDone = false;
    m_bStopAhead = false;
    m_ahead = std::thread([this, nCount] {
        if (Fold(m_aheadFold, nCount, m_texts, m_bStopAhead))
            m_bAheadDone = true;
    });
}

void RecordFilterIndex::TakeFoldAhead(bool bWait)
{
    if (!m_ahead.joinable() || (!bWait && !m_bAheadDone))
        return;
    m_ahead.join();
    if (m_bAheadDone)
        m_fold = std::move(m_aheadFold);
    m_aheadFold = Folded();
}

void RecordFilterIndex::StopFoldAhead()
{
    if (!m_ahead.joinable())
        return;
    m_bStopAhead = true;
    m_ahead.join();
    m_aheadFold = Folded();
}

std::function<bool(int)> RecordFilterIndex::Matches(int nCount, const QString& strFilter)
{
    // A scroll never waits for the fold; a search does.
    TakeFoldAhead(!strFilter.isEmpty());
    if (strFilter.isEmpty() && m_fold.nRows == nCount) {
        // Back to the whole list after a search: what can show is known.
        return [this](int nRow) {
            return nRow >= 0 && size_t(nRow) < m_fold.canShow.size() && m_fold.canShow[size_t(nRow)];
        };
    }
    if (strFilter.isEmpty()) {
        const RecordTest matches = m_matches;
        return [matches](int nRow) { return matches(nRow, QString()); };
    }
    if (nCount != m_nShownCount || strFilter != m_strShown)
        Match(nCount, strFilter);
    return [this](int nRow) { return nRow >= 0 && size_t(nRow) < m_shown.size() && m_shown[size_t(nRow)]; };
}

void RecordFilterIndex::Match(int nCount, const QString& strFilter)
{
    m_nShownCount = nCount;
    m_strShown = strFilter;
    m_shown.assign(size_t(qMax(nCount, 0)), 0);
    if (nCount <= 0)
        return;

    std::vector<char16_t> needle;
    FoldInto(strFilter, [&needle](char16_t unit) { needle.push_back(unit); });
    if (std::find(needle.begin(), needle.end(), kTextEnd) != needle.end()) {
        // The end mark itself is searched for: only the records can tell.
        for (int row = 0; row < nCount; ++row)
            m_shown[size_t(row)] = m_matches(row, strFilter) ? 1 : 0;
        return;
    }
    if (m_fold.nRows != nCount) {
        const std::atomic<bool> never{false};
        Fold(m_fold, nCount, m_texts, never);
    }

    qint64 from = 0;
    const std::vector<qint64>& starts = m_fold.rowStart;
    while ((from = Find(m_fold.units, needle, from)) >= 0) {
        // The row the match lies in; the rest of that row needs no look.
        const auto next = std::upper_bound(starts.begin(), starts.end(), from);
        const size_t row = size_t(next - starts.begin()) - 1;
        m_shown[row] = m_fold.canShow[row];
        from = *next;
    }
}
