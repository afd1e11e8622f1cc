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

void RecordFilterIndex::AppendFolded(const QString& strText)
{
    // A fold keeps the length: the room is known before.
    size_t nAt = m_folded.size();
    m_folded.resize(nAt + size_t(strText.size()) + 1);
    char16_t* pOut = m_folded.data();
    FoldInto(strText, [pOut, &nAt](char16_t unit) { pOut[nAt++] = unit; });
    pOut[nAt] = kTextEnd;
}

void RecordFilterIndex::Fold(int nCount)
{
    m_folded.clear();
    m_rowStart.assign(size_t(nCount) + 1, 0);
    m_canShow.assign(size_t(nCount), 0);
    const Add add = [this](const QString& strText) { AppendFolded(strText); };
    for (int row = 0; row < nCount; ++row) {
        m_rowStart[size_t(row)] = qint64(m_folded.size());
        m_canShow[size_t(row)] = m_texts(row, add) ? 1 : 0;
    }
    m_rowStart[size_t(nCount)] = qint64(m_folded.size());
    m_folded.shrink_to_fit();
    m_nFolded = nCount;
}

std::function<bool(int)> RecordFilterIndex::Matches(int nCount, const QString& strFilter)
{
    if (strFilter.isEmpty() && m_nFolded == nCount) {
        // Back to the whole list after a search: what can show is known.
        return [this](int nRow) { return nRow >= 0 && size_t(nRow) < m_canShow.size() && m_canShow[size_t(nRow)]; };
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
    if (m_nFolded != nCount)
        Fold(nCount);

    qint64 from = 0;
    while ((from = Find(m_folded, needle, from)) >= 0) {
        // The row the match lies in; the rest of that row needs no look.
        const auto next = std::upper_bound(m_rowStart.begin(), m_rowStart.end(), qint64(from));
        const size_t row = size_t(next - m_rowStart.begin()) - 1;
        m_shown[row] = m_canShow[row];
        from = *next;
    }
}
