// A viewer that goes takes its row widgets' addresses with it: a second
// viewer on the same records, as the scan page opens after a first one was
// closed, starts clean and is used as safely as the first.

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

#include "CCalendarWindow.h"
#include "CCallHistoryWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "CThirdAppWinFrame.h"
#include "ChatFakes.h"
#include "MessageRecorder.h"
#include "SimpleRecordFakes.h"
#include "TestThreadSpy.h"
#include "contract/IDataCallRecord.h"
#include "contract/ModuleMessage.h"

// Each slot fills its own set with kRecords records and passes a lambda that opens a new viewer on
// them. The set belongs to the slot and outlives both rounds, so the second viewer meets the
// records just as the first one left them.
class tst_RecordListRows_lifetime : public QObject
{
    Q_OBJECT

private:
    // Also used for row numbers: the driver clicks rows 118 and 119, so a slot has to add exactly
    // this many records.
    static const int kRecords = 120;

    // Opens a viewer, scrolls, ticks, clicks, searches and clears the
    // search, then closes it; twice on the same records. After each close
    // no record still names a widget.
    template <class Records>
    static void OpenUseAndCloseTwice(Records& records, const std::function<QWidget*()>& open, bool bSearchThread)
    {
        for (int round = 0; round < 2; ++round) {
            // Declared before the viewer and so destroyed after it, also when a failed check
            // returns early: the parent handle stays valid as long as the window.
            MessageRecorder sink;
            std::unique_ptr<QWidget> viewer(open());
            // A cast across from QWidget to the window interface; it gives null if the opened
            // widget is not a VelmoraWindow.
            auto* window = dynamic_cast<VelmoraWindow*>(viewer.get());
            QVERIFY(window);
            window->SetParentHandle(sink.GetHandle());
            viewer->resize(710, 595);
            viewer->show();
            QTableWidget* list = RecordList(viewer.get());
            QScrollBar* bar = list->verticalScrollBar();

            ClickRow(list, 0);
            bar->setValue(bar->maximum());
            ClickRow(list, kRecords - 1);
            TickRow(list, kRecords - 1);
            bar->setValue(bar->maximum() / 2);
            // With the bar halfway, rowAt(0) is whichever row then lies at the top edge of the
            // view, so a row from the middle is ticked too.
            TickRow(list, list->rowAt(0));
            bar->setValue(0);
            ClickRow(list, 1);

            auto* search = viewer->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
            // "Record 11" occurs in 11 of the names, Record 11 and Record 110 to 119. The empty
            // text then ends the search.
            for (const QString& text : {QStringLiteral("Record 11"), QString()}) {
                if (bSearchThread) {
                    // The spy has to be listening before the text is set, or the end of a quick
                    // search could be missed. The cast gives null for other viewers, so only the
                    // chat slot passes bSearchThread as true.
                    TestThreadSpy done(dynamic_cast<CThirdAppWinFrame*>(viewer.get()), &CThirdAppWinFrame::Signal_MessageCallBack);
                    search->setText(text);
                    QVERIFY(done.wait(5000));
                } else {
                    search->setText(text);
                }
                QCoreApplication::processEvents();
            }
            bar->setValue(bar->maximum());
            // Row 118 exists again only if clearing the search brought back the whole list.
            ClickRow(list, kRecords - 2);
            KVTSendMessage(window->GetHandle(), MSG_SELECT_ALL, 0, LPARAM_SELECT_COMMAND);

            viewer.reset();
            // Widgets handed to deleteLater() die only when their DeferredDelete events are
            // delivered, and no event loop runs here to do that. Sending them now ends those
            // widgets before the records are looked at.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (int i = 0; i < kRecords; ++i)
                QVERIFY2(!records.at(i).itemWidget, qPrintable(QStringLiteral("round %1, record %2").arg(round).arg(i)));
        }
    }

private slots:
    void notes()
    {
        FakeRecordSet<FakeNote> notes(6);
        for (int i = 0; i < kRecords; ++i)
            AddNote(notes, QStringLiteral("Record %1").arg(i), QStringLiteral("body"));
        OpenUseAndCloseTwice(notes, [&] { return new CNoteWindow(&notes); }, false);
    }

    void calendar()
    {
        FakeRecordSet<FakeEvent> events(11);
        for (int i = 0; i < kRecords; ++i)
            AddEvent(events, QStringLiteral("Record %1").arg(i));
        OpenUseAndCloseTwice(events, [&] { return new CCalendarWindow(&events); }, false);
    }

    void contacts()
    {
        ContactBook book;
        for (int i = 0; i < kRecords; ++i)
            book.Add(QStringLiteral("Record %1").arg(i), QString());
        OpenUseAndCloseTwice(book.set, [&] { return new CContactWindow(&book.set, false); }, false);
    }

    void callHistory()
    {
        FakeRecordSet<FakeRecord<IDataCallRecord>> calls(APP_TYPE_CALL_HISTORY);
        for (int i = 0; i < kRecords; ++i)
            calls.Add().name = QStringLiteral("Record %1").arg(i);
        OpenUseAndCloseTwice(calls, [&] { return new CCallHistoryWindow(APP_TYPE_CALL_HISTORY, &calls, nullptr); },
                             false);
    }

    void chat()
    {
        chatfakes::ChatApplication app(APP_TYPE_WHATSAPP);
        for (int i = 0; i < kRecords; ++i)
            app.AddConversation(QStringLiteral("Record %1").arg(i)).AddMessage(QStringLiteral("hello %1").arg(i));
        // The one viewer here whose search is waited for: its signal tells when the result is in.
        OpenUseAndCloseTwice(app, [&] { return new CThirdAppWinFrame(&app, 0, false, nullptr); }, true);
    }
};

QTEST_MAIN(tst_RecordListRows_lifetime)
#include "tst_RecordListRows_lifetime.moc"
