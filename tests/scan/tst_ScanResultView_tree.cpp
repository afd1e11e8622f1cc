/*
 * Checks which rows the scan result page builds from a request, before a scan has delivered data.
 * A table of requests is turned into pages, and the row ids of the four group trees are read back
 * as one string and compared, together with the size and visibility of each tree. The remaining
 * tests look at one fresh row and its box, and at the page's helpers for box states, stand-alone
 * boxes and tree selection. No result is passed to a page, so rows and boxes stay as they were
 * built.
 */
#include <QtTest>

#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>

#include "RestoreType.h"
#include "ScanCategoryId.h"
#include "ScanPageDriver.h"
#include "ScanResultView.h"
#include "VLStyleCheckBoxJQ.h"

namespace {

using ScanPageDriver::GroupLabel;
using ScanPageDriver::GroupTree;

// Keeps the order of the ids and lets doubles, 0 and -1 through, as the rows of the table below
// test how the page treats them. The names are filler that no check here compares.
SScanRequest Request(const QList<int>& ids)
{
    SScanRequest request;
    for (int id : ids)
        request.categories.append({ QStringLiteral("name %1").arg(id), id });
    return request;
}

// "1,2|8|3|5,15": the item types of each group's rows, top to bottom.
QString RowsByGroup(const ScanResultView& page)
{
    // A row's item type is its category id. An empty group adds an empty string, so the result has
    // its three bars even when no row was built: "1|8,20||" means that the last two groups are
    // empty.
    QStringList groups;
    for (int group = 0; group < SCAN_GROUP_COUNT; ++group) {
        QTreeWidget* tree = GroupTree(page, group);
        QStringList ids;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            ids << QString::number(tree->topLevelItem(i)->type());
        groups << ids.join(',');
    }
    return groups.join('|');
}

} // namespace

class tst_ScanResultView_tree : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfRequest_data();
    void rowsOfRequest();
    void freshRowLooksBuiltAndDisabled();
    void setBoxStateIgnoresUnknownStates();
    void standAloneBoxesAndFirstCategory();
};

void tst_ScanResultView_tree::rowsOfRequest_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("restoreType");
    QTest::addColumn<QString>("rows");

    // The same three ids are used twice, so that only the restore type differs: a full backup adds
    // 2, 9 and 21 below their applications, a partial one adds none.
    QTest::newRow("partial: no attachment rows") << QList<int>{ 1, 8, 20 } << int(RESTORE_PARTIAL_BACKUP) << "1|8,20||";
    QTest::newRow("full backup: attachment rows follow") << QList<int>{ 1, 8, 20 } << int(RESTORE_FULL_BACKUP)
                                                         << "1,2|8,9,20,21||";
    // The ids of the groups are mixed in the request, yet each group keeps the request's order: 4
    // comes before 6. One id can bring more than one companion, as 28 does with 29 and 30.
    QTest::newRow("companions directly below, request order")
        << QList<int>{ 28, 4, 31, 11, 6, 24, 18, 5 } << int(RESTORE_WECHAT)
        << "4,6|28,29,30,31,32,24,25,18,19||11,27,5,15";
    QTest::newRow("photo group in request order") << QList<int>{ 23, 3, 22, 7 } << int(RESTORE_PARTIAL_BACKUP)
                                                  << "||23,3,22,7|";
    QTest::newRow("ids without rows") << QList<int>{ 10, 13, 14, 26, 0, 33, -1 } << int(RESTORE_PARTIAL_BACKUP)
                                      << "|||";
    QTest::newRow("empty request") << QList<int>{} << int(RESTORE_PARTIAL_BACKUP) << "|||";
    QTest::newRow("an id twice builds one row") << QList<int>{ 6, 6 } << int(RESTORE_PARTIAL_BACKUP) << "6|||";
    // 5 brings 15 with it, so the 15 that follows in the request finds its row already there and
    // adds no second one.
    QTest::newRow("companion also named on its own") << QList<int>{ 5, 15 } << int(RESTORE_PARTIAL_BACKUP)
                                                     << "|||5,15";
    // A companion already built stays where it is: 2 was named first, so 1 lands below it and does
    // not bring another 2.
    QTest::newRow("attachment first, companion later") << QList<int>{ 2, 1 } << int(RESTORE_FULL_BACKUP) << "2,1|||";
    QTest::newRow("attachment id alone has its own line") << QList<int>{ 21, 17 } << int(RESTORE_PARTIAL_BACKUP)
                                                          << "|21||17";
}

// The rows a request builds, and every visible tree exactly as tall as its
// rows, with every row inside it; empty groups are hidden with their label.
void tst_ScanResultView_tree::rowsOfRequest()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, restoreType);
    QFETCH(QString, rows);

    ScanResultView page(restoreType, ScanResultView::SOURCE_ITUNES_BACKUP, Request(ids));
    page.show();
    // Visibility and item rectangles mean something only once the window is up and laid out, hence
    // the wait before the checks.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(RowsByGroup(page), rows);

    const QStringList groups = rows.split('|');
    for (int g = 0; g < SCAN_GROUP_COUNT; ++g) {
        QTreeWidget* tree = GroupTree(page, g);
        QLabel* label = GroupLabel(page, g);
        const int nRows = tree->topLevelItemCount();
        QCOMPARE(tree->isVisible(), nRows > 0);
        QCOMPARE(label->isVisible(), nRows > 0);
        // A hidden tree has no rows to measure, so the size checks apply to filled groups only.
        if (nRows == 0)
            continue;
        QCOMPARE(tree->height(), nRows * ScanResultView::kRowHeight);
        QVERIFY(!tree->verticalScrollBar()->isVisible());
        QVERIFY(!tree->horizontalScrollBar()->isVisible());
        for (int i = 0; i < nRows; ++i) {
            const QRect rect = tree->visualItemRect(tree->topLevelItem(i));
            QCOMPARE(rect.height(), ScanResultView::kRowHeight);
            // QRect::bottom() is the last pixel line inside the rectangle, top + height - 1. Two
            // rows of height h end at 2h - 1, which must be less than a viewport height of 2h, so
            // the comparison is strict.
            QVERIFY2(rect.bottom() < tree->viewport()->height(), qPrintable(QString("row %1 cut off").arg(i)));
        }
    }
    // Every built row has its box, and every row kind only one.
    for (const QString& group : groups) {
        // Without SkipEmptyParts an empty group would yield one empty string, which toInt() turns
        // into 0, an id that has no box.
        for (const QString& id : group.split(',', Qt::SkipEmptyParts))
            QVERIFY(page.CategoryBox(id.toInt()));
    }
}

// Uses the attachment row that the page adds below Message in a full backup, so it covers a row
// the request did not name.
void tst_ScanResultView_tree::freshRowLooksBuiltAndDisabled()
{
    ScanResultView page(RESTORE_FULL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1 }));
    auto* tree = GroupTree(page, SCAN_GROUP_MESSAGE);
    QCOMPARE(tree->topLevelItemCount(), 2);

    QTreeWidgetItem* row = tree->topLevelItem(1);
    QCOMPARE(row->type(), int(SCAN_CATEGORY_MESSAGE_ATTACHMENT));
    QCOMPARE(row->text(ScanResultView::COLUMN_NAME), ScanPageDriver::Shown(SCAN_CATEGORY_MESSAGE_ATTACHMENT, 0));
    QCOMPARE(row->text(ScanResultView::COLUMN_KEY), ScanPageDriver::Key(SCAN_CATEGORY_MESSAGE_ATTACHMENT));
    QVERIFY(row->toolTip(ScanResultView::COLUMN_NAME).isEmpty());
    QVERIFY(row->isDisabled());

    VLStyleCheckBoxJQ* box = page.CategoryBox(SCAN_CATEGORY_MESSAGE_ATTACHMENT);
    // The box in the tree and the one found by category must be the same object. The cast gives
    // both sides of QCOMPARE the same type.
    QCOMPARE(tree->itemWidget(row, ScanResultView::COLUMN_BOX), static_cast<QWidget*>(box));
    QCOMPARE(box->GetCheckState(), int(Qt::Unchecked));
    QVERIFY(!box->isEnabled());
    QVERIFY(!page.CategoryBox(SCAN_CATEGORY_PHOTO));
}

void tst_ScanResultView_tree::setBoxStateIgnoresUnknownStates()
{
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 6 }));
    VLStyleCheckBoxJQ* box = page.CategoryBox(SCAN_CATEGORY_CONTACT);
    // 1 is the partly checked state. The calls with 3 and -1 lie outside 0 to 2 and must leave it
    // in place.
    ScanResultView::SetBoxState(1, box);
    QCOMPARE(box->GetCheckState(), 1);
    ScanResultView::SetBoxState(3, box);
    ScanResultView::SetBoxState(-1, box);
    QCOMPARE(box->GetCheckState(), 1);
    // A null box is accepted; there is nothing to compare, the test passes by getting past the
    // call.
    ScanResultView::SetBoxState(2, nullptr);
}

// The helpers the page offers beside its rows: a stand-alone box is made
// unchecked and disabled and found again by its id, first one first.
void tst_ScanResultView_tree::standAloneBoxesAndFirstCategory()
{
    ScanResultView empty(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({}));
    // An empty request still gives an id, 14, which is one of those that build no row.
    QCOMPARE(empty.GetFirstCategoryId(), 14);
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 28, 1 }));
    // The first id is the first in the request, not the lowest: 28 and not 1.
    QCOMPARE(page.GetFirstCategoryId(), 28);

    QVERIFY(!page.FindCategoryBox(SCAN_CATEGORY_CONTACT));
    // Both boxes become children of this widget, and Qt deletes them together with it, so nothing
    // below frees them.
    QWidget parent;
    VLStyleCheckBoxJQ* first = page.CreateCategoryBox(SCAN_CATEGORY_CONTACT, &parent);
    VLStyleCheckBoxJQ* second = page.CreateCategoryBox(SCAN_CATEGORY_CONTACT, &parent);
    QCOMPARE(first->parent(), &parent);
    QCOMPARE(first->GetItemId(), qint64(SCAN_CATEGORY_CONTACT));
    QCOMPARE(first->GetCheckState(), int(Qt::Unchecked));
    QVERIFY(!first->isEnabled());
    QCOMPARE(page.FindCategoryBox(SCAN_CATEGORY_CONTACT), first);
    // A second call for the same id makes a new box instead of handing back the first.
    QVERIFY(second != first);
    // The rows' own boxes are not in that list.
    QVERIFY(!page.FindCategoryBox(SCAN_CATEGORY_VIBER));

    auto* tree = GroupTree(page, SCAN_GROUP_IM);
    auto* other = GroupTree(page, SCAN_GROUP_MESSAGE);
    // Rows are built disabled, and Qt does not report a disabled item as selected, so the row is
    // enabled before it is selected.
    tree->topLevelItem(0)->setDisabled(false);
    tree->topLevelItem(0)->setSelected(true);
    // The selection survives when the given item belongs to the tree and is cleared when it
    // belongs to another, which leaves one selected row across the groups.
    ScanResultView::ClearTreeSelection(tree, tree->topLevelItem(0));
    QCOMPARE(tree->selectedItems().size(), 1);
    ScanResultView::ClearTreeSelection(tree, other->topLevelItem(0));
    QVERIFY(tree->selectedItems().isEmpty());
}

QTEST_MAIN(tst_ScanResultView_tree)
#include "tst_ScanResultView_tree.moc"
