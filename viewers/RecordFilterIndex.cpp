#include "RecordFilterIndex.h"

#include <QChar>
#include <QStringView>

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
        if (QChar::isHighSurrogate(unit) && i + 1 < nSize && p[i + 1].isLowSurrogate()) {
            const uint folded = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, p[i + 1].unicode()));
            out(char16_t(QChar::highSurrogate(folded)));
            out(char16_t(QChar::lowSurrogate(folded)));
            ++i;
        } else {
            out(char16_t(QChar::toCaseFolded(unit)));
        }
    }
}
} // namespace

RecordFilterIndex::RecordFilterIndex(Texts texts, RecordTest matches)
    : m_texts(std::move(texts))
    , m_matches(std::move(matches))
{
}

void RecordFilterIndex::AppendFolded(const QString& strText)
{
    FoldInto(strText, [this](char16_t unit) { m_folded.push_back(unit); });
    m_folded.push_back(kTextEnd);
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

    const QStringView hay(m_folded.data(), qsizetype(m_folded.size()));
    const QStringView what(needle.data(), qsizetype(needle.size()));
    qsizetype from = 0;
    while ((from = hay.indexOf(what, from, Qt::CaseSensitive)) >= 0) {
        // The row the match lies in; the rest of that row needs no look.
        const auto next = std::upper_bound(m_rowStart.begin(), m_rowStart.end(), qint64(from));
        const size_t row = size_t(next - m_rowStart.begin()) - 1;
        m_shown[row] = m_canShow[row];
        from = qsizetype(*next);
    }
}
