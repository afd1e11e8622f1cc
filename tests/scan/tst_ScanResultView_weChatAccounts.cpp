/*
 * Checks how the page shows several WeChat accounts and keeps their boxes and records together.
 * The first account uses the requested WeChat row and its category box; each further one that is
 * known when the rows are made gets a row and an account box of its own. The tests fill a fake
 * result, pass it on through an update, the end of the scan or both, and then click or send
 * reports. A click on one usable WeChat box carries over to the others and to their records, while
 * a viewer report stays with the account that sent it.
 */
#include <QtTest>

#include "FakeScanResult.h"
#include "RestoreType.h"
#include "ScanCategoryId.h"
#include "ScanPageDriver.h"

using namespace ScanPageDriver;

namespace {

// The IM group as a user reads it: "text, row on/off, box state on/off".
QString ImRows(const ScanResultView& page)
{
    auto* tree = GroupTree(page, SCAN_GROUP_IM);
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        // The box is taken from the row itself, which reaches category boxes and account boxes
        // alike. A row without such a box would give null and crash the lines below.
        auto* box = qobject_cast<VLStyleCheckBoxJQ*>(tree->itemWidget(row, ScanResultView::COLUMN_BOX));
        // The two texts go in through one arg() call, so a percent sign followed by a digit in the
        // first could not be taken for a placeholder by the second.
        rows << QStringLiteral("%1 [%2], row %3, box %4 %5")
                    .arg(row->text(ScanResultView::COLUMN_NAME), row->text(ScanResultView::COLUMN_KEY))
                    .arg(row->isDisabled() ? "off" : "on")
                    .arg(box->GetCheckState())
                    .arg(box->isEnabled() ? "on" : "off");
    }
    return rows.join(QStringLiteral("; "));
}

// Counts the conversations only. FakeApplication::Ticks(), used in accountRecordsFollowTheirBoxes,
// counts their messages as well.
QString Ticks(FakeApplication& app)
{
    int ticked = 0;
    for (const auto& record : app.records)
        ticked += record->checked;
    return QStringLiteral("%1/%2").arg(ticked).arg(app.records.size());
}

} // namespace

class tst_ScanResultView_weChatAccounts : public QObject
{
    Q_OBJECT

private slots:
    void furtherAccountsGetRowsOnce();
    void twoAccountsEndUsable_data();
    void twoAccountsEndUsable();
    void restorePageTicksEveryWeChatBoxTogether();
    void accountRecordsFollowTheirBoxes();
    void selectAllTicksTheFurtherAccountsRecords();
    void reportsReachTheReportingAccountsBox();
};

void tst_ScanResultView_weChatAccounts::furtherAccountsGetRowsOnce()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 8, 20 }));
    auto* tree = GroupTree(page, SCAN_GROUP_IM);
    // Two rows take 64, so one takes 32; the two rows added for further accounts below must add
    // another 64.
    QCOMPARE(tree->height(), 64);
    result.AddApplication(APP_TYPE_WHATSAPP, "WhatsApp", 3);
    result.AddApplication(APP_TYPE_WECHAT, "W1", 10);
    result.AddApplication(APP_TYPE_WECHAT, "W2", 0);
    result.AddApplication(APP_TYPE_WECHAT, "W3", 5);
    Update(page, &result);

    // During the scan the boxes of accounts with data are ticked but cannot be clicked yet. The
    // first account keeps the key WeChat although its text gains a number, and W2, which has no
    // records, gets a row that is off and unticked.
    QCOMPARE(ImRows(page), QString("WhatsApp (3) [WhatsApp], row on, box 2 off; "
                                   "WeChat-1 (10) [WeChat], row on, box 2 off; "
                                   "WeChat-2 (0) [WeChat-2], row off, box 0 off; "
                                   "WeChat-3 (5) [WeChat-3], row on, box 2 off"));
    QCOMPARE(tree->height(), 64 + 64);

    // An account the core reports later, and new counts, change nothing.
    result.AddApplication(APP_TYPE_WECHAT, "W4", 7);
    // Index 3 is W3, as WhatsApp was added first. It now has 4 records, yet its row must go on
    // showing 5.
    result.apps[3]->records.pop_back();
    Update(page, &result);
    EndScan(page, &result);
    QCOMPARE(ImRows(page), QString("WhatsApp (3) [WhatsApp], row on, box 2 on; "
                                   "WeChat-1 (10) [WeChat], row on, box 2 on; "
                                   "WeChat-2 (0) [WeChat-2], row off, box 0 off; "
                                   "WeChat-3 (5) [WeChat-3], row on, box 2 on"));
    // The two boxes are those of W2 and W3: W1 uses the category box, and W4 came too late to get
    // a row.
    QCOMPARE(page.AccountBoxCount(), 2);
    // W1 and W3 give a 2 each and WhatsApp gives the 3; the unticked W2 adds nothing.
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 2, 3, 2 }));
}

// The account rows can be made by an update or, when none came, by the end of the scan; both ways
// must lead to the same page.
void tst_ScanResultView_weChatAccounts::twoAccountsEndUsable_data()
{
    QTest::addColumn<bool>("updatedDuringScan");
    QTest::newRow("rows built during the scan") << true;
    QTest::newRow("rows built at the end") << false;
}

void tst_ScanResultView_weChatAccounts::twoAccountsEndUsable()
{
    QFETCH(bool, updatedDuringScan);
    FakeScanResult result;
    ScanResultView page(RESTORE_WECHAT, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 20 }));
    result.AddApplication(APP_TYPE_WECHAT, "W1", 4);
    result.AddApplication(APP_TYPE_WECHAT, "W2", 6);
    if (updatedDuringScan)
        Update(page, &result);
    EndScan(page, &result);
    page.show();

    QCOMPARE(ImRows(page), QString("WeChat-1 (4) [WeChat], row on, box 2 on; "
                                   "WeChat-2 (6) [WeChat-2], row on, box 2 on"));
    QVERIFY(RestoreEnabled(page));
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::Checked);
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 2, 2 }));

    // The click goes to the second account's box, but the first account's box has to follow, which
    // leaves nothing to restore.
    ClickBox(page.AccountBox(0));
    QCOMPARE(ImRows(page), QString("WeChat-1 (4) [WeChat], row on, box 0 on; "
                                   "WeChat-2 (6) [WeChat-2], row on, box 0 on"));
    QVERIFY(!RestoreEnabled(page));
    QVERIFY(page.GetCheckedAppTypes().isEmpty());

    ClickBox(page.AccountBox(0));
    QVERIFY(RestoreEnabled(page));
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 2, 2 }));
}

// Places an empty account between two with data, to show that a click passes over a box that is
// off in both directions, and that the WhatsApp row is not drawn in.
void tst_ScanResultView_weChatAccounts::restorePageTicksEveryWeChatBoxTogether()
{
    FakeScanResult result;
    // WeChat is requested before WhatsApp, so the account rows must be inserted between the two
    // and not appended at the end of the group.
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 20, 8 }));
    FakeApplication& first = result.AddApplication(APP_TYPE_WECHAT, "W1", 2, 1);
    FakeApplication& empty = result.AddApplication(APP_TYPE_WECHAT, "W2", 0);
    FakeApplication& third = result.AddApplication(APP_TYPE_WECHAT, "W3", 3, 1);
    result.AddApplication(APP_TYPE_WHATSAPP, "WhatsApp", 1);
    // The reference is there only to name the empty account; its state is read through its row.
    Q_UNUSED(empty);
    Update(page, &result);
    EndScan(page, &result);
    page.show();
    result.log.lines.clear();

    ClickBox(page.CategoryBox(SCAN_CATEGORY_WECHAT));
    QCOMPARE(ImRows(page), QString("WeChat-1 (2) [WeChat], row on, box 0 on; "
                                   "WeChat-2 (0) [WeChat-2], row off, box 0 off; "
                                   "WeChat-3 (3) [WeChat-3], row on, box 0 on; "
                                   "WhatsApp (1) [WhatsApp], row on, box 2 on"));
    QCOMPARE(page.GetCheckedAppTypes(), QVector<int>{ 3 });
    // Every account's records go with the boxes.
    QCOMPARE(Ticks(first) + " " + Ticks(third), QString("0/2 0/3"));

    // Account boxes are counted from the second account, so 1 is W3 and 0 would be the empty W2.
    ClickBox(page.AccountBox(1));
    QCOMPARE(ImRows(page), QString("WeChat-1 (2) [WeChat], row on, box 2 on; "
                                   "WeChat-2 (0) [WeChat-2], row off, box 0 off; "
                                   "WeChat-3 (3) [WeChat-3], row on, box 2 on; "
                                   "WhatsApp (1) [WhatsApp], row on, box 2 on"));
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 2, 3, 2 }));
    QCOMPARE(Ticks(first) + " " + Ticks(third), QString("2/2 3/3"));
}

void tst_ScanResultView_weChatAccounts::accountRecordsFollowTheirBoxes()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 20 }));
    // The accounts differ in shape but not in total, so both read 6/6: 2 conversations with 2
    // messages each make 2 + 4, and 3 with 1 each make 3 + 3.
    FakeApplication& first = result.AddApplication(APP_TYPE_WECHAT, "W1", 2, 2);
    FakeApplication& second = result.AddApplication(APP_TYPE_WECHAT, "W2", 3, 1);
    Update(page, &result);
    EndScan(page, &result);
    page.show();
    // What the restore would take of each account against its box:
    // "box:records" with records ticked/total, messages included.
    auto accounts = [&]() -> QString {
        // The type list tells whether WeChat is restored at all. If it is not, the box counts as 0
        // whatever it shows, so the string describes what a restore would take.
        const bool restored = page.GetCheckedAppTypes().contains(APP_TYPE_WECHAT);
        auto side = [restored](VLStyleCheckBoxJQ* box, FakeApplication& app) {
            return QStringLiteral("%1:%2").arg(restored ? box->GetCheckState() : 0).arg(app.Ticks());
        };
        return side(page.CategoryBox(SCAN_CATEGORY_WECHAT), first) + " " + side(page.AccountBox(0), second);
    };
    QCOMPARE(accounts(), QString("2:6/6 2:6/6"));

    QTest::mouseClick(SelectAllBox(page), Qt::LeftButton);
    QCOMPARE(accounts(), QString("0:0/6 0:0/6"));
    // One click on the further account's box also brings back the first account's records, which
    // Select All had cleared.
    ClickBox(page.AccountBox(0));
    QCOMPARE(accounts(), QString("2:6/6 2:6/6"));
    QTest::mouseClick(SelectAllBox(page), Qt::LeftButton);
    QCOMPARE(accounts(), QString("0:0/6 0:0/6"));
    ClickBox(page.CategoryBox(SCAN_CATEGORY_WECHAT));
    QCOMPARE(accounts(), QString("2:6/6 2:6/6"));

    // An account's open viewer shows the ticks its box set.
    ClickRow(page, AccountKey(2));
    // Repeats the step with the viewer open, where the ticks of both accounts must still change in
    // full and not only those on display.
    ClickBox(page.AccountBox(0));
    QCOMPARE(accounts(), QString("0:0/6 0:0/6"));
    ClickBox(page.CategoryBox(SCAN_CATEGORY_WECHAT));
    QCOMPARE(accounts(), QString("2:6/6 2:6/6"));

    // A report from the account's viewer sets the account's own box.
    Report(page, MSG_SELECT_PARTIAL, APP_TYPE_WECHAT, 1);
    // Account number 1 in a report is the second account, whose box has index 0. Unlike a click,
    // the report does not spread, so the category box stays checked.
    QCOMPARE(page.AccountBox(0)->GetCheckState(), int(Qt::PartiallyChecked));
    QCOMPARE(page.CategoryBox(SCAN_CATEGORY_WECHAT)->GetCheckState(), int(Qt::Checked));
}

// Goes through the select-all box alone, off and on again, so that the further account's records
// are reached without a click on a WeChat box.
void tst_ScanResultView_weChatAccounts::selectAllTicksTheFurtherAccountsRecords()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 20 }));
    FakeApplication& first = result.AddApplication(APP_TYPE_WECHAT, "W1", 2);
    FakeApplication& second = result.AddApplication(APP_TYPE_WECHAT, "W2", 3);
    Update(page, &result);
    EndScan(page, &result);
    page.show();

    QTest::mouseClick(SelectAllBox(page), Qt::LeftButton);
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::Unchecked);
    // These accounts have no messages, so counting conversations covers all of their records.
    QCOMPARE(Ticks(first) + " " + Ticks(second), QString("0/2 0/3"));
    QVERIFY(page.GetCheckedAppTypes().isEmpty());

    QTest::mouseClick(SelectAllBox(page), Qt::LeftButton);
    QCOMPARE(Ticks(first) + " " + Ticks(second), QString("2/2 3/3"));
    // The type 2 appears once for each ticked account, not once for the category.
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 2, 2 }));
}

// Starts with three full accounts and sends reports for the numbers 0 to 3, so each box is reached
// once and one number has no box.
void tst_ScanResultView_weChatAccounts::reportsReachTheReportingAccountsBox()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 20 }));
    for (const char* name : { "W1", "W2", "W3" })
        result.AddApplication(APP_TYPE_WECHAT, name, 2);
    Update(page, &result);
    EndScan(page, &result);
    // Lists the category box first and then the account boxes, which is the order of the account
    // numbers: position n belongs to number n.
    auto states = [&page] {
        return QStringLiteral("%1 %2 %3")
            .arg(page.CategoryBox(SCAN_CATEGORY_WECHAT)->GetCheckState())
            .arg(page.AccountBox(0)->GetCheckState())
            .arg(page.AccountBox(1)->GetCheckState());
    };

    // The chat viewers report with their entry's number as account number.
    Report(page, MSG_SELECT_PARTIAL, APP_TYPE_WECHAT, 2);
    // Number 2 is the third account, so only the last state drops to 1.
    QCOMPARE(states(), QString("2 2 1"));
    // Number 0 is the first account and therefore goes to the category box.
    Report(page, MSG_SELECT_NONE, APP_TYPE_WECHAT, 0);
    QCOMPARE(states(), QString("0 2 1"));
    Report(page, MSG_SELECT_NONE, APP_TYPE_WECHAT, 1);
    QCOMPARE(states(), QString("0 0 1"));
    // There are only the numbers 0 to 2, so this report must not fall back to another account's
    // box.
    Report(page, MSG_SELECT_NONE, APP_TYPE_WECHAT, 3);
    QCOMPARE(states(), QString("0 0 1"));
    // The third account is still partly checked, which is enough to keep select-all between on and
    // off although the other two boxes are off.
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::PartiallyChecked);
}

// Makes the main() of this test program. The moc output is included after it because the class
// with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(tst_ScanResultView_weChatAccounts)
#include "tst_ScanResultView_weChatAccounts.moc"
