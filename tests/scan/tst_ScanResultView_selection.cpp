/*
 * Runs the scan result page against a fake core result and checks that the page's boxes and the
 * result's ticks move together. The fixture fills the result, hands it to the page in one update
 * and ends the scan; the tests then click boxes, call slots or send viewer reports and compare the
 * ticks, written as one string, with the expected string. A click travels from the box to the
 * records, while a viewer report changes only the box. The end of the scan has to come first, as
 * the select-all slot does nothing before it.
 */
#include <QtTest>

#include "FakeScanResult.h"
#include "RestoreType.h"
#include "ScanCategoryId.h"
#include "ScanPageDriver.h"

using namespace ScanPageDriver;

namespace {

// Writes the ticks of the whole result as one string, so a comparison catches a wrong change in an
// unrelated entry as well as a missing one.
QString State(FakeScanResult& result)
{
    return result.TickState(true);
}

// Message, Contact, Note, Call History, Viber, Photo, App Photo, WhatsApp
// Attachment and Skype rows, all with data, the Note Attachment row empty.
struct Fixture
{
    // The nine ids name neither Viber Call History nor Note Attachment; the page adds those two
    // rows along with Viber and Note. Message stands first because the end of the scan previews
    // the first row, and messagesAreTickedBeforeTheirConversation needs the chat viewer open.
    Fixture() : page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1, 6, 11, 4, 28, 3, 22, 9, 18 }))
    {
        result.AddApplication(APP_TYPE_MESSAGE, "Message", 2, 2);
        result.AddApplication(APP_TYPE_CONTACT, "Contact", 3);
        result.AddApplication(APP_TYPE_NOTE, "Note", 2);
        result.AddApplication(APP_TYPE_CALL_HISTORY, "Call", 2);
        for (const char* name : { "Viber", "Viber2" }) {
            FakeApplication& viber = result.AddApplication(APP_TYPE_VIBER, name, 1);
            // The calls are ticked by hand so that they start like the chats: kAllTicked expects
            // 2/2 for them in both Viber entries.
            viber.calls.resize(2);
            for (SViberCallRecord& call : viber.calls)
                call.m_bChecked = true;
        }
        result.AddApplication(APP_TYPE_SKYPE, "Skype", 1);
        // Photo is split over two entries of 2 and 3 files, so a click that stopped at the first
        // would leave 21:3/3 behind.
        result.AddMedia(APP_TYPE_PHOTO, 2);
        result.AddMedia(APP_TYPE_PHOTO, 3);
        result.AddMedia(APP_TYPE_APP_PHOTO, 2);
        result.AddMedia(APP_TYPE_WHATSAPP, 2);
        // An entry without files: its box stays disabled, and it appears as 6:0/0 in the tick
        // string.
        result.AddMedia(APP_TYPE_NOTE, 0);
        Update(page, &result);
        EndScan(page, &result);
        // Drops whatever the scan logged, so that the log compared later holds only the lines of
        // the test's own step.
        result.log.lines.clear();
    }

    // Declared before the page and therefore destroyed after it, since the page still works on
    // this object when a box is clicked.
    FakeScanResult result;
    ScanResultView page;
};

// Each part is type:ticked/total, applications left of the bar and media right of it. 4:6/6 is
// Message, 2 conversations plus 2 messages in each, 2 + 4 = 6. In 7:1/1+2/2 the chats of a Viber
// entry come before the plus and its calls after it. A number can stand on both sides: 6 is the
// Note application on the left and the Note attachments on the right.
const char* const kAllTicked = "4:6/6 9:3/3 6:2/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";

} // namespace

class tst_ScanResultView_selection : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot ending in _data first and then the slot of the same name once per row, so
    // the column names there must match the QFETCH names.
    void categoryBoxSetsItsOwnRecords_data();
    void categoryBoxSetsItsOwnRecords();
    void messagesAreTickedBeforeTheirConversation();
    void selectAllClickSetsEveryCategory();
    void viewerReportsSetTheBoxes_data();
    void viewerReportsSetTheBoxes();
};

// Each expected string is the state after one click on the row's box, starting from kAllTicked. It
// differs from kAllTicked only in what that box controls, so a new entry in the fixture has to be
// added to all of these strings.
void tst_ScanResultView_selection::categoryBoxSetsItsOwnRecords_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("unticked");
    QTest::newRow("Message") << int(SCAN_CATEGORY_MESSAGE)
        << "4:0/6 9:3/3 6:2/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";
    QTest::newRow("Contact") << int(SCAN_CATEGORY_CONTACT)
        << "4:6/6 9:0/3 6:2/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";
    QTest::newRow("Note") << int(SCAN_CATEGORY_NOTE)
        << "4:6/6 9:3/3 6:0/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";
    QTest::newRow("Call History") << int(SCAN_CATEGORY_CALL_HISTORY)
        << "4:6/6 9:3/3 6:2/2 10:0/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";
    // Only the first Viber entry's chats, but the calls of every entry.
    QTest::newRow("Viber") << int(SCAN_CATEGORY_VIBER)
        << "4:6/6 9:3/3 6:2/2 10:2/2 7:0/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";
    QTest::newRow("Viber Call History") << int(SCAN_CATEGORY_VIBER_CALL_HISTORY)
        << "4:6/6 9:3/3 6:2/2 10:2/2 7:1/1+0/2 7:1/1+0/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";
    QTest::newRow("Skype") << int(SCAN_CATEGORY_SKYPE)
        << "4:6/6 9:3/3 6:2/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:0/1 | 21:2/2 21:3/3 31:2/2 3:2/2 6:0/0";
    // Every media entry of the kind, not only the first.
    QTest::newRow("Photo") << int(SCAN_CATEGORY_PHOTO)
        << "4:6/6 9:3/3 6:2/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:0/2 21:0/3 31:2/2 3:2/2 6:0/0";
    QTest::newRow("App Photo") << int(SCAN_CATEGORY_APP_PHOTO)
        << "4:6/6 9:3/3 6:2/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:0/2 3:2/2 6:0/0";
    QTest::newRow("WhatsApp Attachment") << int(SCAN_CATEGORY_WHATSAPP_ATTACHMENT)
        << "4:6/6 9:3/3 6:2/2 10:2/2 7:1/1+2/2 7:1/1+2/2 8:1/1 | 21:2/2 21:3/3 31:2/2 3:0/2 6:0/0";
}

// A click on a full box clears it and a click on a partly ticked box fills it, so the two clicks
// end where the test began.
void tst_ScanResultView_selection::categoryBoxSetsItsOwnRecords()
{
    QFETCH(int, row);
    QFETCH(QString, unticked);
    Fixture f;
    f.page.show();
    VLStyleCheckBoxJQ* box = f.page.CategoryBox(row);
    QCOMPARE(State(f.result), QString(kAllTicked));
    // The empty Note Attachment box is disabled and does not count.
    QCOMPARE(SelectAllBox(f.page)->checkState(), Qt::Checked);

    ClickBox(box);
    QCOMPARE(box->GetCheckState(), int(Qt::Unchecked));
    QCOMPARE(State(f.result), unticked);
    // The other enabled boxes are still checked, so select-all is neither on nor off, and what is
    // left is enough to keep restoring possible.
    QCOMPARE(SelectAllBox(f.page)->checkState(), Qt::PartiallyChecked);
    QVERIFY(RestoreEnabled(f.page));

    // A partly ticked box (a viewer's report) is completed by a click.
    box->SetCheckState(Qt::PartiallyChecked);
    ClickBox(box);
    QCOMPARE(box->GetCheckState(), int(Qt::Checked));
    // The first click had cleared these records, so the second must tick them again and not merely
    // repaint the box.
    QCOMPARE(State(f.result), QString(kAllTicked));
    QCOMPARE(SelectAllBox(f.page)->checkState(), Qt::Checked);
}

// The order of the log tells which pass ran: the viewer's sets a conversation before its messages,
// the page's own sets the messages first. Message.r0.m1=0 is the second message of the first
// conversation being unticked.
void tst_ScanResultView_selection::messagesAreTickedBeforeTheirConversation()
{
    // With the chat viewer open (the end previewed the Message row), its
    // pass is the only one: every record and message is ticked once.
    Fixture f;
    f.page.SlotCheckBoxChangeMessage(false);
    // Two conversations with two messages each give 2 + 4 = 6 lines, and a second pass would add
    // more. The filter drops lines of other entries.
    QCOMPARE(f.result.log.lines.filter("Message"),
             (QStringList{ "Message.r0=0", "Message.r0.m0=0", "Message.r0.m1=0", "Message.r1=0", "Message.r1.m0=0",
                           "Message.r1.m1=0" }));

    // Without a viewer the page's own pass ticks the messages first.
    FakeScanResult result;
    // Contact is requested before Message, so the end of the scan previews Contact and no chat
    // viewer is open for the messages.
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 6, 1 }));
    result.AddApplication(APP_TYPE_CONTACT, "Contact", 1);
    result.AddApplication(APP_TYPE_MESSAGE, "Message", 2, 2);
    Update(page, &result);
    EndScan(page, &result);
    result.log.lines.clear();
    page.SlotCheckBoxChangeMessage(false);
    // Compared without a filter, so a line logged for the Contact entry would fail the test too.
    QCOMPARE(result.log.lines, (QStringList{ "Message.r0.m0=0", "Message.r0.m1=0", "Message.r0=0", "Message.r1.m0=0",
                                             "Message.r1.m1=0", "Message.r1=0" }));
}

void tst_ScanResultView_selection::selectAllClickSetsEveryCategory()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1, 6, 3 }));
    result.AddApplication(APP_TYPE_MESSAGE, "Message", 2, 1);
    result.AddApplication(APP_TYPE_CONTACT, "Contact", 2);
    result.AddMedia(APP_TYPE_PHOTO, 2);
    Update(page, &result);

    // Before the end the click changes nothing, not even the box.
    const Qt::CheckState during = SelectAllBox(page)->checkState();
    page.slot_CheckBoxClick(false);
    // 4:4/4 is two conversations with one message each, 2 + 2, and all of it is still ticked
    // although the slot was given false.
    QCOMPARE(State(result), QString("4:4/4 9:2/2 | 21:2/2"));
    QCOMPARE(SelectAllBox(page)->checkState(), during);

    EndScan(page, &result);
    page.show();
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::Checked);
    QTest::mouseClick(SelectAllBox(page), Qt::LeftButton);
    QCOMPARE(State(result), QString("4:0/4 9:0/2 | 21:0/2"));
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::Unchecked);
    for (int id : { 1, 6, 3 })
        QCOMPARE(page.CategoryBox(id)->GetCheckState(), int(Qt::Unchecked));
    // With no box checked there is nothing to restore, so the button is off and the list of types
    // is empty.
    QVERIFY(!RestoreEnabled(page));
    QVERIFY(page.GetCheckedAppTypes().isEmpty());

    // From a partly ticked page a click ticks everything.
    page.CategoryBox(SCAN_CATEGORY_CONTACT)->SetCheckState(Qt::Checked);
    // The Contact box was set from code and not by a click, so the test asks for the select-all
    // state to be worked out again.
    page.UpdateSelectAllState();
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(SelectAllBox(page), Qt::LeftButton);
    QCOMPARE(State(result), QString("4:4/4 9:2/2 | 21:2/2"));
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::Checked);
    QVERIFY(RestoreEnabled(page));
    // Photo is checked as well, but the list names applications, 4 for Message and 9 for Contact;
    // the media type 21 is not in it.
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 4, 9 }));
}

// The tag is the number a viewer reports under, not a row id: 9 reaches the Contact row and 35 the
// WhatsApp Attachment row. The state column counts as Qt::CheckState does: 0 unchecked, 1 partly
// checked, 2 checked.
void tst_ScanResultView_selection::viewerReportsSetTheBoxes_data()
{
    QTest::addColumn<quint64>("message");
    QTest::addColumn<qint64>("tag");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::newRow("Message partial") << quint64(MSG_SELECT_PARTIAL) << qint64(4) << int(SCAN_CATEGORY_MESSAGE) << 1;
    QTest::newRow("Contact none") << quint64(MSG_SELECT_NONE) << qint64(9) << int(SCAN_CATEGORY_CONTACT) << 0;
    QTest::newRow("Photo window none") << quint64(MSG_SELECT_NONE) << qint64(21) << int(SCAN_CATEGORY_PHOTO) << 0;
    QTest::newRow("Viber calls partial") << quint64(MSG_SELECT_PARTIAL) << qint64(15)
                                         << int(SCAN_CATEGORY_VIBER_CALL_HISTORY) << 1;
    QTest::newRow("WhatsApp attachments none") << quint64(MSG_SELECT_NONE) << qint64(35)
                                               << int(SCAN_CATEGORY_WHATSAPP_ATTACHMENT) << 0;
    // Reports set a box that the user cannot click.
    QTest::newRow("disabled Note Attachment") << quint64(MSG_SELECT_PARTIAL) << qint64(39)
                                              << int(SCAN_CATEGORY_NOTE_ATTACHMENT) << 1;
    // Row 0 marks a tag that must leave the boxes alone; the state column is not used then.
    QTest::newRow("tag without a box") << quint64(MSG_SELECT_NONE) << qint64(17) << 0 << 0;
    QTest::newRow("app audio tag") << quint64(MSG_SELECT_NONE) << qint64(22) << 0 << 0;
}

void tst_ScanResultView_selection::viewerReportsSetTheBoxes()
{
    QFETCH(quint64, message);
    QFETCH(qint64, tag);
    QFETCH(int, row);
    QFETCH(int, state);
    Fixture f;
    // CategoryBox gives null for a category without a row, so walking the ids up to the last one
    // collects just the boxes that the page has, in id order.
    auto boxStates = [&f] {
        QList<int> states;
        for (int id = 1; id <= SCAN_CATEGORY_LAST; ++id) {
            if (VLStyleCheckBoxJQ* box = f.page.CategoryBox(id))
                states << box->GetCheckState();
        }
        return states;
    };
    const QList<int> before = boxStates();
    QVERIFY(f.page.CategoryBox(SCAN_CATEGORY_MESSAGE)->isEnabled());

    Report(f.page, message, tag);
    if (row == 0) {
        QCOMPARE(boxStates(), before);
        return;
    }
    QCOMPARE(f.page.CategoryBox(row)->GetCheckState(), state);
    QCOMPARE(SelectAllBox(f.page)->checkState(), Qt::PartiallyChecked);
    // The report only shows the viewer's state; the records are its own.
    QCOMPARE(State(f.result), QString(kAllTicked));

    Report(f.page, MSG_SELECT_ALL, tag);
    QCOMPARE(f.page.CategoryBox(row)->GetCheckState(), int(Qt::Checked));
    // A ticked box that is disabled keeps the select-all box partly checked.
    const bool disabledRow = !f.page.CategoryBox(row)->isEnabled();
    // An unticked disabled box, by contrast, is left out of the count, which is why the fixture
    // starts with select-all fully checked.
    QCOMPARE(SelectAllBox(f.page)->checkState(), disabledRow ? Qt::PartiallyChecked : Qt::Checked);
}

// The class is declared in a .cpp file, so the moc output has to be included below for its
// Q_OBJECT code to be built.
QTEST_MAIN(tst_ScanResultView_selection)
#include "tst_ScanResultView_selection.moc"
