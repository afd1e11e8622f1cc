/*
 * Tests the page where file types are picked for restore or export, from a single group panel up
 * to the whole page. A fill call such as SetRestoreFileTypes() creates the panels, and each panel
 * holds one tile per item. Clicks on the tiles' boxes drive the state of the select-all box and of
 * Next, which then emits a signal that depends on the restore type. Check states are 0 for
 * unticked, 1 for partly ticked and 2 for ticked. Page wraps a shown view for the page tests,
 * while the panel tests use FileTypeSelectSubWidget alone.
 */
#include "BackAndNextWidget.h"
#include "CApplicationCheckWindow.h"
#include "FileTypeId.h"
#include "FileTypeSelectSubWidget.h"
#include "FileTypeSelectView.h"
#include "VLStyleButton.h"
#include "VLStyleCheckBox.h"
#include "VLStyleCheckBoxSubImageWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Needed for the QVector<int> columns of addColumn() and QFETCH. It specialises a Qt template, so
// it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(QVector<int>)

namespace {
// Ids are consecutive: Items(3) gives FILE_TYPE_MESSAGE, then that plus 1 and plus 2. Some tests
// also pass such a list as the output argument, to see that its old content is dropped.
QVector<FileTypeItem> Items(int count)
{
    QVector<FileTypeItem> items;
    for (int i = 0; i < count; ++i)
        items.append(FileTypeSelectView::MakeItem(FILE_TYPE_MESSAGE + i));
    return items;
}

// Keeps the order of the items, so comparing ids checks the order of a selection as well as its
// content.
QVector<int> Ids(const QVector<FileTypeItem>& items)
{
    QVector<int> ids;
    for (const FileTypeItem& item : items)
        ids.append(item.m_nId);
    return ids;
}

// Serves a tile and the select-all box alike, since both contain a child of this name.
VLStyleCheckBoxSubImageWidget* BoxOf(QWidget* owner)
{
    return owner->findChild<VLStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
}

// Aims at the inner box because a click on a tile's text or icon does not toggle it, as
// panelClicksAndSelection() checks.
void ClickBox(QWidget* owner)
{
    QTest::mouseClick(BoxOf(owner), Qt::LeftButton);
}

struct Page
{
    explicit Page(RestoreType type) : view(type, 0, nullptr) { view.resize(949, 631); view.show(); }

    VLStyleCheckBox* selectAll() { return view.findChild<VLStyleCheckBox*>(QStringLiteral("widgetCheckAll")); }
    int selectAllState() { return selectAll()->GetCheckState(); }
    VLStyleButton* next() { return view.findChild<VLStyleButton*>(QStringLiteral("pushButton_next")); }
    VLStyleButton* back() { return view.findChild<VLStyleButton*>(QStringLiteral("pushButton_back")); }
    // The tiles of all panels in page order.
    QVector<CApplicationCheckWindow*> tiles()
    {
        // Collected anew on each call. A refill deletes the old panels, so a list kept from before
        // it would hold dangling pointers.
        QVector<CApplicationCheckWindow*> all;
        for (FileTypeSelectSubWidget* panel : view.Groups())
            all += panel->Tiles();
        return all;
    }
    QString label(const char* name) { return view.findChild<QLabel*>(QLatin1String(name))->text(); }
    // isVisibleTo() tells whether the label would show if the view did, so the answer does not
    // depend on the view being on screen.
    bool labelShown(const char* name) { return view.findChild<QLabel*>(QLatin1String(name))->isVisibleTo(&view); }

    FileTypeSelectView view;
};
} // namespace

class tst_FileTypeSelectView : public QObject
{
    Q_OBJECT

private slots:
    // --- the group panel and its tiles ---

    void panelRowsAndGridPlaces_data()
    {
        // A row holds seven tiles and takes 70 pixels, so 7 tiles need 70, 8 need 140 and 15 need
        // 210. The counts sit on both sides of each step.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("1") << 1 << 70;
        QTest::newRow("7") << 7 << 70;
        QTest::newRow("8") << 8 << 140;
        QTest::newRow("14") << 14 << 140;
        QTest::newRow("15") << 15 << 210;
    }

    void panelRowsAndGridPlaces()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        FileTypeSelectSubWidget panel;
        panel.SetItems(QStringLiteral("Group"), Items(count));
        QWidget* area = panel.findChild<QWidget*>(QStringLiteral("widgetMain"));
        QCOMPARE(area->height(), height);
        QCOMPARE(area->minimumHeight(), height);
        auto* grid = panel.findChild<QGridLayout*>();
        for (int i = 0; i < count; ++i) {
            int row, column, rs, cs;
            // Positions are asked for by layout index, hence the indexOf() on the tile. Tile 7
            // must land at row 1, column 0, and tile 14 at row 2, column 0.
            grid->getItemPosition(grid->indexOf(panel.Tiles().at(i)), &row, &column, &rs, &cs);
            QCOMPARE(row, i / 7);
            QCOMPARE(column, i % 7);
        }
        QCOMPARE(panel.Tiles().first()->size(), QSize(132, 70));
        // A panel by itself starts with its tiles unticked; on the page they are ticked after a
        // fill.
        QCOMPARE(panel.Tiles().first()->GetCheckState(), 0);
    }

    void panelRefillAndEmptyGroup()
    {
        FileTypeSelectSubWidget panel;
        panel.SetItems(QStringLiteral("First"), Items(9));
        QPointer<CApplicationCheckWindow> old = panel.Tiles().first();
        panel.SetItems(QStringLiteral("Second"), {});
        // QPointer turns null once its object is destroyed. No event loop runs between the two
        // fills, so the old tiles must be deleted within SetItems() itself; deleteLater() would
        // leave them alive here.
        QVERIFY(old.isNull());
        QVERIFY(panel.findChildren<CApplicationCheckWindow*>().isEmpty());
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Second"));
        // An empty group does not shrink the area: 140 is still the two rows that nine tiles take.
        QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("widgetMain"))->minimumHeight(), 140);
        // With no tiles both answers are true, so an empty panel does not upset a check that every
        // panel is fully ticked or fully unticked.
        QVERIFY(panel.IsAllSelected());
        QVERIFY(panel.IsNoneSelected());
        QVector<FileTypeItem> out = Items(2);
        panel.GetSelected(out);
        QVERIFY(out.isEmpty());
    }

    void panelClicksAndSelection()
    {
        FileTypeSelectSubWidget panel;
        panel.SetItems(QStringLiteral("Group"), Items(3));
        panel.show();
        QSignalSpy changed(&panel, &FileTypeSelectSubWidget::onSelectChanged);

        CApplicationCheckWindow* first = panel.Tiles().at(0);
        // Neither of these two clicks may tick the tile or emit onSelectChanged.
        QTest::mouseClick(first->findChild<QLabel*>(QStringLiteral("labelText")), Qt::LeftButton);
        QTest::mouseClick(first->findChild<QLabel*>(QStringLiteral("labelIcon")), Qt::LeftButton);
        QCOMPARE(first->GetCheckState(), 0);
        QCOMPARE(changed.count(), 0);

        ClickBox(first);
        ClickBox(panel.Tiles().at(2));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.first().first().toInt(), -1);
        QVERIFY(!panel.IsAllSelected());
        QVERIFY(!panel.IsNoneSelected());

        // The list already holds FILE_TYPE_MESSAGE. If GetSelected() appended, that id would come
        // out twice; the expected result has tiles 0 and 2 once each, in tile order.
        QVector<FileTypeItem> out = Items(1);
        panel.GetSelected(out);
        QCOMPARE(Ids(out), (QVector<int>{ FILE_TYPE_MESSAGE, FILE_TYPE_MESSAGE + 2 }));

        // Ticks the tiles without emitting onSelectChanged, so the count stays at 2 and a caller
        // has to refresh whatever depends on the selection itself.
        panel.SelectAll();
        QVERIFY(panel.IsAllSelected());
        QCOMPARE(changed.count(), 2);
        ClickBox(first);
        QCOMPARE(first->GetCheckState(), 0);
    }

    // --- the page ---

    void freshBackupPage()
    {
        Page page(RESTORE_PARTIAL_BACKUP);
        // The first argument is false for a backup and true for the iCloud fill below; the last
        // one, when true, leaves out the message group.
        page.view.SetRestoreFileTypes(false, 0, false);
        QCOMPARE(page.view.Groups().size(), 2);
        QCOMPARE(page.view.Groups().at(0)->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Message"));
        QCOMPARE(page.view.Groups().at(1)->findChild<QLabel*>(QStringLiteral("label"))->text(),
                 QStringLiteral("Third-Party IM APP"));
        // A fill ticks every tile, which puts the select-all box at 2 and makes Next usable
        // without a single click.
        for (CApplicationCheckWindow* tile : page.tiles())
            QCOMPARE(tile->GetCheckState(), 2);
        QCOMPARE(page.selectAllState(), 2);
        QVERIFY(page.next()->isEnabled());
        QCOMPARE(page.label("label_Tip"), QStringLiteral("Choose the data type you want to restore:"));
        QCOMPARE(page.label("label_noteTitle"),
                 QStringLiteral("Note: The program only supports restoring the above data types for now."));
        QVERIFY(!page.labelShown("label_text1"));
        QVERIFY(!page.labelShown("label_text5"));
    }

    // The iCloud fill has the same two groups, but keeps the numbered hints that the backup fill
    // hides in favour of one note line.
    void iCloudPageKeepsTheNumberedNote()
    {
        Page page(RESTORE_ICLOUD_DOWNLOAD);
        page.view.SetRestoreFileTypes(true, 3, false);
        QCOMPARE(page.view.Groups().size(), 2);
        QCOMPARE(page.label("label_noteTitle"), QStringLiteral("Note:"));
        QVERIFY(page.labelShown("label_text1"));
        QVERIFY(page.labelShown("label_text5"));
        QCOMPARE(page.label("label_text3"), QString::fromUtf8("3. Please don\u2019t disconnect your device during the process."));
    }

    // Clicks on tiles (by index over the whole page) and on "Select all" ("A"),
    // then the box's state, Next's state and what Next hands on.
    void selectAllSequences_data()
    {
        QTest::addColumn<bool>("hideMessage");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("selectAll");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<QVector<int>>("selected");
        // Also the page order: tile 0 is messages, 1 WhatsApp and 2 WeChat. Without the message
        // group, WhatsApp moves up to index 0.
        const QVector<int> all{ FILE_TYPE_MESSAGE, FILE_TYPE_WHATSAPP, FILE_TYPE_WECHAT };
        QTest::newRow("fresh fill") << false << QStringList{} << 2 << true << all;
        QTest::newRow("one unticked: partial") << false << QStringList{ "1" } << 1 << true
                                               << QVector<int>{ FILE_TYPE_MESSAGE, FILE_TYPE_WECHAT };
        QTest::newRow("all unticked") << false << QStringList{ "0", "1", "2" } << 0 << false << QVector<int>{};
        // Three clicks untick everything and three more tick it again in another order, passing
        // through the partial state both times before ending at 2.
        QTest::newRow("all ticked again") << false << QStringList{ "0", "1", "2", "2", "0", "1" } << 2 << true << all;
        // From a partial state "Select all" ticks the rest. Only when everything is ticked does it
        // clear the page, as the next row shows.
        QTest::newRow("select all from partial") << false << QStringList{ "2", "A" } << 2 << true << all;
        QTest::newRow("select all when ticked") << false << QStringList{ "A" } << 0 << false << QVector<int>{};
        QTest::newRow("select all from none") << false << QStringList{ "A", "A" } << 2 << true << all;
        QTest::newRow("one ticked after none") << false << QStringList{ "A", "2" } << 1 << true
                                               << QVector<int>{ FILE_TYPE_WECHAT };
        QTest::newRow("no message group") << true << QStringList{} << 2 << true
                                          << QVector<int>{ FILE_TYPE_WHATSAPP, FILE_TYPE_WECHAT };
        QTest::newRow("no message group, select all twice") << true << QStringList{ "A", "A" } << 2 << true
                                                            << QVector<int>{ FILE_TYPE_WHATSAPP, FILE_TYPE_WECHAT };
    }

    void selectAllSequences()
    {
        QFETCH(bool, hideMessage);
        QFETCH(QStringList, clicks);
        QFETCH(int, selectAll);
        QFETCH(bool, nextEnabled);
        QFETCH(QVector<int>, selected);

        Page page(RESTORE_PARTIAL_BACKUP);
        page.view.SetRestoreFileTypes(false, 0, hideMessage);
        for (const QString& click : clicks) {
            if (click == QLatin1String("A"))
                ClickBox(page.selectAll());
            else
                ClickBox(page.tiles().at(click.toInt()));
        }
        QCOMPARE(page.selectAllState(), selectAll);
        QCOMPARE(page.next()->isEnabled(), nextEnabled);

        // Filled with five stale items, which must be gone after the selections of all panels are
        // gathered.
        QVector<FileTypeItem> out = Items(5);
        page.view.GetSelected(out);
        QCOMPARE(Ids(out), selected);

        QSignalSpy scan(&page.view, &FileTypeSelectView::signalScanBackupData);
        QTest::mouseClick(page.next(), Qt::LeftButton);
        // With nothing selected Next is disabled, and the click must emit nothing. The click comes
        // last because a working Next hides the page.
        QCOMPARE(scan.count(), nextEnabled ? 1 : 0);
    }

    void selectedItemsCarryNameAndIcon()
    {
        Page page(RESTORE_PARTIAL_BACKUP);
        page.view.SetRestoreFileTypes(false, 0, false);
        QVector<FileTypeItem> out;
        page.view.GetSelected(out);
        // Checked before the at() calls below: a mismatch leaves the test here, so they cannot run
        // past the end.
        QCOMPARE(out.size(), 3);
        QCOMPARE(out.at(1).m_strName, QStringLiteral("WhatsApp"));
        // Compares just the tail of the path, so the folder in front of it may vary.
        QVERIFY(out.at(1).m_strIconPath.endsWith(QLatin1String("/AppIcon/WhatsApp.png")));
        QCOMPARE(out.at(2).m_strName, QStringLiteral("WeChat"));
    }

    void backAndNextReportTheShowInProgress()
    {
        // Has to come before the spies record anything, since they keep the RestoreType argument
        // as a QVariant.
        qRegisterMetaType<RestoreType>();
        Page page(RESTORE_PARTIAL_BACKUP);
        page.view.SetRestoreFileTypes(false, 0, false);
        QSignalSpy scan(&page.view, &FileTypeSelectView::signalScanBackupData);
        QSignalSpy back(&page.view, &FileTypeSelectView::signalBackGuideView);

        QTest::mouseClick(page.next(), Qt::LeftButton);
        QCOMPARE(scan.count(), 1);
        QCOMPARE(scan.last().first().value<RestoreType>(), RESTORE_PARTIAL_BACKUP);
        QVERIFY(page.view.isHidden());

        // Reused for an iCloud-local restore.
        page.view.SetRestoreType(RESTORE_ICLOUD_LOCAL);
        // Next has hidden the page, so it is shown again before Back is clicked. SetRestoreType()
        // without a new fill is enough to change what Back reports.
        page.view.show();
        QTest::mouseClick(page.back(), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.last().first().value<RestoreType>(), RESTORE_ICLOUD_LOCAL);
        QVERIFY(page.view.isHidden());
    }

    // An iCloud download has its own pair of signals. Next carries the number given to the last
    // fill, so after 4 and then 7 it must report 7, and just once, even though the page was filled
    // twice.
    void iCloudPageReportsTheLatestFill()
    {
        Page page(RESTORE_ICLOUD_DOWNLOAD);
        QSignalSpy scan(&page.view, &FileTypeSelectView::signalScanICloudData);
        QSignalSpy back(&page.view, &FileTypeSelectView::signalBackICloudList);
        page.view.SetRestoreFileTypes(true, 4, false);
        page.view.SetRestoreFileTypes(true, 7, false);
        QTest::mouseClick(page.next(), Qt::LeftButton);
        QCOMPARE(scan.count(), 1);
        QCOMPARE(scan.last().first().toInt(), 7);
        page.view.show();
        QTest::mouseClick(page.back(), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.last().first().toBool(), true);
    }

    void refillTicksEverythingAgain()
    {
        Page page(RESTORE_PARTIAL_BACKUP);
        page.view.SetRestoreFileTypes(false, 0, false);
        // Leaves the page partly ticked, so the refill has something to undo.
        ClickBox(page.tiles().at(0));
        QPointer<FileTypeSelectSubWidget> oldPanel = page.view.Groups().first();
        page.view.SetRestoreFileTypes(false, 0, false);
        QVERIFY(oldPanel.isNull());
        // Counts real child widgets instead of asking Groups(), so a panel dropped from the list
        // but still alive would be noticed.
        QCOMPARE(page.view.findChildren<FileTypeSelectSubWidget*>().size(), 2);
        QCOMPARE(page.selectAllState(), 2);
        for (CApplicationCheckWindow* tile : page.tiles())
            QCOMPARE(tile->GetCheckState(), 2);
    }

    // Each flag bit adds a type: 0x18 brings messages and contacts, 0x2 WeChat, and 0x1E adds 0x4
    // for WhatsApp to those. Messages and contacts share one group, WhatsApp and WeChat the other,
    // and a group with no types is not created, so 0 gives no groups at all. WhatsApp comes before
    // WeChat although its bit is higher.
    void exportListFollowsTheFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("groups");
        QTest::addColumn<QVector<int>>("ids");
        QTest::newRow("none") << 0 << 0 << QVector<int>{};
        QTest::newRow("messages and contacts") << 0x18 << 1 << QVector<int>{ FILE_TYPE_MESSAGE, FILE_TYPE_CONTACT };
        QTest::newRow("wechat only") << 0x2 << 1 << QVector<int>{ FILE_TYPE_WECHAT };
        QTest::newRow("all four") << 0x1E << 2
                                  << QVector<int>{ FILE_TYPE_MESSAGE, FILE_TYPE_CONTACT, FILE_TYPE_WHATSAPP, FILE_TYPE_WECHAT };
    }

    void exportListFollowsTheFlags()
    {
        QFETCH(int, flags);
        QFETCH(int, groups);
        QFETCH(QVector<int>, ids);
        // The view is never shown and no tile is clicked. The types are listed already ticked, so
        // GetSelected() returns the whole list.
        FileTypeSelectView view(FileTypeSelectView::MODE_EXPORT_HOME_ICLOUD_LIST, nullptr);
        view.SetExportFileTypes(flags);
        QCOMPARE(view.Groups().size(), groups);
        QVector<FileTypeItem> out;
        view.GetSelected(out);
        QCOMPARE(Ids(out), ids);
    }
};

QTEST_MAIN(tst_FileTypeSelectView)
#include "tst_FileTypeSelectView.moc"
