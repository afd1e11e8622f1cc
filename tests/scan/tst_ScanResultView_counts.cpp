/*
 * Drives a ScanResultView with a fake scan result and checks what its rows, boxes, select-all box
 * and Next button show. The tests add entries to a FakeScanResult and hand it to the page through
 * MessageCallBack or UpdateScanData, and several then close the scan with EndScan. Look turns a
 * row and its box into one short string, so a whole state can be compared at once. The page works
 * on the caller's result, so each test declares the result before the page and it outlives the
 * page.
 */
#include <QtTest>

#include <QCheckBox>
#include <QTreeWidget>

#include "BackAndNextWidget.h"
#include "contract/ModuleMessage.h"
#include "RestoreType.h"
#include "ScanCategoryId.h"
#include "FakeScanResult.h"
#include "ScanPageDriver.h"
#include "ScanResultView.h"
#include "VLScanResultAnalyze.h"
#include "VLStyleCheckBoxJQ.h"

using ScanPageDriver::ClickBox;
using ScanPageDriver::EndScan;
using ScanPageDriver::GroupTree;
using ScanPageDriver::Key;
using ScanPageDriver::Request;
using ScanPageDriver::Row;
using ScanPageDriver::Shown;

namespace {

// What a user sees of a row: "count, row on/off, box state, box on/off";
// the row's whole text when it is not the category's key with its count.
QString Look(const ScanResultView& page, int id)
{
    // The row and its box are looked up separately, and a category that lacks either one gives
    // "missing" instead of a crash.
    QTreeWidgetItem* row = Row(page, id);
    VLStyleCheckBoxJQ* box = page.CategoryBox(id);
    if (!row || !box)
        return QStringLiteral("missing");
    const QString text = row->text(ScanResultView::COLUMN_NAME);
    // For a key "X" and the text "X (5)" the prefix "X (" has 3 of the 5 characters, and one more
    // is the closing bracket, so mid(3, 1) leaves "5".
    const QString prefix = Key(id) + QStringLiteral(" (");
    const bool counted = text.startsWith(prefix) && text.endsWith(QLatin1Char(')'));
    // The box state is printed as the Qt::CheckState number: 0 unchecked, 1 partially checked, 2
    // checked.
    return QStringLiteral("%1, row %2, box %3 %4")
        .arg(counted ? text.mid(prefix.size(), text.size() - prefix.size() - 1) : text)
        .arg(row->isDisabled() ? "off" : "on")
        .arg(box->GetCheckState())
        .arg(box->isEnabled() ? "on" : "off");
}

// Joins the looks in the order of the ids, so one comparison covers several rows and a failure
// prints them side by side.
QString Looks(const ScanResultView& page, const QList<int>& ids)
{
    QStringList looks;
    for (int id : ids)
        looks << Look(page, id);
    return looks.join(QStringLiteral("; "));
}

// Searches by object name inside the BackAndNextWidget, which the page must already hold because
// the first result is used at once.
QWidget* NextButton(const ScanResultView& page)
{
    return page.findChild<BackAndNextWidget*>()->findChild<QWidget*>("pushButton_next");
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the table for the slot
// of the same name. Every test builds its own result and page, so no state passes from one to the
// next.
class tst_ScanResultView_counts : public QObject
{
    Q_OBJECT

private slots:
    void countsFillInDuringTheScan();
    void sameEndWhateverTheOrder_data();
    void sameEndWhateverTheOrder();
    void endSelectsTheFirstFoundRow_data();
    void endSelectsTheFirstFoundRow();
    void boxesAreUsableOnlyAfterTheEnd();
    void lookupsFindTheFirstEntry();
};

// Rows 29 and 27 are not requested, yet they exist: they come along with 28 and 11.
void tst_ScanResultView_counts::countsFillInDuringTheScan()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1, 6, 3, 22, 28, 11, 17 }));

    result.AddApplication(APP_TYPE_MESSAGE, 5);
    page.MessageCallBack(MSG_SCAN_RESULT_UPDATE, reinterpret_cast<quintptr>(&result), APP_TYPE_MESSAGE);
    // A first find switches the row on and ticks its box, but the box itself stays disabled while
    // the scan runs.
    QCOMPARE(Looks(page, { 1, 6 }), QString("5, row on, box 2 off; 0, row off, box 0 off"));
    QCOMPARE(Row(page, 1)->toolTip(ScanResultView::COLUMN_NAME), Shown(SCAN_CATEGORY_MESSAGE, 5));

    // This entry, like viber and noteFiles below, is changed through its reference after more
    // entries were added, so the fake must keep its entries at fixed addresses.
    FakeApplication& contact = result.AddApplication(APP_TYPE_CONTACT, 0);
    result.AddCountedMedia(APP_TYPE_PHOTO, 3);
    // Row 22 adds up its entries, 2 + 4 = 6, even though an audio entry stands between them.
    result.AddCountedMedia(APP_TYPE_APP_PHOTO, 2);
    result.AddCountedMedia(APP_TYPE_AUDIO, 9);
    result.AddCountedMedia(APP_TYPE_APP_PHOTO, 4);
    FakeApplication& viber = result.AddApplication(APP_TYPE_VIBER, 2);
    FakeMedia& noteFiles = result.AddCountedMedia(APP_TYPE_NOTE, 0);
    result.AddCountedMedia(APP_TYPE_VOICE_MEMO, 4);
    result.AddCountedMedia(APP_TYPE_VOICE_MEMO, 0);
    // The message names only Viber, but the rows of all the entries added since the last message
    // are expected to be filled in.
    page.MessageCallBack(MSG_SCAN_RESULT_UPDATE, reinterpret_cast<quintptr>(&result), APP_TYPE_VIBER);

    const QList<int> rows = { 6, 3, 22, 28, 29, 27, 17 };
    QCOMPARE(Looks(page, rows), QString("0, row off, box 0 off; "
                                        "3, row on, box 2 off; "
                                        "6, row on, box 2 off; "
                                        "2, row on, box 2 off; "
                                        "0, row off, box 0 off; "
                                        "0, row off, box 0 off; "
                                        "4, row on, box 2 off"));
    // The tooltip follows the count down to zero, so an empty row still has its full text there.
    QCOMPARE(Row(page, 27)->toolTip(ScanResultView::COLUMN_NAME), Shown(SCAN_CATEGORY_NOTE_ATTACHMENT, 0));

    contact.SetCount(7);
    // Calls live in the same Viber entry as its messages but are counted in row 29, while row 28
    // shows the entry's own count.
    viber.calls.resize(3);
    noteFiles.files = 3;
    page.MessageCallBack(MSG_SCAN_RESULT_UPDATE, reinterpret_cast<quintptr>(&result), APP_TYPE_CONTACT);
    QCOMPARE(Looks(page, { 6, 29, 27 }), QString("7, row on, box 2 off; "
                                                 "3, row on, box 2 off; "
                                                 "3, row on, box 2 off"));

    // A message without a result changes nothing.
    page.MessageCallBack(MSG_SCAN_RESULT_UPDATE, 0, APP_TYPE_CONTACT);
    QCOMPARE(Look(page, 6), QString("7, row on, box 2 off"));
}

void tst_ScanResultView_counts::sameEndWhateverTheOrder_data()
{
    // Each table row lists what arrives with each update. The repeated "photo" checks that a
    // second update recounts instead of adding: 40 must stay 40, not become 80.
    QTest::addColumn<QStringList>("updates");
    QTest::newRow("message, photo, note files") << QStringList{ "message", "photo", "note" };
    QTest::newRow("note files, photo, message") << QStringList{ "note", "photo", "message" };
    QTest::newRow("photo twice, then message") << QStringList{ "photo", "photo", "message" };
    QTest::newRow("everything only at the end") << QStringList{};
}

// Whatever the order of the updates, the page must end in the same state.
void tst_ScanResultView_counts::sameEndWhateverTheOrder()
{
    QFETCH(QStringList, updates);
    FakeScanResult result;
    ScanResultView page(RESTORE_FULL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1, 3, 11, 12 }));
    QSet<QString> added;
    // Adds each kind once at most, so a name may repeat in the list and the catch-up loop can run
    // over all three kinds. Any name other than "message" or "photo" counts as note files.
    auto add = [&](const QString& what) {
        if (added.contains(what))
            return;
        added.insert(what);
        if (what == "message")
            result.AddApplication(APP_TYPE_MESSAGE, 12);
        else if (what == "photo")
            result.AddCountedMedia(APP_TYPE_PHOTO, 40);
        else
            result.AddCountedMedia(APP_TYPE_NOTE, 2);
    };
    for (const QString& update : updates) {
        add(update);
        page.UpdateScanData(&result, 0);
    }
    // Whatever no update brought arrives with the final one.
    for (const char* what : { "note", "message", "photo" })
        add(what);
    EndScan(page, &result);

    // Note files fill row 27 and leave row 11 at 0, because no note application was added.
    QCOMPARE(Looks(page, { 1, 2, 3, 11, 27, 12 }), QString("12, row on, box 2 on; "
                                                          "0, row off, box 0 off; "
                                                          "40, row on, box 2 on; "
                                                          "0, row off, box 0 off; "
                                                          "2, row on, box 2 on; "
                                                          "0, row off, box 0 off"));
    QVERIFY(NextButton(page)->isEnabled());
    // Select-all is fully checked although three rows are unticked: rows without data do not count
    // against it.
    QCOMPARE(page.findChild<QCheckBox*>("checkBox")->checkState(), Qt::Checked);
}

void tst_ScanResultView_counts::endSelectsTheFirstFoundRow_data()
{
    QTest::addColumn<QList<int>>("appTypes");
    QTest::addColumn<int>("selected");
    // WhatsApp is added first but Contact is expected, so the choice follows the order of the rows
    // and not that of the entries. The casts give a plain int, the type the column declares.
    QTest::newRow("message group first") << QList<int>{ APP_TYPE_WHATSAPP, APP_TYPE_CONTACT } << int(SCAN_CATEGORY_CONTACT);
    QTest::newRow("skips rows without data") << QList<int>{ APP_TYPE_REMINDER, APP_TYPE_WHATSAPP }
                                             << int(SCAN_CATEGORY_WHATSAPP);
    QTest::newRow("memo group last") << QList<int>{ APP_TYPE_REMINDER } << int(SCAN_CATEGORY_REMINDER);
    // 0 stands for no selected row.
    QTest::newRow("nothing found") << QList<int>{} << 0;
}

void tst_ScanResultView_counts::endSelectsTheFirstFoundRow()
{
    QFETCH(QList<int>, appTypes);
    QFETCH(int, selected);
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1, 6, 8, 5 }));
    page.StartProgress(0);
    // An entry that exists but holds nothing must not be selected; the "nothing found" case has
    // just this one.
    result.AddApplication(APP_TYPE_MESSAGE, 0);
    for (int type : appTypes)
        result.AddApplication(type, 3);
    page.UpdateScanData(&result, 0);
    EndScan(page, &result);

    // Each group has a tree with its own selection, so all the trees are walked. This also catches
    // a second row left selected in another group.
    QList<int> selectedRows;
    for (int group = 0; group < SCAN_GROUP_COUNT; ++group) {
        for (QTreeWidgetItem* item : GroupTree(page, group)->selectedItems())
            selectedRows << item->type();
    }
    QCOMPARE(selectedRows, selected ? QList<int>{ selected } : QList<int>{});
    QCOMPARE(NextButton(page)->isEnabled(), selected != 0);
    // The page is never shown here, so isVisible() would be false for every child; isHidden()
    // tells whether the widget itself was hidden.
    QVERIFY(!NextButton(page)->isHidden());
    QVERIFY(page.ScanAnimation()->isHidden());

    auto* selectAll = page.findChild<QCheckBox*>("checkBox");
    // Select-all is enabled after the end even when nothing was found; it is just unchecked.
    QVERIFY(selectAll->isEnabled());
    QCOMPARE(selectAll->checkState(), selected ? Qt::Checked : Qt::Unchecked);
}

void tst_ScanResultView_counts::boxesAreUsableOnlyAfterTheEnd()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1, 6 }));
    FakeApplication& messages = result.AddApplication(APP_TYPE_MESSAGE, 2);
    result.AddApplication(APP_TYPE_CONTACT, 4);
    page.UpdateScanData(&result, 0);

    VLStyleCheckBoxJQ* messageBox = page.CategoryBox(SCAN_CATEGORY_MESSAGE);
    // The box is still disabled, so this click must leave it ticked.
    ClickBox(messageBox);
    QCOMPARE(messageBox->GetCheckState(), int(Qt::Checked));

    EndScan(page, &result);
    ClickBox(messageBox);
    QCOMPARE(messageBox->GetCheckState(), int(Qt::Unchecked));
    // Contact is still ticked, which gives the partial state and keeps Next enabled.
    QCOMPARE(page.findChild<QCheckBox*>("checkBox")->checkState(), Qt::PartiallyChecked);
    QVERIFY(NextButton(page)->isEnabled());

    // A later count keeps the user's choice; only the first find ticks.
    messages.SetCount(9);
    page.UpdateScanData(&result, 0);
    QCOMPARE(Look(page, 1), QString("9, row on, box 0 on"));

    // With the last box cleared nothing is left to restore, so Next goes off and the list of types
    // is empty.
    ClickBox(page.CategoryBox(SCAN_CATEGORY_CONTACT));
    QCOMPARE(page.findChild<QCheckBox*>("checkBox")->checkState(), Qt::Unchecked);
    QVERIFY(!NextButton(page)->isEnabled());
    QVERIFY(page.GetCheckedAppTypes().isEmpty());
}

void tst_ScanResultView_counts::lookupsFindTheFirstEntry()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 20, 3 }));
    // Before the first update the page has no result to search, and both lookups give null.
    QVERIFY(!page.FindApplication(APP_TYPE_WECHAT));
    QVERIFY(!page.FindMedia(APP_TYPE_PHOTO));

    // The first entry is empty, but the lookup must still return it: it goes by position and not
    // by content.
    FakeApplication& first = result.AddApplication(APP_TYPE_WECHAT, 0);
    result.AddApplication(APP_TYPE_WECHAT, 12);
    // The photo row shows 1, neither 5 nor the sum 6, unlike the app photo row, which adds its
    // entries up.
    FakeMedia& photos = result.AddCountedMedia(APP_TYPE_PHOTO, 1);
    result.AddCountedMedia(APP_TYPE_PHOTO, 5);
    page.UpdateScanData(&result, 0);
    QCOMPARE(page.FindApplication(APP_TYPE_WECHAT), &first);
    QCOMPARE(page.FindMedia(APP_TYPE_PHOTO), &photos);
    QVERIFY(!page.FindApplication(APP_TYPE_LINE));
    // The first photo entry with files is counted: the one the preview opens.
    QCOMPARE(Row(page, SCAN_CATEGORY_PHOTO)->text(ScanResultView::COLUMN_NAME), Shown(SCAN_CATEGORY_PHOTO, 1));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ScanResultView_counts)
#include "tst_ScanResultView_counts.moc"
