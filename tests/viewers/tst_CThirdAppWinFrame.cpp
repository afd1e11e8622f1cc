// The chat viewer window: lazy rows, message pages, the selection reports
// and commands, the background search with its serials, and its guards.

#include "CMessageListItem.h"
#include "CThirdAppWinFrame.h"
#include "ChatViewer.h"
#include "MessageRecorder.h"
#include "contract/ModuleMessage.h"
#include "RecordListRows.h"
#include "TestThreadSpy.h"
#include "VLMessageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace chatfakes;

namespace {
const int kAccount = 2;
const qint64 kTag = 3;
}

class tst_CThirdAppWinFrame : public QObject
{
    Q_OBJECT

private:
    // The page the viewer tells; a base of its own so that it outlives the viewer.
    struct ViewerPage
    {
        MessageRecorder page;
    };

    struct Viewer : ViewerPage, ChatViewer
    {
        explicit Viewer(ChatApplication& app, bool hideCheck = false)
            : ChatViewer(app, kAccount, hideCheck), records(app)
        {
            window.SetParentHandle(page.GetHandle());
            window.SetTag(kTag);
            KVTSendMessage(window.GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
        }
        QTableWidget* List() { return window.findChild<QTableWidget*>(QStringLiteral("TableMessageList")); }
        QWidget* User() { return window.findChild<QWidget*>(QStringLiteral("WidgetUser")); }
        QLabel* Header() { return User()->findChild<QLabel*>(QStringLiteral("LabelName")); }
        QLabel* To() { return User()->findChild<QLabel*>(QStringLiteral("LabelTo")); }
        QLineEdit* Search() { return window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch")); }
        // The widget in table row nRow, or null.
        CMessageListItem* RowWidget(int nRow) { return qobject_cast<CMessageListItem*>(List()->cellWidget(nRow, 0)); }
        // The table row that shows conversation i, or -1 (or not built).
        int TableRow(int i)
        {
            for (int row = 0; row < List()->rowCount(); ++row) {
                if (RowWidget(row) && RecordOf(RowWidget(row)) == i)
                    return row;
            }
            return -1;
        }
        // The conversation whose row widget is widget, as its widget cache
        // says, or -1.
        int RecordOf(const QWidget* widget)
        {
            for (quint64 i = 0; i < records.GetRecordCount(); ++i) {
                IDataRecord* record = records.GetRecord(qint64(i));
                if (record && record->GetItemWidget() == widget)
                    return int(i);
            }
            return -1;
        }
        // The row widget of conversation i, when its row is built.
        CMessageListItem* Row(int i) { return RowWidget(TableRow(i)); }
        int BuiltRows()
        {
            int built = 0;
            for (int row = 0; row < List()->rowCount(); ++row)
                built += RowWidget(row) != nullptr;
            return built;
        }
        // The conversations the shown rows show, in row order (-1 for a row
        // not built).
        QList<int> VisibleRows()
        {
            QList<int> rows;
            for (int row = 0; row < List()->rowCount(); ++row) {
                if (!List()->isRowHidden(row))
                    rows.append(RowWidget(row) ? RecordOf(RowWidget(row)) : -1);
            }
            return rows;
        }
        // The bubble of message i, when it is drawn now.
        VLMessageControl* Bubble(int i)
        {
            for (VLMessageControl* bubble : window.findChildren<VLMessageControl*>())
                if (bubble->findChild<QLabel*>(QStringLiteral("label_content"))->text() == QStringLiteral("message %1").arg(i))
                    return bubble;
            return nullptr;
        }
        QString Text(int i)
        {
            VLMessageControl* bubble = Bubble(i);
            return bubble ? bubble->findChild<QLabel*>(QStringLiteral("label_content"))->text() : QString();
        }
        void ClickRow(int i) { emit List()->cellClicked(TableRow(i), 0); }
        void Tick(int i) { QTest::mouseClick(Row(i)->findChild<QLabel*>(QStringLiteral("LabelClick")), Qt::LeftButton); }
        // Conversation i's row is shown whole in the list's view.
        bool InView(int i)
        {
            QTableWidget* list = List();
            const int row = TableRow(i);
            const int top = list->rowViewportPosition(row);
            return row >= 0 && !list->isRowHidden(row) && top >= 0
                && top + list->rowHeight(row) <= list->viewport()->height();
        }
        bool Highlighted(int i) { return Row(i) && Row(i)->styleSheet() == QStringLiteral("background-color:#e0ecff;"); }
        // Scrolls the list down and opens conversation i near the bottom of the view.
        void OpenScrolledDown(int i)
        {
            List()->verticalScrollBar()->setValue(i - 8);
            ClickRow(i);
        }
        // Types the text as one change and waits for its search's report.
        void SearchFor(const QString& text)
        {
            TestThreadSpy done(&window, &CThirdAppWinFrame::Signal_MessageCallBack);
            Search()->setText(text);
            QVERIFY(done.wait(5000));
            QCOMPARE(done.at(0).at(0).toULongLong(), quint64(MSG_SEARCH_DONE));
        }
        ChatApplication& records;
    };

private slots:
    // The open conversation is the highlighted row and in view after a
    // search typed while the list is scrolled down, and after the search is
    // cleared there; it is not drawn again while it still matches.
    void searchKeepsTheOpenConversationInView()
    {
        ChatApplication app(APP_TYPE_WHATSAPP);
        app.AddConversations(80);
        Viewer viewer(app);
        viewer.OpenScrolledDown(45);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 45"));
        QVERIFY(viewer.InView(45) && viewer.Highlighted(45));
        QPointer<VLMessageControl> bubble = viewer.window.findChild<VLMessageControl*>();
        QVERIFY(bubble);

        for (const QString& text : {QStringLiteral("chat 4"), QString(), QStringLiteral("5")}) {
            viewer.SearchFor(text);
            QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 45"));
            QVERIFY2(viewer.InView(45), qPrintable(text));
            QVERIFY2(viewer.Highlighted(45), qPrintable(text));
            QVERIFY2(bubble, qPrintable(text));
        }
        // The keys step on from the open row.
        viewer.window.SetListFocus();
        QTest::keyClick(viewer.List(), Qt::Key_Down);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 50"));
    }

    // A cleared search shows every conversation again, and no empty place.
    void clearedSearchShowsEveryConversationButGaps()
    {
        ChatApplication app(APP_TYPE_WHATSAPP);
        app.AddConversations(30);
        app.records[3].reset();
        Viewer viewer(app);
        viewer.SearchFor(QStringLiteral("chat 2"));
        QCOMPARE(viewer.VisibleRows().size(), 11);
        viewer.SearchFor(QString());
        QList<int> all;
        for (int i = 0; i < 30; ++i)
            if (i != 3)
                all.append(i);
        const QList<int> shown = viewer.VisibleRows();
        QCOMPARE(shown.size(), all.size());
        for (int row = 0; row < shown.size(); ++row) {
            if (shown[row] >= 0)
                QCOMPARE(shown[row], all[row]);
        }
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 2"));
        QVERIFY(viewer.InView(2) && viewer.Highlighted(2));
    }

    // When the open conversation no longer matches, the first match opens
    // and the list shows it.
    void searchOpensTheFirstMatchInView()
    {
        ChatApplication app(APP_TYPE_WHATSAPP);
        app.AddConversations(80);
        Viewer viewer(app);
        viewer.OpenScrolledDown(60);
        viewer.SearchFor(QStringLiteral("chat 1"));
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 1"));
        QVERIFY(viewer.InView(1) && viewer.Highlighted(1));
        QVERIFY(!viewer.Highlighted(60));

        // Scrolled down among the matches, a search that drops the open one.
        viewer.SearchFor(QStringLiteral("chat"));
        viewer.OpenScrolledDown(70);
        viewer.SearchFor(QStringLiteral("chat 3"));
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 3"));
        QVERIFY(viewer.InView(3) && viewer.Highlighted(3));
    }

    // Back from another page (the scan page hides the viewer and places it
    // again at its own size), the open conversation is in view.
    void openConversationInViewWhenShownAgain()
    {
        ChatApplication app(APP_TYPE_WHATSAPP);
        app.AddConversations(80);
        Viewer viewer(app);
        viewer.OpenScrolledDown(45);
        QVERIFY(viewer.InView(45));
        KVTSendMessage(viewer.window.GetWindowHandle(), MSG_HIDE_WINDOW, 0, 0);
        viewer.window.setGeometry(0, 0, 710, 300);
        KVTSendMessage(viewer.window.GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
        QCoreApplication::processEvents();
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 45"));
        QVERIFY(viewer.InView(45) && viewer.Highlighted(45));
    }

    void rowsAreBuiltTwentyPerWalk()
    {
        ChatApplication app(APP_TYPE_WHATSAPP);
        app.AddConversations(45);
        Viewer viewer(app);
        QCOMPARE(viewer.List()->rowCount(), 45);
        QCOMPARE(viewer.BuiltRows(), 20);
        QVERIFY(viewer.Row(19) && !viewer.Row(20));
        QCOMPARE(app.At(19).itemWidget, static_cast<void*>(viewer.Row(19)));
        // The first row is clicked: highlighted and shown on the right.
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 0"));
        QCOMPARE(viewer.Row(0)->styleSheet(), QStringLiteral("background-color:#e0ecff;"));

        // Scrolling keeps a page of rows around the view: the rows that
        // left it gave their widgets to the rows that came in.
        QScrollBar* bar = viewer.List()->verticalScrollBar();
        QVERIFY(bar->maximum() >= 3);
        for (int value = 1; value <= bar->maximum(); ++value) {
            bar->setValue(value);
            QVERIFY(viewer.BuiltRows() <= 24);
        }
        QVERIFY(!viewer.Row(0) && !app.At(0).itemWidget);
        QCOMPARE(app.At(44).itemWidget, static_cast<void*>(viewer.Row(44)));
        QCOMPARE(viewer.Row(44)->findChild<QLabel*>(QStringLiteral("LabelName"))->text(), QStringLiteral("Chat 44"));
        QVERIFY(viewer.List()->findChildren<CMessageListItem*>().size() <= 48);
    }

    void shortConversationIsDrawnWhole()
    {
        ChatApplication app(APP_TYPE_VIBER);
        Conversation& first = app.AddConversation(QStringLiteral("long"));
        for (int i = 0; i < 25; ++i)
            first.AddMessage(QStringLiteral("message %1").arg(i));
        app.AddConversation(QStringLiteral("empty"));
        Viewer viewer(app);
        QCOMPARE(viewer.Bubbles(), 25);

        // Its bar counts pixels, and scrolling builds nothing more.
        QScrollBar* bar = viewer.Pane()->verticalScrollBar();
        const QMap<QString, int> atTop = viewer.ShownTexts();
        bar->setValue(40);
        const QMap<QString, int> moved = viewer.ShownTexts();
        for (auto it = moved.cbegin(); it != moved.cend(); ++it)
            if (atTop.contains(it.key()))
                QCOMPARE(it.value(), atTop[it.key()] - 40);
        QCOMPARE(viewer.Bubbles(), 25);

        // Clicked again, the conversation starts over at its top.
        viewer.ClickRow(0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(viewer.ShownTexts(), atTop);
        QCOMPARE(viewer.Bubbles(), 25);

        // A conversation without messages: its name over an empty page.
        viewer.ClickRow(1);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("empty"));
        QVERIFY(viewer.To()->isVisible());
        QCOMPARE(viewer.Bubbles(), 0);
        QCOMPARE(bar->maximum(), 0);
    }

    void longConversationKeepsBubblesOnlyNearTheView()
    {
        ChatApplication app(APP_TYPE_VIBER);
        Conversation& chat = app.AddConversation(QStringLiteral("long"));
        for (int i = 0; i < 600; ++i)
            chat.AddMessage(QStringLiteral("message %1").arg(i)).self = i % 3 == 0;
        Viewer viewer(app);
        QScrollBar* bar = viewer.Pane()->verticalScrollBar();
        QCoreApplication::processEvents();
        const QMap<QString, int> atTop = viewer.ShownTexts();
        QVERIFY(atTop.contains(QStringLiteral("message 0")));

        // Dragged to the end once, the last message shows, and the column
        // holds only a few pages.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        QVERIFY(viewer.ShownTexts().contains(QStringLiteral("message 599")));
        QVERIFY2(viewer.Bubbles() <= 80, qPrintable(QString::number(viewer.Bubbles())));
        QVERIFY(viewer.Text(0).isNull());
        const int end = bar->value();
        const QMap<QString, int> atEnd = viewer.ShownTexts();
        QVERIFY(!atEnd.isEmpty());

        // Back at the top the first messages are drawn again where they
        // were, in the state the window was told last.
        viewer.window.SetItemsEnabled(false);
        bar->setValue(0);
        QCoreApplication::processEvents();
        QCOMPARE(viewer.ShownTexts(), atTop);
        QVERIFY(!viewer.Bubble(0)->isEnabled());
        QVERIFY(viewer.Text(599).isNull());
        QVERIFY(viewer.Bubbles() <= 80);

        // And the end comes back at the same place, nothing more loaded.
        bar->setValue(end);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), end);
        QCOMPARE(viewer.ShownTexts(), atEnd);
        QCOMPARE(viewer.Text(599), QStringLiteral("message 599"));

        // A scroll through the middle finds every message in order.
        QStringList seen;
        for (int y = 0; y < bar->maximum() + bar->pageStep() / 2; y += bar->pageStep() / 2) {
            bar->setValue(qMin(y, bar->maximum()));
            QCoreApplication::processEvents();
            for (const QString& text : viewer.ShownTexts().keys())
                if (!seen.contains(text))
                    seen.append(text);
        }
        QCOMPARE(seen.size(), 600);
    }

    void tickReportsTheWholeSelection()
    {
        ChatApplication app(APP_TYPE_MESSAGE);
        app.AddConversations(3);
        app.At(1).AddMessage(QStringLiteral("second"));
        Viewer viewer(app);
        viewer.page.Take();

        viewer.Tick(1);
        QVERIFY(app.At(1).checked);
        QVERIFY(app.At(1).messages[0]->checked && app.At(1).messages[1]->checked);
        viewer.Tick(0);
        viewer.Tick(2);
        viewer.Tick(2);
        viewer.Tick(1);
        viewer.Tick(0);
        const QVector<SentMessage> expected{{MSG_SELECT_PARTIAL, kAccount, kTag}, {MSG_SELECT_PARTIAL, kAccount, kTag},
                                            {MSG_SELECT_ALL, kAccount, kTag},     {MSG_SELECT_PARTIAL, kAccount, kTag},
                                            {MSG_SELECT_PARTIAL, kAccount, kTag}, {MSG_SELECT_NONE, kAccount, kTag}};
        QCOMPARE(viewer.page.Take(), expected);
        QVERIFY(!app.At(1).messages[1]->checked);
    }

    void selectCommandsTickEverythingWithoutReport()
    {
        ChatApplication app(APP_TYPE_MESSAGE);
        app.AddConversations(25);
        app.At(24).messages[0]->AddAttachment(5);
        Viewer viewer(app, true);
        QVERIFY(!viewer.Row(0)->findChild<QLabel*>(QStringLiteral("LabelClick"))->isVisible());
        viewer.page.Take();
        const void* handle = viewer.window.GetWindowHandle();

        KVTSendMessage(const_cast<void*>(handle), MSG_SELECT_ALL, 0, 0);
        QVERIFY(app.At(0).checked && viewer.Row(0)->IsChecked());
        QVERIFY(app.At(24).checked && app.At(24).messages[0]->checked);
        QVERIFY(app.At(24).messages[0]->attachments[0]->checked);

        KVTSendMessage(const_cast<void*>(handle), MSG_SELECT_PARTIAL, 0, 0);
        QVERIFY(app.At(3).checked);

        KVTSendMessage(const_cast<void*>(handle), MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND);
        QVERIFY(!app.At(0).checked && !viewer.Row(0)->IsChecked());
        QVERIFY(!app.At(24).messages[0]->attachments[0]->checked);
        QVERIFY(viewer.page.Take().isEmpty());

        // Rows made later take the state from their records.
        app.At(22).checked = true;
        viewer.List()->verticalScrollBar()->setValue(viewer.List()->verticalScrollBar()->maximum());
        QVERIFY(viewer.Row(22)->IsChecked());
        QVERIFY(!viewer.Row(21)->IsChecked());
    }

    void messagesOutsideTheTableAreIgnored()
    {
        ChatApplication app(APP_TYPE_LINE);
        app.AddConversations(2);
        Viewer viewer(app);
        void* handle = viewer.window.GetWindowHandle();
        KVTSendMessage(handle, MSG_HIDE_WINDOW, 0, 0);
        QVERIFY(viewer.window.isHidden());
        // Show and select-all with upper bits set, and numbers past the search report.
        KVTSendMessage(handle, (quint64(1) << 32) | MSG_SHOW_WINDOW, 0, 0);
        KVTSendMessage(handle, (quint64(1) << 32) | MSG_SELECT_ALL, 0, 0);
        KVTSendMessage(handle, MSG_SEARCH_DONE + 1, 0, 0);
        KVTSendMessage(handle, ~quint64(0), 0, 0);
        QVERIFY(viewer.window.isHidden());
        QVERIFY(!app.At(0).checked && !app.At(1).checked);
        KVTSendMessage(handle, MSG_SHOW_WINDOW, 0, 0);
        QVERIFY(viewer.window.isVisible());
    }

    void searchShowsMatchesAndClicksTheFirst()
    {
        ChatApplication app(APP_TYPE_WHATSAPP);
        app.AddConversations(45);
        app.At(30).AddMessage(QStringLiteral("the Needle is here"));
        Viewer viewer(app);
        viewer.SearchFor(QStringLiteral("needle"));
        // Only shown rows have widgets.
        QCOMPARE(viewer.BuiltRows(), 1);
        QCOMPARE(viewer.VisibleRows().mid(0, 1), QList<int>{30});
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 30"));
        QCOMPARE(viewer.Row(30)->styleSheet(), QStringLiteral("background-color:#e0ecff;"));

        // Nothing matches: every visited row hidden, the right side cleared.
        viewer.SearchFor(QStringLiteral("no such text"));
        QVERIFY(viewer.VisibleRows().mid(0, 40).isEmpty());
        QVERIFY(!viewer.To()->isVisible() && !viewer.Header()->isVisible());
        QCOMPARE(viewer.Bubbles(), 0);

        // Matching again shows and clicks the first match.
        viewer.SearchFor(QStringLiteral("chat 1"));
        QCOMPARE(viewer.VisibleRows().first(), 1);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 1"));
        QVERIFY(viewer.Header()->isVisible());
    }

    void onlyTheLatestSearchIsApplied()
    {
        ChatApplication app(APP_TYPE_KIK);
        app.AddConversations(45);
        Viewer viewer(app);
        viewer.SearchFor(QStringLiteral("chat"));
        QCOMPARE(viewer.BuiltRows(), 20);

        viewer.Search()->setText(QStringLiteral("chat 4"));
        // The report of the first search, and one from no search at all,
        // arrive after the second started: neither walks the list.
        KVTSendMessage(viewer.window.GetWindowHandle(), MSG_SEARCH_DONE, 1, 0);
        KVTSendMessage(viewer.window.GetWindowHandle(), MSG_SEARCH_DONE, 3, 0);
        QCOMPARE(viewer.BuiltRows(), 20);
        QVERIFY(!viewer.Row(40));

        QTRY_VERIFY(viewer.Row(44));
        QCOMPARE(viewer.VisibleRows(), (QList<int>{4, 40, 41, 42, 43, 44}));
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 4"));
    }

    void walksWhileASearchIsPendingClickNothing()
    {
        ChatApplication app(APP_TYPE_WHATSAPP);
        app.AddConversations(45);
        app.At(30).AddMessage(QStringLiteral("the Needle is here"));
        Viewer viewer(app);
        viewer.SearchFor(QStringLiteral("chat"));
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 0"));

        // The next search stops at conversation 10: the flags before it are
        // written, those after it still hold the last search's.
        QSemaphore reached;
        QSemaphore gate;
        // Let the search go whatever happens, before the window waits for it.
        struct Open
        {
            QSemaphore& gate;
            ~Open() { gate.release(100); }
        } open{gate};
        app.At(10).onGetName = [&] {
            if (QThread::currentThread() != qApp->thread()) {
                reached.release();
                gate.acquire();
            }
        };
        TestThreadSpy done(&viewer.window, &CThirdAppWinFrame::Signal_MessageCallBack);
        viewer.Search()->setText(QStringLiteral("needle"));
        // Generous: a loaded machine may start the search thread late.
        QVERIFY(reached.tryAcquire(1, 30000));
        // A walk now (a scroll, or the bar clamping) clicks nothing.
        viewer.List()->verticalScrollBar()->setValue(1);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 0"));
        QVERIFY(viewer.Row(10)->styleSheet() != QStringLiteral("background-color:#e0ecff;"));
        gate.release();
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 30000);
        // The report of the newest search clicks its first match.
        QTRY_COMPARE_WITH_TIMEOUT(viewer.Header()->text(), QStringLiteral("Chat 30"), 30000);
        QCOMPARE(viewer.VisibleRows(), QList<int>{30});
    }

    void emptyPlacesAreHiddenAndCountNeitherWay()
    {
        ChatApplication app(APP_TYPE_MESSAGE);
        app.records.push_back(nullptr);
        app.AddConversations(3);
        Viewer viewer(app);
        QVERIFY(viewer.List()->isRowHidden(0));
        QVERIFY(!viewer.Row(0));
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 0"));
        QCOMPARE(viewer.Row(1)->styleSheet(), QStringLiteral("background-color:#e0ecff;"));

        // A click on the empty place changes nothing.
        viewer.ClickRow(0);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 0"));
        QCOMPARE(viewer.Row(1)->styleSheet(), QStringLiteral("background-color:#e0ecff;"));

        viewer.page.Take();
        for (int row : {1, 2, 3})
            viewer.Tick(row);
        const QVector<SentMessage> expected{{MSG_SELECT_PARTIAL, kAccount, kTag},
                                            {MSG_SELECT_PARTIAL, kAccount, kTag},
                                            {MSG_SELECT_ALL, kAccount, kTag}};
        QCOMPARE(viewer.page.Take(), expected);
    }

    void rowsFarFromTheViewGiveTheirWidgetsBack()
    {
        ChatApplication app(APP_TYPE_LINE);
        app.AddConversations(600);
        Viewer viewer(app);
        QScrollBar* bar = viewer.List()->verticalScrollBar();
        for (int value = 0; value <= bar->maximum(); value += 9)
            bar->setValue(value);
        bar->setValue(bar->maximum());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(viewer.window.findChildren<CMessageListItem*>().size() <= RecordListRows::RowsKept(viewer.List()));
        QVERIFY(!app.At(0).itemWidget && viewer.Row(599));

        // Back at the top the first row is built again, highlighted as the
        // shown conversation, with its record's tick.
        KVTSendMessage(viewer.window.GetWindowHandle(), MSG_SELECT_ALL, 0, 0);
        bar->setValue(0);
        QVERIFY(viewer.Row(0));
        QCOMPARE(app.At(0).itemWidget, static_cast<void*>(viewer.Row(0)));
        QCOMPARE(viewer.Row(0)->styleSheet(), QStringLiteral("background-color:#e0ecff;"));
        QVERIFY(viewer.Row(0)->IsChecked());
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 0"));
    }

    void goingWhileSearchingStopsTheSearch()
    {
        ChatApplication app(APP_TYPE_LINE);
        app.AddConversations(3000);
        auto* viewer = new Viewer(app);
        viewer->Search()->setText(QStringLiteral("no such text"));
        QPointer<CApplicationSearchThread> thread = viewer->window.findChild<CApplicationSearchThread*>();
        QVERIFY(thread);
        delete viewer;
        QVERIFY(!thread);
        // A report still queued for the window goes with it.
        QCoreApplication::processEvents();
    }

    void searchThreadsDoNotPileUp()
    {
        ChatApplication app(APP_TYPE_LINE);
        app.AddConversations(5);
        Viewer viewer(app);
        for (const char* text : {"c", "ch", "cha", "chat"})
            viewer.Search()->setText(QLatin1String(text));
        QCOMPARE(viewer.window.findChildren<CApplicationSearchThread*>().size(), 1);
    }

    void upAndDownShowTheNewCurrentRow()
    {
        ChatApplication app(APP_TYPE_LINE);
        app.AddConversations(3);
        Viewer viewer(app);
        viewer.window.SetListFocus();
        viewer.List()->setCurrentCell(0, 0);
        QTest::keyClick(viewer.List(), Qt::Key_Down);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 1"));
        QTest::keyClick(viewer.List(), Qt::Key_Down);
        QTest::keyClick(viewer.List(), Qt::Key_Down);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 2"));
        QCOMPARE(viewer.Row(2)->styleSheet(), QStringLiteral("background-color:#e0ecff;"));
        QCOMPARE(viewer.Row(1)->styleSheet(), QStringLiteral("background-color:#ffffff;"));
        QTest::keyClick(viewer.List(), Qt::Key_Up);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("Chat 1"));
    }

    // Each app tells a message's kind its own way: WeChat and Line by type
    // code, WhatsApp and Kik by media kind, Messages by its attachments.
    void rowNamesTheKindOfAnAttachmentOnlyMessage_data()
    {
        QTest::addColumn<int>("appType");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mediaKind");
        QTest::addColumn<int>("attachment");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("summary");
        const int none = -1;
        const QString photo = QStringLiteral("[Photo]");
        const QString location = QStringLiteral("[Location]");
        QTest::newRow("WeChat photo") << int(APP_TYPE_WECHAT) << 3 << 5 << none << "" << photo;
        QTest::newRow("WeChat location") << int(APP_TYPE_WECHAT) << 48 << 5 << none << "Main Square" << location;
        QTest::newRow("Line photo") << int(APP_TYPE_LINE) << 3 << 5 << none << "" << photo;
        QTest::newRow("Line location") << int(APP_TYPE_LINE) << 48 << 5 << none << "Main Square" << location;
        QTest::newRow("WhatsApp photo") << int(APP_TYPE_WHATSAPP) << 0 << 0 << none << "" << photo;
        QTest::newRow("WhatsApp video") << int(APP_TYPE_WHATSAPP) << 0 << 1 << none << "" << "[Video]";
        QTest::newRow("WhatsApp location by kind") << int(APP_TYPE_WHATSAPP) << 0 << 3 << none << "" << location;
        QTest::newRow("WhatsApp location by code") << int(APP_TYPE_WHATSAPP) << 48 << 3 << none << "" << location;
        QTest::newRow("WhatsApp contact card") << int(APP_TYPE_WHATSAPP) << 0 << 4 << none << "" << "[Contact Card]";
        QTest::newRow("WhatsApp photo with a text") << int(APP_TYPE_WHATSAPP) << 0 << 0 << none << "look" << "look";
        QTest::newRow("WhatsApp text of kind other") << int(APP_TYPE_WHATSAPP) << 1 << 5 << none << "hi" << "hi";
        QTest::newRow("Messages photo") << int(APP_TYPE_MESSAGE) << 1 << 5 << 5 << "" << photo;
        QTest::newRow("Messages location") << int(APP_TYPE_MESSAGE) << 1 << 5 << 1 << "" << location;
        QTest::newRow("Messages video") << int(APP_TYPE_MESSAGE) << 1 << 5 << 4 << "" << "[Video]";
        QTest::newRow("Messages contact card") << int(APP_TYPE_MESSAGE) << 1 << 5 << 2 << "" << "[Contact Card]";
        QTest::newRow("Messages photos with a caption") << int(APP_TYPE_MESSAGE) << 1 << 5 << 5 << "lake" << "lake";
        QTest::newRow("Kik photo") << int(APP_TYPE_KIK) << 1 << 0 << none << "" << photo;
        QTest::newRow("Kik video with a text") << int(APP_TYPE_KIK) << 1 << 1 << none << "clip" << "[Video]";
        QTest::newRow("Kik text") << int(APP_TYPE_KIK) << 1 << 5 << none << "hi" << "hi";
    }
    void rowNamesTheKindOfAnAttachmentOnlyMessage()
    {
        QFETCH(int, appType);
        QFETCH(int, code);
        QFETCH(int, mediaKind);
        QFETCH(int, attachment);
        QFETCH(QString, content);
        QFETCH(QString, summary);
        ChatApplication app(appType);
        Message& latest = app.AddConversation(QStringLiteral("Ann")).AddMessage(content, code);
        latest.mediaKind = mediaKind;
        if (attachment >= 0)
            latest.AddAttachment(attachment);
        Viewer viewer(app);
        QCOMPARE(viewer.Row(0)->findChild<QLabel*>(QStringLiteral("LabelNumber"))->text(), summary);
    }

    void recordTextsAreShownLiterally()
    {
        ChatApplication app(APP_TYPE_VIBER);
        app.AddConversation(QStringLiteral("<b>Boss</b> &lt;3")).AddMessage(QStringLiteral("<img src=x>"));
        Viewer viewer(app);
        QCOMPARE(viewer.Header()->textFormat(), Qt::PlainText);
        QCOMPARE(viewer.Header()->text(), QStringLiteral("<b>Boss</b> &lt;3"));
        QLabel* rowName = viewer.Row(0)->findChild<QLabel*>(QStringLiteral("LabelName"));
        QCOMPARE(rowName->textFormat(), Qt::PlainText);
        QVERIFY(rowName->text().startsWith(QStringLiteral("<b>Boss</b")));
    }

    void emptyApplicationShowsNothing()
    {
        ChatApplication app(APP_TYPE_WECHAT);
        Viewer viewer(app);
        QCOMPARE(viewer.List()->rowCount(), 0);
        QVERIFY(!viewer.To()->isVisible() && !viewer.Header()->isVisible());
        viewer.ClickRow(0);
        QTest::keyClick(viewer.List(), Qt::Key_Down);
        viewer.SearchFor(QStringLiteral("x"));
        QCOMPARE(viewer.Bubbles(), 0);
    }

    void weChatRowsWithoutHeadImageAskForIt()
    {
        ChatApplication app(APP_TYPE_WECHAT);
        app.AddConversations(2);
        app.At(1).headImage = QStringLiteral("/nonexistent/head.png");
        Viewer viewer(app);
        auto movie = [&viewer](int row) {
            return viewer.Row(row)->findChild<QLabel*>(QStringLiteral("label_HeadGif"))->movie();
        };
        QVERIFY(movie(0));
        QVERIFY(!movie(1));
        QTRY_VERIFY(!movie(0));
    }
};

QTEST_MAIN(tst_CThirdAppWinFrame)
#include "tst_CThirdAppWinFrame.moc"
