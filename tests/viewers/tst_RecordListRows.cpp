#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "CCalendarWindow.h"
#include "CCallHistoryWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "contract/IDataCallRecord.h"
#include "contract/ModuleMessage.h"
#include "RecordListRows.h"
#include "SimpleRecordFakes.h"

// Long lists keep row widgets only near the view: rows far from it give
// theirs back and get a new one when they come back, showing what their
// record and the viewer hold.
class tst_RecordListRows : public QObject
{
    Q_OBJECT

private:
    static const int kRecords = 400;

    static int Widgets(QTableWidget* list)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return list->findChildren<QWidget*>(QStringLiteral("LabelClick")).size();
    }

    static void Jump(QTableWidget* list, int value)
    {
        list->verticalScrollBar()->setValue(value);
    }

    // records[i]->itemWidget is what the viewer cached on record i.
    template <class Viewer, class Records>
    static void DriveALongList(Viewer& window, Records& records, int nRecords)
    {
        MessageRecorder sink;
        window.SetParentHandle(sink.GetHandle());
        window.SetTag(7);
        window.resize(760, 600);
        window.show();
        QTableWidget* list = RecordList(&window);
        QWidget* first = list->cellWidget(0, 0);
        QVERIFY(first);
        ClickRow(list, 0);
        QCOMPARE(first->styleSheet(), QStringLiteral("background-color:#e0ecff;"));

        // A click on a row that has no widget yet changes nothing.
        QVERIFY(!list->cellWidget(300, 0));
        emit list->cellClicked(300, 0);
        QCOMPARE(first->styleSheet(), QStringLiteral("background-color:#e0ecff;"));

        // A jump to the end: the rows on screen are filled at once, and
        // the rows far above gave their widgets back.
        Jump(list, list->verticalScrollBar()->maximum());
        const int top = list->rowAt(0);
        QVERIFY(top > nRecords - 20);
        for (int row = top; row < nRecords; ++row)
            QVERIFY2(list->cellWidget(row, 0), qPrintable(QString::number(row)));
        // Scrolling all the way keeps the widgets to a few pages.
        for (int value = 0; value < list->verticalScrollBar()->maximum(); value += 7)
            Jump(list, value);
        Jump(list, list->verticalScrollBar()->maximum());
        QVERIFY(Widgets(list) <= RecordListRows::RowsKept(list));
        QVERIFY(!list->cellWidget(0, 0));
        QVERIFY(!records.at(0).itemWidget);

        // Ticks and the highlight live in the records and the viewer.
        KVTSendMessage(window.GetWindowHandle(), MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND);
        TickRow(list, nRecords - 1);
        QCOMPARE(sink.Take(), (QVector<SentMessage>{{MSG_SELECT_PARTIAL, 0, 7}}));
        // A row whose widget was off screen then shows the untick too: a
        // click ticks it.
        Jump(list, list->verticalScrollBar()->maximum() - 60);
        const int back = list->rowAt(0);
        QWidget* kept = list->cellWidget(back, 0);
        QVERIFY(kept);
        TickRow(list, back);
        QCOMPARE(records.at(back).checked, true);
        TickRow(list, back);
        sink.Take();
        Jump(list, 0);
        QWidget* again = list->cellWidget(0, 0);
        QVERIFY(again);
        QCOMPARE(records.at(0).itemWidget, static_cast<void*>(again));
        QCOMPARE(again->styleSheet(), QStringLiteral("background-color:#e0ecff;"));
        TickRow(list, 0);
        QCOMPARE(sink.Take(), (QVector<SentMessage>{{MSG_SELECT_PARTIAL, 0, 7}}));
        TickRow(list, 0);
        QCOMPARE(sink.Take(), (QVector<SentMessage>{{MSG_SELECT_PARTIAL, 0, 7}}));
        QCOMPARE(records.at(0).checked, false);

        // A search shows exactly its matches, also far past the rows built:
        // row i shows the i-th match, and a tick there ticks that record.
        auto* search = window.template findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
        search->setText(QStringLiteral("Record 3"));
        std::vector<int> matches;
        for (int record = 0; record < nRecords; ++record) {
            if (QString::number(record).startsWith(QLatin1Char('3')))
                matches.push_back(record);
        }
        QCOMPARE(list->rowCount(), int(matches.size()));
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->rowViewportPosition(row) >= 0 && list->rowViewportPosition(row) < list->viewport()->height()) {
                QVERIFY(list->cellWidget(row, 0));
                QCOMPARE(records.at(matches[size_t(row)]).itemWidget, static_cast<void*>(list->cellWidget(row, 0)));
            }
        }
        QVERIFY(Widgets(list) <= RecordListRows::RowsKept(list));
        TickRow(list, 1);
        QCOMPARE(records.at(matches[1]).checked, true);
        QCOMPARE(sink.Take(), (QVector<SentMessage>{{MSG_SELECT_PARTIAL, 0, 7}}));
        // Every record ticked while the search shows: the rows in view show
        // their match's tick, so a click on one unticks it.
        KVTSendMessage(window.GetWindowHandle(), MSG_SELECT_ALL, 0, LPARAM_SELECT_COMMAND);
        QCOMPARE(records.at(matches[2]).checked, true);
        TickRow(list, 2);
        QCOMPARE(records.at(matches[2]).checked, false);
        QCOMPARE(sink.Take(), (QVector<SentMessage>{{MSG_SELECT_PARTIAL, 0, 7}}));
        search->clear();
        QCOMPARE(list->rowCount(), nRecords);
        QCOMPARE(records.at(0).itemWidget, static_cast<void*>(list->cellWidget(0, 0)));
    }

private slots:
    void notes()
    {
        FakeRecordSet<FakeNote> notes(6);
        for (int i = 0; i < kRecords; ++i)
            AddNote(notes, QStringLiteral("Record %1").arg(i), QStringLiteral("body"));
        CNoteWindow window(&notes);
        DriveALongList(window, notes, kRecords);
    }

    void calendar()
    {
        FakeRecordSet<FakeEvent> events(11);
        for (int i = 0; i < kRecords; ++i)
            AddEvent(events, QStringLiteral("Record %1").arg(i));
        CCalendarWindow window(&events);
        DriveALongList(window, events, kRecords);
    }

    void contacts()
    {
        ContactBook book;
        for (int i = 0; i < kRecords; ++i)
            book.Add(QStringLiteral("Record %1").arg(i), QString());
        CContactWindow window(&book.set, false);
        DriveALongList(window, book.set, kRecords);
    }

    void callHistory()
    {
        FakeRecordSet<FakeRecord<IDataCallRecord>> calls(APP_TYPE_CALL_HISTORY);
        for (int i = 0; i < kRecords; ++i)
            calls.Add().name = QStringLiteral("Record %1").arg(i);
        CCallHistoryWindow window(APP_TYPE_CALL_HISTORY, &calls, nullptr);
        DriveALongList(window, calls, kRecords);
    }
};

QTEST_MAIN(tst_RecordListRows)
#include "tst_RecordListRows.moc"
