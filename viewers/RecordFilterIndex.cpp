/*
 * Answers a text filter with the ascending list of matching rows by scanning one case-folded
 * buffer that holds the rows' texts back to back. Fold fills the buffer and the start offset of
 * each row; Match folds the filter the same way, finds it with Find and maps each hit back to its
 * row. Request runs this at once for a short list while no worker exists; otherwise Post leaves a
 * job in a one-place slot that Run empties on the worker. Results return through a queued call,
 * and a serial number raised by each request drops outdated ones.
 */
#include "RecordFilterIndex.h"

#include <QChar>
#include <QMetaObject>
#include <QObject>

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
            // A pair is folded as one code point, since neither half has a case of its own; an
            // unpaired surrogate takes the branch below.
            const uint folded = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, p[i + 1].unicode()));
            out(char16_t(QChar::highSurrogate(folded)));
            out(char16_t(QChar::lowSurrogate(folded)));
            ++i;
        } else {
            out(char16_t(QChar::toCaseFolded(unit)));
        }
    }
}
// The next place of needle in hay at or after from and ending by end, or -1. Qt's search
// rehashes at every unit; this one skips ahead by the needle (Horspool, the
// skip table keyed by a unit's low byte).
qint64 Find(const std::vector<char16_t>& hay, const std::vector<char16_t>& needle, qint64 from, qint64 end)
{
    // The needle must not be empty; Match answers an empty filter before it gets here.
    const qint64 n = end;
    const qint64 m = qint64(needle.size());
    if (m == 1) {
        const auto last = hay.begin() + end;
        const auto it = std::find(hay.begin() + from, last, needle[0]);
        return it == last ? -1 : qint64(it - hay.begin());
    }
    qint64 skip[256];
    std::fill(std::begin(skip), std::end(skip), m);
    // The last unit is left out, or its skip would be 0 and the scan would stand still. For
    // "abcab" the skips are a 1, b 3, c 2, and 5 for the rest. Units sharing a low byte share an
    // entry; the later, smaller skip wins, so a collision shortens a jump but never passes over a
    // match.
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

std::vector<char16_t> FoldedUnits(const QString& strText)
{
    std::vector<char16_t> units;
    FoldInto(strText, [&units](char16_t unit) { units.push_back(unit); });
    return units;
}

// Rows scanned between looks at whether a newer keystroke came.
constexpr int kScanChunkRows = 1 << 14;
} // namespace

RecordFilterIndex::RecordFilterIndex(Texts texts, RecordTest matches)
    : m_texts(std::move(texts))
    , m_matches(std::move(matches))
{
}

RecordFilterIndex::~RecordFilterIndex()
{
    if (m_thread.joinable()) {
        {
            // The flag is atomic, yet set under the lock: otherwise it could change between Run's
            // test of it and its going to sleep, and the wake-up would be lost.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bQuit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Rows still on their way to the GUI thread go with it.
    m_pReceiver.reset();
}

void RecordFilterIndex::SetThreadFrom(int nMinRows)
{
    m_nThreadFrom = nMinRows;
}

bool RecordFilterIndex::Fold(Folded& fold, int nCount, const Texts& texts, const std::function<bool()>& stop)
{
    std::vector<char16_t>& units = fold.units;
    units.clear();
    // Stays -1 until the end, so a fold stopped halfway is never taken for a finished one.
    fold.nRows = -1;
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
        if ((row & 0xFFF) == 0 && stop())
            return false;
        fold.rowStart[size_t(row)] = qint64(units.size());
        // A row that cannot show may still have added texts, so Match checks this flag on each
        // hit.
        fold.canShow[size_t(row)] = texts(row, add) ? 1 : 0;
    }
    fold.rowStart[size_t(nCount)] = qint64(units.size());
    units.shrink_to_fit();
    fold.nRows = nCount;
    return true;
}

bool RecordFilterIndex::Superseded(quint64 nSerial) const
{
    return nSerial != m_nLatest.load(std::memory_order_relaxed);
}

bool RecordFilterIndex::Match(Folded& fold, const Job& job, Shown& shown) const
{
    const int nCount = qMax(job.nCount, 0);
    shown.clear();
    // Only quitting stops the fold, not a newer request: that one can use the same fold if its row
    // count is equal.
    if (fold.nRows != nCount && !Fold(fold, nCount, m_texts, [this] { return m_bQuit.load(std::memory_order_relaxed); }))
        return false;
    const std::vector<char16_t> needle = FoldedUnits(job.strFilter);
    if (needle.empty()) {
        for (int row = 0; row < nCount; ++row) {
            if (fold.canShow[size_t(row)])
                shown.push_back(row);
        }
        return true;
    }
    const std::vector<qint64>& starts = fold.rowStart;
    for (int first = 0; first < nCount; first += kScanChunkRows) {
        if (Superseded(job.nSerial))
            return false;
        const int last = qMin(nCount, first + kScanChunkRows);
        // Chunks end on row boundaries, and a match cannot cross a text's end mark, so none is
        // lost between two chunks.
        const qint64 end = starts[size_t(last)];
        qint64 from = starts[size_t(first)];
        while ((from = Find(fold.units, needle, from, end)) >= 0) {
            // The row the match lies in; the rest of that row needs no look.
            const auto next = std::upper_bound(starts.begin() + first, starts.begin() + last + 1, from);
            const int row = int(next - starts.begin()) - 1;
            if (fold.canShow[size_t(row)])
                shown.push_back(row);
            from = *next;
        }
    }
    return true;
}

void RecordFilterIndex::StartThread()
{
    if (m_thread.joinable())
        return;
    // Made before the thread that uses it, and on the caller's thread, which is where its queued
    // calls will run.
    m_pReceiver = std::make_unique<QObject>();
    m_thread = std::thread([this] { Run(); });
}

void RecordFilterIndex::Post(Job job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A waiting search folds too.
        if (job.bFoldOnly && m_bJob)
            return;
        // A job still waiting is overwritten, so a burst of keystrokes leaves only the newest to
        // run.
        m_job = std::move(job);
        m_bJob = true;
    }
    m_wake.notify_one();
}

void RecordFilterIndex::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bQuit || m_bJob; });
            if (m_bQuit)
                return;
            // Taken out under the lock but run without it, so Post never waits for a fold or a
            // scan.
            job = std::move(m_job);
            m_bJob = false;
        }
        if (job.bFoldOnly) {
            if (m_fold.nRows != job.nCount)
                Fold(m_fold, job.nCount, m_texts, [this] { return m_bQuit.load(std::memory_order_relaxed); });
            continue;
        }
        auto shown = std::make_shared<Shown>();
        if (!Match(m_fold, job, *shown))
            continue;
        const quint64 nSerial = job.nSerial;
        QMetaObject::invokeMethod(
            m_pReceiver.get(),
            [this, nSerial, shown] {
                // Tested again on delivery, because a request may have come after the scan ended.
                // m_done needs no lock: the worker itself never touches it.
                if (nSerial == m_nLatest.load() && m_done)
                    m_done(std::move(*shown));
            },
            Qt::QueuedConnection);
    }
}

void RecordFilterIndex::FoldAhead(int nCount)
{
    if (nCount < qMax(m_nThreadFrom, 1))
        return;
    StartThread();
    Job job;
    job.nCount = nCount;
    job.bFoldOnly = true;
    Post(std::move(job));
}

void RecordFilterIndex::Request(int nCount, const QString& strFilter, Done done)
{
    Job job;
    job.nCount = qMax(nCount, 0);
    job.strFilter = strFilter;
    // Raised for requests answered at once too, so that rows still queued for an earlier one are
    // dropped.
    job.nSerial = ++m_nLatest;
    m_done = std::move(done);
    const std::vector<char16_t> needle = FoldedUnits(strFilter);
    if (std::find(needle.begin(), needle.end(), kTextEnd) != needle.end()) {
        // The end mark itself is searched for: only the records can tell.
        Shown shown;
        for (int row = 0; row < job.nCount; ++row) {
            if (m_matches(row, strFilter))
                shown.push_back(row);
        }
        m_done(std::move(shown));
        return;
    }
    // Once the thread runs, short lists go through it as well, since m_fold is then the thread's
    // alone.
    if (!m_thread.joinable() && job.nCount < m_nThreadFrom) {
        Shown shown;
        Match(m_fold, job, shown);
        m_done(std::move(shown));
        return;
    }
    StartThread();
    Post(std::move(job));
}

bool RecordFilterIndex::CanShow(int nRow) const
{
    return m_matches(nRow, QString());
}
