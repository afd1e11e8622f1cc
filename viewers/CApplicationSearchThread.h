#ifndef CAPPLICATIONSEARCHTHREAD_H
#define CAPPLICATIONSEARCHTHREAD_H

#include <QString>
#include <QThread>

#include <atomic>

class IDataApplication;
class IDataConversation;

// One match flag per conversation: 1 shown, 0 hidden. The search thread
// writes the flags while the GUI thread may read them, so each is atomic.
typedef std::atomic<uchar> SearchMatchFlag;
static_assert(sizeof(SearchMatchFlag) == 1, "one byte per conversation");

// Filters the conversations of one chat application against a search text,
// off the GUI thread. Writes the window's match flags in place and reports
// MSG_SEARCH_DONE with its serial number to the window when it got through
// every conversation; a stopped search never reports.
class CApplicationSearchThread : public QThread
{
    Q_OBJECT
public:
    explicit CApplicationSearchThread(QObject* parent = nullptr);

    // Refused (nothing stored, run ends at once) without an application or
    // a flag array.
    virtual void SetSearchParams(IDataApplication* pApplication, QString strSearch, SearchMatchFlag* pResults,
                                 qint64 nCount, qint64 nSearchNumber, void* hWindow);
    virtual bool MatchConversation(IDataConversation* pConversation);
    virtual void SetRunning(bool bRunning);
    virtual bool IsRunning();

    // The same test as the thread's, for callers on any thread. A set
    // pStop cuts the message walk short (the answer is then false).
    static bool Matches(IDataConversation* pConversation, const QString& strSearch,
                        const std::atomic<bool>* pStop = nullptr);

signals:
    // Declared for the interface; the report travels as a message.
    void Signal_SearchDone(qulonglong nSearchNumber);

protected:
    void run() override;

private:
    SearchMatchFlag* m_pResults = nullptr;
    qint64 m_nCount = 0;
    qint64 m_nSearchNumber = 0;
    std::atomic<bool> m_bRunning{false};
    // A stop that came before run() began: run() sets m_bRunning itself
    // and must not undo it.
    std::atomic<bool> m_bStopRequested{false};
    IDataApplication* m_pApp = nullptr;
    QString m_strSearch;
    void* m_hWindow = nullptr;
};

#endif // CAPPLICATIONSEARCHTHREAD_H
