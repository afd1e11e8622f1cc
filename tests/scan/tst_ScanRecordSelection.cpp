/*
 * Ticks and unticks data through the record selection and compares the whole result's tick state
 * as one line of text, so a change to the wrong entry is seen as well as a missing one. Each test
 * builds its own fixture, a fake scan result with everything ticked and a selection pointing at
 * it. Category rows from the table decide which entries, calls or files an operation reaches. The
 * last test needs no scan result: it adds up box states and checks what the select-all box should
 * show.
 */
#include <QtTest>

#include "FakeScanResult.h"
#include "ScanCategoryId.h"
#include "ScanCategoryTable.h"
#include "ScanRecordSelection.h"

namespace {

// One ticked/total pair for each entry, applications before the bar and media after it. For Viber
// the calls follow a plus sign.
QString State(FakeScanResult& result)
{
    return result.TickState(false);
}

// Two Message entries, an empty WhatsApp entry before one with records,
// two Viber entries with calls, two Photo entries and WhatsApp attachments;
// everything ticked.
struct Fixture
{
    // The order of the calls matters: tests refer to the entries by index, with 0 and 1 for
    // Message, 2 and 3 for WhatsApp and 4 and 5 for Viber.
    Fixture()
    {
        result.AddApplication(APP_TYPE_MESSAGE, "sms", 2, 1);
        result.AddApplication(APP_TYPE_MESSAGE, "sms2", 1, 1);
        result.AddApplication(APP_TYPE_WHATSAPP, "wa0", 0);
        result.AddApplication(APP_TYPE_WHATSAPP, "wa", 1, 2);
        for (int calls : { 2, 1 }) {
            FakeApplication& viber = result.AddApplication(APP_TYPE_VIBER, QString(), 1);
            // The calls are added by hand and start ticked like the rest, so unticking them is a
            // visible change.
            viber.calls.resize(size_t(calls));
            for (SViberCallRecord& call : viber.calls)
                call.m_bChecked = true;
        }
        result.AddMedia(APP_TYPE_PHOTO, 2);
        result.AddMedia(APP_TYPE_PHOTO, 1);
        result.AddMedia(APP_TYPE_WHATSAPP, 2);
        selection.SetScanResult(&result);
    }

    // Declared before selection, which points at it, so it is destroyed last. A copied Fixture
    // would have a selection that still points at the first one's result.
    FakeScanResult result;
    ScanRecordSelection selection;
};

// The lookup's answer is used without a null test, so the id must be one that the table knows.
const ScanCategoryRow& Row(int categoryId)
{
    return *ScanCategoryTable::FindCategory(categoryId);
}

// Totals count records and their messages: "sms" has 2 records with 1 message each, giving 4, and
// "wa" has 1 record with 2 messages, giving 3.
const char* const kAllTicked = "4/4 2/2 0/0 3/3 1/1+2/2 1/1+1/1 | 2/2 1/1 2/2";

} // namespace

class tst_ScanRecordSelection : public QObject
{
    Q_OBJECT

private slots:
    void boxTicksItsCategory_data();
    void boxTicksItsCategory();
    void recordsAndMessagesInOrder();
    void nothingWithoutScanResult();
    void entriesOfCategories();
    void selectAllState_data();
    void selectAllState();
};

void tst_ScanRecordSelection::boxTicksItsCategory_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("category");
    // The text expected after unticking; after ticking again it is kAllTicked for each row.
    QTest::addColumn<QString>("state");
    // Records: the first entry of the type with records, with every message.
    QTest::newRow("message") << "category" << int(SCAN_CATEGORY_MESSAGE)
                             << "0/4 2/2 0/0 3/3 1/1+2/2 1/1+1/1 | 2/2 1/1 2/2";
    QTest::newRow("whatsapp skips its empty entry") << "category" << int(SCAN_CATEGORY_WHATSAPP)
                                                    << "4/4 2/2 0/0 0/3 1/1+2/2 1/1+1/1 | 2/2 1/1 2/2";
    // Calls of every Viber entry, their records left.
    QTest::newRow("viber calls") << "category" << int(SCAN_CATEGORY_VIBER_CALL_HISTORY)
                                 << "4/4 2/2 0/0 3/3 1/1+0/2 1/1+0/1 | 2/2 1/1 2/2";
    // Files of every media entry of the kind.
    QTest::newRow("photo") << "category" << int(SCAN_CATEGORY_PHOTO) << "4/4 2/2 0/0 3/3 1/1+2/2 1/1+1/1 | 0/2 0/1 2/2";
    QTest::newRow("whatsapp attachment") << "category" << int(SCAN_CATEGORY_WHATSAPP_ATTACHMENT)
                                         << "4/4 2/2 0/0 3/3 1/1+2/2 1/1+1/1 | 2/2 1/1 0/2";
    // The table knows Contact, but the fixture has no such entry, so nothing may change.
    QTest::newRow("category without data") << "category" << int(SCAN_CATEGORY_CONTACT) << kAllTicked;
    QTest::newRow("reserved id") << "category" << int(SCAN_CATEGORY_RESERVED_10) << kAllTicked;
    QTest::newRow("account row") << "category" << int(SCAN_CATEGORY_WECHAT_ACCOUNT) << kAllTicked;
    // Attachments without a box follow their application.
    QTest::newRow("whatsapp's attachments follow") << "follow" << int(SCAN_CATEGORY_WHATSAPP)
                                                   << "4/4 2/2 0/0 3/3 1/1+2/2 1/1+1/1 | 2/2 1/1 0/2";
    QTest::newRow("nothing follows a row without attachments") << "follow" << int(SCAN_CATEGORY_CALL_HISTORY)
                                                               << kAllTicked;
    // Every application entry's records; calls and files stay.
    QTest::newRow("all applications") << "all" << 0 << "0/4 0/2 0/0 0/3 0/1+2/2 0/1+1/1 | 2/2 1/1 2/2";
}

void tst_ScanRecordSelection::boxTicksItsCategory()
{
    QFETCH(QString, operation);
    QFETCH(int, category);
    QFETCH(QString, state);
    // Built anew for each data row, so no row sees the ticks of another.
    Fixture fixture;
    QCOMPARE(State(fixture.result), QString::fromLatin1(kAllTicked));
    // Unticking comes first, because ticking data that is already ticked would prove nothing. The
    // second pass must bring back exactly what the first took away.
    for (bool check : { false, true }) {
        if (operation == QLatin1String("category"))
            fixture.selection.SelectCategory(Row(category), check);
        else if (operation == QLatin1String("follow"))
            fixture.selection.FollowAttachments(Row(category), check);
        else
            fixture.selection.SelectAllApplications(check);
        QCOMPARE(State(fixture.result), check ? QString::fromLatin1(kAllTicked) : state);
    }
}

void tst_ScanRecordSelection::recordsAndMessagesInOrder()
{
    Fixture fixture;
    IDataApplication* sms = fixture.result.apps.front().get();
    ScanRecordSelection::SelectRecords(sms, false);
    // The log shows the order of the writes: "sms.r0.m0=0" is the first message of the first
    // record being cleared. By default messages come before their record.
    QCOMPARE(fixture.result.log.lines,
             QStringList({ "sms.r0.m0=0", "sms.r0=0", "sms.r1.m0=0", "sms.r1=0" }));
    // Cleared so that the second list holds nothing from the first call.
    fixture.result.log.lines.clear();
    ScanRecordSelection::SelectRecords(sms, true, ScanRecordSelection::RECORD_FIRST);
    QCOMPARE(fixture.result.log.lines,
             QStringList({ "sms.r0=1", "sms.r0.m0=1", "sms.r1=1", "sms.r1.m0=1" }));
    // A null entry must be accepted; the test just has to get past this line.
    ScanRecordSelection::SelectRecords(nullptr, false);
}

void tst_ScanRecordSelection::nothingWithoutScanResult()
{
    Fixture fixture;
    // A selection that was never given a result. The fixture stands beside it to show at the end
    // that its data was not touched.
    ScanRecordSelection selection;
    for (int category : { SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_VIBER_CALL_HISTORY, SCAN_CATEGORY_PHOTO }) {
        selection.SelectCategory(Row(category), false);
        QVERIFY(!selection.RowEntry(Row(category)));
    }
    selection.SelectAllApplications(false);
    selection.FollowAttachments(Row(SCAN_CATEGORY_WHATSAPP), false);
    QVERIFY(selection.EntriesOfType(APP_TYPE_MESSAGE).isEmpty());
    QCOMPARE(State(fixture.result), QString::fromLatin1(kAllTicked));
}

void tst_ScanRecordSelection::entriesOfCategories()
{
    Fixture fixture;
    const auto& apps = fixture.result.apps;
    QCOMPARE(fixture.selection.RowEntry(Row(SCAN_CATEGORY_MESSAGE)), apps[0].get());
    // Index 3 and not 2, because the first WhatsApp entry has no records to show.
    QCOMPARE(fixture.selection.RowEntry(Row(SCAN_CATEGORY_WHATSAPP)), apps[3].get());
    QCOMPARE(fixture.selection.RowEntry(Row(SCAN_CATEGORY_VIBER_CALL_HISTORY)), apps[4].get());
    QVERIFY(!fixture.selection.RowEntry(Row(SCAN_CATEGORY_CONTACT)));
    // Unlike RowEntry, this also returns the empty entry, in the order of the result.
    QCOMPARE(fixture.selection.EntriesOfType(APP_TYPE_WHATSAPP),
             (QVector<IDataApplication*>{ apps[2].get(), apps[3].get() }));
    // A Viber entry without calls is no call table's entry.
    fixture.result.apps[4]->calls.clear();
    // Entry 4 still has its record, but for the call row just the calls count, so entry 5 takes
    // its place.
    QCOMPARE(fixture.selection.RowEntry(Row(SCAN_CATEGORY_VIBER_CALL_HISTORY)), apps[5].get());
}

void tst_ScanRecordSelection::selectAllState_data()
{
    // The numbers are Qt::CheckState values: 0 clear, 1 partly ticked, 2 ticked. The enabled list
    // goes with them index by index.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<int>("state");
    // With no boxes the sum is 0, and that must read as clear, not as everything ticked.
    QTest::newRow("no boxes") << QList<int>{} << QList<bool>{} << int(Qt::Unchecked);
    QTest::newRow("all clear") << QList<int>{ 0, 0 } << QList<bool>{ true, false } << int(Qt::Unchecked);
    QTest::newRow("all ticked") << QList<int>{ 2, 2 } << QList<bool>{ true, true } << int(Qt::Checked);
    QTest::newRow("one part") << QList<int>{ 2, 1 } << QList<bool>{ true, true } << int(Qt::PartiallyChecked);
    QTest::newRow("one clear") << QList<int>{ 2, 0 } << QList<bool>{ true, true } << int(Qt::PartiallyChecked);
    // A disabled clear box does not stop select-all; a disabled ticked one
    // counts against it.
    QTest::newRow("disabled clear") << QList<int>{ 2, 0 } << QList<bool>{ true, false } << int(Qt::Checked);
    // The sum 2 + 2 = 4 is more than the 2 that one enabled box can give, so the answer is
    // partial.
    QTest::newRow("disabled ticked") << QList<int>{ 2, 2 } << QList<bool>{ true, false }
                                     << int(Qt::PartiallyChecked);
    // The states are added up: two half-ticked boxes, one disabled, read
    // as every enabled box ticked.
    QTest::newRow("parts adding up") << QList<int>{ 1, 1 } << QList<bool>{ true, false } << int(Qt::Checked);
}

void tst_ScanRecordSelection::selectAllState()
{
    QFETCH(QList<int>, states);
    QFETCH(QList<bool>, enabled);
    ScanRecordSelection::Tally tally;
    for (int i = 0; i < states.size(); ++i)
        tally.Add(states[i], enabled[i]);
    // QTEST compares with the "state" column of the current data row.
    QTEST(int(tally.State()), "state");
}

QTEST_MAIN(tst_ScanRecordSelection)
#include "tst_ScanRecordSelection.moc"
