// The conversation search: which conversations match, the flags it writes,
// and when it reports.

#include "CApplicationSearchThread.h"
#include "ChatFakes.h"
#include "MessageRecorder.h"
#include "contract/ModuleMessage.h"

#include <QtTest>

using namespace chatfakes;

namespace {

// A conversation that counts the messages read from it.
class WalkedConversation final : public StubRecord<IDataConversation>
{
public:
    // Called on the search thread. The read is counted before the hook runs, so while index 100 is
    // being read for the first time in a walk from 0, reads is already 101.
    IDataMessage* GetMessage(qint64 nIndex) override
    {
        ++reads;
        if (onRead)
            onRead(nIndex);
        return StubRecord::GetMessage(nIndex);
    }
    // Atomic because the search thread raises it while the test's thread reads it.
    std::atomic<int> reads{0};
    std::function<void(qint64)> onRead;
};

class WalkedApplication final : public StubApplication<WalkedConversation>
{
public:
    WalkedApplication() : StubApplication(2) {}
};

} // namespace

// Each test runs the search on a real thread, with an array of flags as its output and a recorder
// as the window it reports to. A flag of 1 means a match and 0 means none.
class tst_CApplicationSearchThread : public QObject
{
    Q_OBJECT

private:
    // The eight conversations of the match table: each holds the text in a
    // different place, the last none at all.
    void FillTable(ChatApplication& app)
    {
        // Only the name matches "ab" here; the next four hold it in the phone or a search field,
        // and Fay only in her third message, so a search that stops after the first message would
        // miss her.
        app.AddConversation(QStringLiteral("Abbey"));
        app.AddConversation(QStringLiteral("Bob")).phone = QStringLiteral("+44 20 ABcd");
        app.AddConversation(QStringLiteral("Carl")).search3 = QStringLiteral("xaby");
        app.AddConversation(QStringLiteral("Dana")).search4 = QStringLiteral("cab");
        app.AddConversation(QStringLiteral("Eve")).search1 = QStringLiteral("tab");
        Conversation& messages = app.AddConversation(QStringLiteral("Fay"));
        messages.AddMessage(QStringLiteral("hi"));
        messages.AddMessage(QStringLiteral("how are you"));
        messages.AddMessage(QStringLiteral("LAB"));
        app.AddConversation(QStringLiteral("Gil")).AddMessage(QStringLiteral("nothing here"));
        app.AddConversation(QStringLiteral("Hal"));
    }

    // Runs one search to its end and returns the flags as plain numbers. The count comes from
    // GetRecordCount(), so it follows countOverride. Parameters are set before start() and the
    // flags are read after wait(), when the thread can no longer write them.
    QVector<int> RunSearch(ChatApplication& app, const QString& text, MessageRecorder& window, qint64 serial = 7)
    {
        const qint64 count = qint64(app.GetRecordCount());
        std::unique_ptr<SearchMatchFlag[]> flags(new SearchMatchFlag[size_t(count)]);
        // 9 is neither of the two results, so a flag that the search skipped comes back as 9 and
        // fails the comparison instead of passing for a 0.
        for (qint64 i = 0; i < count; ++i)
            flags[i].store(9);
        CApplicationSearchThread thread;
        thread.SetSearchParams(&app, text, flags.get(), count, serial, window.GetHandle());
        thread.start();
        thread.wait();
        QVector<int> result;
        for (qint64 i = 0; i < count; ++i)
            result.append(flags[i].load());
        return result;
    }

private slots:
    void matchesEveryTextWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<int>>("flags");
        QTest::newRow("ab in name, phone, texts and a later message")
            << QStringLiteral("ab") << QVector<int>{1, 1, 1, 1, 1, 1, 0, 0};
        QTest::newRow("empty matches all") << QString() << QVector<int>{1, 1, 1, 1, 1, 1, 1, 1};
        // The matches come from spaces inside the texts: Bob's phone number, "how are you" and
        // "nothing here". If the search text were trimmed to nothing, all eight would match.
        QTest::newRow("one space is not trimmed") << QStringLiteral(" ") << QVector<int>{0, 1, 0, 0, 0, 1, 1, 0};
        QTest::newRow("message text only") << QStringLiteral("HERE") << QVector<int>{0, 0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("nothing") << QStringLiteral("zz") << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void matchesEveryTextWithoutRegardToCase()
    {
        QFETCH(QString, text);
        QFETCH(QVector<int>, flags);
        ChatApplication app(2);
        FillTable(app);
        MessageRecorder window;
        QCOMPARE(RunSearch(app, text, window), flags);
        // Exactly one report is expected, carrying the serial given to SetSearchParams, here the
        // default 7, which tells a window which search has ended.
        QCOMPARE(window.Take(), (QVector<SentMessage>{{MSG_SEARCH_DONE, 7, 0}}));
    }

    // A search finds what the bubble shows: marks that reorder a text are
    // not there, a control shows as U+FFFD. The raw text is found too.
    void findsTextAsItsBubbleShowsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<int>>("flags");
        QTest::newRow("override inside a word") << QStringLiteral("gnp.exe") << QVector<int>{1, 0, 0};
        // U+202D stands between the two words of Bob's message. Dropping it leaves them joined,
        // with no space put in its place.
        QTest::newRow("override between words") << QStringLiteral("BeforeAfter") << QVector<int>{0, 1, 0};
        // The message holds the control U+0007. It is replaced and not dropped, so the search text
        // needs U+FFFD at that spot.
        QTest::newRow("control shown") << QStringLiteral(u"one\uFFFDtwo") << QVector<int>{0, 0, 1};
        QTest::newRow("raw text") << QStringLiteral(u"gnp\u202E.exe") << QVector<int>{1, 0, 0};
        // Matching follows the stored order of the characters after the marks are taken out, not
        // the order in which the override would have drawn them.
        QTest::newRow("not what reordering drew") << QStringLiteral("exe.png") << QVector<int>{0, 0, 0};
    }
    void findsTextAsItsBubbleShowsIt()
    {
        QFETCH(QString, text);
        QFETCH(QVector<int>, flags);
        ChatApplication app(2);
        app.AddConversation(QStringLiteral("Ann")).AddMessage(QStringLiteral(u"Evil gnp\u202E.exe\u202C and forced LTR"));
        app.AddConversation(QStringLiteral("Bob")).AddMessage(QStringLiteral(u"Before\u202DAfter"));
        app.AddConversation(QStringLiteral("Cid")).AddMessage(QStringLiteral(u"one\u0007two"));
        MessageRecorder window;
        QCOMPARE(RunSearch(app, text, window), flags);
    }

    void nullConversationNeverMatches()
    {
        ChatApplication app(3);
        app.AddConversation(QStringLiteral("one"));
        app.countOverride = 2; // record 1 answers null
        MessageRecorder window;
        // An empty text matches everything else, so the 0 for record 1 can only come from its
        // being null. The search must write that flag and go on, not leave it at 9.
        QCOMPARE(RunSearch(app, QString(), window), (QVector<int>{1, 0}));
        // A null record does not keep the search from finishing with its report.
        QCOMPARE(window.Take().size(), 1);
    }

    // Covers a stop in the middle of a search and one that comes before start().
    void stoppedSearchWritesNoMoreAndNeverReports()
    {
        ChatApplication app(2);
        app.AddConversations(4);
        CApplicationSearchThread thread;
        // The window stops the search while conversation 1 is being matched.
        app.At(1).onGetName = [&thread] { thread.SetRunning(false); };
        // Declared after the thread but used by it, so the test must wait for the thread before it
        // returns; both searches here are waited for.
        std::unique_ptr<SearchMatchFlag[]> flags(new SearchMatchFlag[4]);
        for (int i = 0; i < 4; ++i)
            flags[i].store(9);
        MessageRecorder window;
        thread.SetSearchParams(&app, QStringLiteral("chat"), flags.get(), 4, 3, window.GetHandle());
        thread.start();
        thread.wait();
        QCOMPARE(flags[0].load(), uchar(1));
        // The conversation being matched when the stop came is still finished: its name had
        // already been asked for and contains "chat". The stop takes hold before conversation 2.
        QCOMPARE(flags[1].load(), uchar(1));
        QCOMPARE(flags[2].load(), uchar(9));
        QCOMPARE(flags[3].load(), uchar(9));
        QVERIFY(window.Take().isEmpty());

        // A stop that comes before the thread got going (the next keystroke
        // right after start) holds too: the window's wait must not last a
        // whole search.
        CApplicationSearchThread early;
        // The same flags are used again. 0 and 1 already hold 1 from the first search, so only an
        // untouched 9 at index 2 can show that this one wrote nothing there.
        early.SetSearchParams(&app, QStringLiteral("chat"), flags.get(), 4, 4, window.GetHandle());
        // start() must not set the running state back to true, or this stop would be lost and all
        // four conversations searched.
        early.SetRunning(false);
        early.start();
        early.wait();
        QCOMPARE(flags[2].load(), uchar(9));
        QVERIFY(!early.IsRunning());
        QVERIFY(window.Take().isEmpty());
    }

    void stopTakesEffectInsideALongConversation()
    {
        // One conversation of 100,000 messages, none matching; the window
        // stops the search while message 100 is read.
        WalkedApplication app;
        app.records.push_back(std::make_unique<WalkedConversation>());
        // The second conversation stays empty. It is there so that its flag can show whether the
        // search moved on after the stop.
        app.records.push_back(std::make_unique<WalkedConversation>());
        WalkedConversation& chat = app.at(0);
        for (int i = 0; i < 100000; ++i)
            chat.AddMessage(QStringLiteral("message %1").arg(i));
        CApplicationSearchThread thread;
        // Runs on the search thread, so the stop lands at a known message and does not depend on
        // timing.
        chat.onRead = [&thread](qint64 nIndex) {
            if (nIndex == 100)
                thread.SetRunning(false);
        };
        std::unique_ptr<SearchMatchFlag[]> flags(new SearchMatchFlag[2]);
        flags[0].store(9);
        flags[1].store(9);
        MessageRecorder window;
        thread.SetSearchParams(&app, QStringLiteral("zz"), flags.get(), 2, 5, window.GetHandle());
        thread.start();
        // The limit turns a search that ignores the stop and runs on too long into a failure
        // instead of a hang.
        QVERIFY(thread.wait(5000));
        // Indexes 0 to 100 make 101 reads, and the limit leaves room for one more before the stop
        // is noticed.
        QVERIFY2(chat.reads <= 102, qPrintable(QString::number(chat.reads)));
        // Its walk was cut short: neither its flag nor the next is written.
        QCOMPARE(flags[0].load(), uchar(9));
        QCOMPARE(flags[1].load(), uchar(9));
        QVERIFY(window.Take().isEmpty());
    }

    // Three searches that must end without touching the flags or reporting: a count that no longer
    // fits, no application, and no flags. The first two share one array, which is checked once at
    // the end.
    void refusedOrStaleParametersEndWithoutFlagsOrReport()
    {
        ChatApplication app(2);
        app.AddConversations(3);
        MessageRecorder window;
        SearchMatchFlag flags[3];
        for (auto& flag : flags)
            flag.store(9);

        // The window counted 3 records, the application now has 2.
        app.countOverride = 2;
        CApplicationSearchThread stale;
        // The array has room for 3 and the application answers 2. The differing counts alone must
        // make the search give up, even though the empty text would match every record it could
        // reach.
        stale.SetSearchParams(&app, QString(), flags, 3, 1, window.GetHandle());
        stale.start();
        stale.wait();

        CApplicationSearchThread noApplication;
        noApplication.SetSearchParams(nullptr, QString(), flags, 3, 2, window.GetHandle());
        noApplication.start();
        noApplication.wait();

        CApplicationSearchThread noFlags;
        noFlags.SetSearchParams(&app, QString(), nullptr, 3, 3, window.GetHandle());
        noFlags.start();
        noFlags.wait();

        for (auto& flag : flags)
            QCOMPARE(flag.load(), uchar(9));
        QVERIFY(window.Take().isEmpty());
    }
};

QTEST_MAIN(tst_CApplicationSearchThread)
#include "tst_CApplicationSearchThread.moc"
