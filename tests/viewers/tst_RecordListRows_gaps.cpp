/*
 * Opens four viewers on record lists whose first place is null and drives each through the same
 * clicks, ticks, select command and search. Each slot builds its fake records with the null in
 * front of one real record and hands the window to one shared template. That template reads the
 * messages sent to a recorder standing in as parent, then leaves the real record unticked. Back in
 * the slot, the record's own flag is checked, so the window's messages and the data behind it are
 * both covered.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "CCalendarWindow.h"
#include "CCallHistoryWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "contract/IDataCallRecord.h"
#include "contract/ModuleMessage.h"
#include "SimpleRecordFakes.h"

// The core's lists can hold empty places (a record, a picture or a contact
// entry it could not read). The viewers show the rest and count only what
// exists.
class tst_RecordListRows_gaps : public QObject
{
    Q_OBJECT

private:
    // A failed QVERIFY or QCOMPARE returns from this function only, so the calling slot still goes
    // on to its own checks.
    template <class Viewer>
    static void DriveAroundTheGap(Viewer& window)
    {
        MessageRecorder sink;
        window.SetParentHandle(sink.GetHandle());
        window.SetTag(42);
        window.show();
        QTableWidget* list = RecordList(&window);
        // The empty place keeps a row, hidden, so at first row 1 is record 1.
        QVERIFY(list->isRowHidden(0));
        QVERIFY(!list->isRowHidden(1));

        ClickRow(list, 0);
        ClickRow(list, 1);
        TickRow(list, 1);
        // The record starts ticked: the first tick clears it and sends MSG_SELECT_NONE, the second
        // sets it again and sends MSG_SELECT_ALL. Neither click adds a message.
        TickRow(list, 1);
        // The empty place is no record: the one real record decides.
        QCOMPARE(sink.Messages(), (QVector<SentMessage>{{MSG_SELECT_NONE, 0, 42}, {MSG_SELECT_ALL, 0, 42}}));
        // Sent after the messages were compared, so an answer to it cannot disturb them. It leaves
        // the record unticked, which the slots check on return.
        KVTSendMessage(window.GetWindowHandle(), MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND);
        // Viewer is a template parameter, so findChild<...> called on window itself would need the
        // template keyword; through a plain QWidget pointer it does not.
        QWidget* viewer = &window;
        auto* search = viewer->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
        search->setText(QStringLiteral("zz"));
        search->clear();
        // Back from a search the list holds a row for the record only.
        QCOMPARE(list->rowCount(), 1);
        QVERIFY(list->cellWidget(0, 0));
    }

private slots:
    void notesSkipEmptyPlacesAndMissingPictures()
    {
        FakeRecordSet<FakeNote> notes(6);
        notes.records.push_back(nullptr);
        // The body opens with U+FFFC, the object replacement character, and the note's one
        // attachment is null: the place of a picture with no picture behind it.
        FakeNote& note = AddNote(notes, QStringLiteral("Trip"), QString(QChar(0xFFFC)) + QStringLiteral("text"));
        note.carrier.attachments.push_back(nullptr);
        CNoteWindow window(&notes);
        DriveAroundTheGap(window);
        QCOMPARE(note.checked, false);

        bool bFailureShown = false;
        for (QLabel* label : window.findChildren<QLabel*>())
            bFailureShown |= label->text() == QStringLiteral("Failed to load image due to network error.");
        QVERIFY(bFailureShown);
    }

    void calendarSkipsEmptyPlaces()
    {
        FakeRecordSet<FakeEvent> events(11);
        events.records.push_back(nullptr);
        FakeEvent& event = AddEvent(events, QStringLiteral("Meeting"));
        CCalendarWindow window(&events);
        DriveAroundTheGap(window);
        QCOMPARE(event.checked, false);
    }

    void callHistorySkipsEmptyPlaces()
    {
        FakeRecordSet<FakeRecord<IDataCallRecord>> calls(APP_TYPE_CALL_HISTORY);
        calls.records.push_back(nullptr);
        auto& call = calls.Add();
        call.name = QStringLiteral("Ann");
        CCallHistoryWindow window(APP_TYPE_CALL_HISTORY, &calls, nullptr);
        DriveAroundTheGap(window);
        QCOMPARE(call.checked, false);
    }

    void contactsSkipEmptyPlacesAndEntries()
    {
        ContactBook book;
        book.set.records.push_back(nullptr);
        FakeContact& contact = book.Add(QStringLiteral("Ann"), QString(), {{SContactEntry::KIND_PHONE, QStringLiteral("555")}});
        // The null goes in front of the phone entry, so the number is found only if the walk over
        // the entries goes on past it.
        contact.entries.insert(contact.entries.begin(), nullptr);
        CContactWindow window(&book.set, false);
        DriveAroundTheGap(window);
        QCOMPARE(contact.checked, false);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LabelPhoneText"))->text().trimmed(), QStringLiteral("555"));
    }
};

QTEST_MAIN(tst_RecordListRows_gaps)
#include "tst_RecordListRows_gaps.moc"
