#ifndef RECORDFILTERINDEX_H
#define RECORDFILTERINDEX_H

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;

// The texts a viewer's search looks in, case-folded once into one buffer:
// a keystroke is then one case-sensitive scan of that buffer instead of a
// case-insensitive contains over every text of every record. A row matches
// when QString::contains(filter, Qt::CaseInsensitive) holds for one of its
// texts (the same fold, code point by code point). Records do not change
// while a viewer shows them; a list of another length is folded again.
// A long list folds and scans on a thread of its own, so that neither
// holds the GUI.
class RecordFilterIndex
{
public:
    using Add = std::function<void(const QString&)>;
    // Hands each text the row is searched by to add; false for a row that
    // is never shown (no record there, or a hidden one).
    using Texts = std::function<bool(int nRow, const Add& add)>;
    // The per-record test, for a filter the buffer cannot answer.
    using RecordTest = std::function<bool(int nRow, const QString& strFilter)>;
    // The rows shown for a filter, ascending.
    using Shown = std::vector<int>;
    using Done = std::function<void(Shown)>;

    // Shorter lists fold and scan at their keystroke in less time than the
    // eye notices.
    static constexpr int THREAD_MIN_ROWS = 20000;

    RecordFilterIndex(Texts texts, RecordTest matches);
    ~RecordFilterIndex();
    RecordFilterIndex(const RecordFilterIndex&) = delete;
    RecordFilterIndex& operator=(const RecordFilterIndex&) = delete;

    // Lists of at least nMinRows rows fold and scan on the index's thread
    // (a test may lower it before the first call).
    void SetThreadFrom(int nMinRows);

    // A long list folds its first nCount rows on the index's thread once it
    // opens, so that its first keystroke need not wait for the fold on the
    // GUI thread; texts must then be safe to call from that thread.
    void FoldAhead(int nCount);

    // The rows of the first nCount shown for strFilter go to done: at once
    // for a short list, or from the GUI thread's event loop once the
    // index's thread has them (after the fold, when it still runs). A later
    // request supersedes an earlier one, whose rows never arrive. An empty
    // filter gives every row that can show.
    void Request(int nCount, const QString& strFilter, Done done);

    // Whether a row shows in the whole list, asked of the record itself.
    bool CanShow(int nRow) const;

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
    struct Job
    {
        int nCount = 0;
        QString strFilter;
        quint64 nSerial = 0;
        // Only the fold is asked for.
        bool bFoldOnly = false;
    };

    static bool Fold(Folded& fold, int nCount, const Texts& texts, const std::function<bool()>& stop);
    // The rows shown for the job, or false when a later job superseded it.
    bool Match(Folded& fold, const Job& job, Shown& shown) const;
    void StartThread();
    void Post(Job job);
    void Run();
    bool Superseded(quint64 nSerial) const;

    Texts m_texts;
    RecordTest m_matches;
    int m_nThreadFrom = THREAD_MIN_ROWS;
    // Folded on the GUI thread for short lists, on the index's thread (and
    // only touched there) once it runs.
    Folded m_fold;

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Job m_job;
    bool m_bJob = false;
    std::atomic<bool> m_bQuit{false};
    // The serial of the latest request; older ones are dropped.
    std::atomic<quint64> m_nLatest{0};
    // Lives on the GUI thread: the rows are handed over through its queue.
    std::unique_ptr<QObject> m_pReceiver;
    Done m_done;
};

#endif // RECORDFILTERINDEX_H
