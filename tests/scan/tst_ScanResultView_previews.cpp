/*
 * Checks which preview window a click on a row opens, what it lists, and how its ticks and the
 * category boxes follow each other. The tests fill a FakeScanResult, pass it on with Update or
 * EndScan, click rows and boxes, and read the windows back as short strings. A viewer is made the
 * first time its row is previewed, then kept and only hidden or shown again. The order of the
 * windows in a string is therefore that of their creation.
 */
#include <QtTest>

#include <QListWidget>
#include <QTableWidget>

#include "FakeScanResult.h"
#include "RestoreType.h"
#include "ScanCategoryId.h"
#include "ScanPageDriver.h"

using namespace ScanPageDriver;

namespace {

// Only direct children count, since each viewer has many inner widgets of its own. A new child
// goes to the end of its parent's list, which makes the order of creation visible to the tests.
QList<QWidget*> PreviewWindows(const ScanResultView& page)
{
    return page.findChild<QWidget*>("WidgetPreview")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The class names of the windows in the preview area, "*" before the
// visible ones.
QString Windows(const ScanResultView& page)
{
    // For example "VLScanResultAnalyze *CContactWindow" means that both windows exist and only the
    // contact viewer is on screen.
    QStringList names;
    for (QWidget* window : PreviewWindows(page))
        names << (window->isVisible() ? "*" : "") + QString(window->metaObject()->className());
    return names.join(QLatin1Char(' '));
}

// Matches by class name, base classes included, so the viewers' headers are not needed here.
// Several viewers can share a class, in which case the first one made is returned; null means none
// was made yet.
QWidget* Window(const ScanResultView& page, const char* className)
{
    for (QWidget* window : PreviewWindows(page)) {
        if (window->inherits(className))
            return window;
    }
    return nullptr;
}

// The lines of a media window as "ticked/total".
QString MediaLines(QWidget* window)
{
    // Only fully checked lines are counted, each comparison adding 0 or 1: three lines with one
    // ticked give "1/3".
    auto* list = window->findChild<QListWidget*>("listMediaFiles");
    int ticked = 0;
    for (int i = 0; i < list->count(); ++i)
        ticked += list->item(i)->checkState() == Qt::Checked;
    return QStringLiteral("%1/%2").arg(ticked).arg(list->count());
}

} // namespace

// Every test calls page.show() before it looks at the windows, because isVisible() is false for
// the children of a page that was never shown.
class tst_ScanResultView_previews : public QObject
{
    Q_OBJECT

private slots:
    void oneWindowPerCategoryShownOneAtATime();
    void rowsWithoutAPreviewShowNothing();
    void folderWindowListsTheEntriesOfItsCreation();
    void boxesAndWindowsStayInStep();
    void viewersReportWithTheirCategoryTag();
    void chatViewersTakeTheirOwnEntry();
    void previewsOpenTheEntryTheirRowCounts();
};

// Follows the window list from the running scan through the end and five clicks. Reopening a
// category must reuse its viewer, and at each step exactly one window is visible.
void tst_ScanResultView_previews::oneWindowPerCategoryShownOneAtATime()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 6, 3, 22, 11 }));
    result.AddApplication(APP_TYPE_CONTACT, "Contact", 2);
    result.AddApplication(APP_TYPE_NOTE, "Note", 2, 1);
    result.AddMedia(APP_TYPE_PHOTO, 3);
    result.AddMedia(APP_TYPE_APP_PHOTO, 2);
    result.AddMedia(APP_TYPE_APP_PHOTO, 1);
    page.show();
    Update(page, &result);
    // An update alone opens no preview; the animation keeps the area until a row is clicked or the
    // scan ends.
    QCOMPARE(Windows(page), QString("*VLScanResultAnalyze"));

    // The end previews the first row with data.
    EndScan(page, &result);
    // The animation is hidden but not removed, so it stays at the head of every later list.
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze *CContactWindow"));

    ClickRow(page, SCAN_CATEGORY_PHOTO);
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze CContactWindow *PrismPreviewWindow"));
    // All three files start out ticked, as the box does on a first find.
    QCOMPARE(MediaLines(Window(page, "PrismPreviewWindow")), QString("3/3"));
    // The two app photo entries share a single folder window.
    ClickRow(page, SCAN_CATEGORY_APP_PHOTO);
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze CContactWindow PrismPreviewWindow *MediaFolderWindow"));
    // Photo and contact already have windows, so of these three clicks only the one on the note
    // row adds to the list.
    ClickRow(page, SCAN_CATEGORY_PHOTO);
    ClickRow(page, SCAN_CATEGORY_NOTE);
    ClickRow(page, SCAN_CATEGORY_CONTACT);
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze *CContactWindow PrismPreviewWindow MediaFolderWindow "
                                    "CNoteWindow"));
    // Geometry is relative to the parent, so a viewer that fills the preview area has exactly its
    // rect().
    QCOMPARE(Window(page, "CContactWindow")->geometry(), page.findChild<QWidget*>("WidgetPreview")->rect());
}

// Covers rows that cannot open a viewer: one without data, a category that has no window, an empty
// entry and a missing one.
void tst_ScanResultView_previews::rowsWithoutAPreviewShowNothing()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 3, 18, 5, 6 }));
    // Skype has data, so its row can be clicked even though no viewer exists for it.
    result.AddApplication(APP_TYPE_SKYPE, "Skype", 2);
    result.AddApplication(APP_TYPE_CALENDAR, "Calendar", 0);
    result.AddMedia(APP_TYPE_PHOTO, 2);
    page.show();

    // A row without data cannot be clicked: the animation stays.
    ClickRow(page, SCAN_CATEGORY_PHOTO);
    QCOMPARE(Windows(page), QString("*VLScanResultAnalyze"));

    // A row found during the scan can be previewed at once.
    Update(page, &result);
    ClickRow(page, SCAN_CATEGORY_PHOTO);
    // The scan has not ended here; opening a preview is enough to hide the animation.
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze *PrismPreviewWindow"));

    // Skype has no window: everything is hidden and the area stays empty.
    ClickRow(page, SCAN_CATEGORY_SKYPE);
    // No name carries a star: the photo window must go too, or it would seem to belong to the
    // Skype row.
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze PrismPreviewWindow"));

    // An empty calendar or a missing contact entry makes no viewer, so a
    // later click tries again.
    page.TreeItemClicked(Row(page, SCAN_CATEGORY_CALENDAR), 0);
    // Without a contact entry the row is disabled and a click would not reach the page, so the
    // test enables it by hand.
    Row(page, SCAN_CATEGORY_CONTACT)->setDisabled(false);
    ClickRow(page, SCAN_CATEGORY_CONTACT);
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze PrismPreviewWindow"));
    // No Update follows, so the next click can succeed only if the page looks the entry up in the
    // live result at that moment.
    result.AddApplication(APP_TYPE_CONTACT, "Contact", 1);
    ClickRow(page, SCAN_CATEGORY_CONTACT);
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze PrismPreviewWindow *CContactWindow"));
}

// Requesting messages also brings the row for their attachments, whose window gathers several
// media entries.
void tst_ScanResultView_previews::folderWindowListsTheEntriesOfItsCreation()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_FULL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1 }));
    // The window must list 2 + 3 = 5 files from the two message entries and leave out the photos
    // added between them.
    result.AddMedia(APP_TYPE_MESSAGE, 2);
    result.AddMedia(APP_TYPE_PHOTO, 4);
    result.AddMedia(APP_TYPE_MESSAGE, 3);
    page.show();
    Update(page, &result);
    ClickRow(page, SCAN_CATEGORY_MESSAGE_ATTACHMENT);
    QWidget* window = Window(page, "MediaFolderWindow");
    QVERIFY(window && window->isVisible());
    QCOMPARE(MediaLines(window), QString("5/5"));

    // The row is updated, but the open window keeps the entries it was made with: 5 lines and not
    // 11.
    result.AddMedia(APP_TYPE_MESSAGE, 6);
    Update(page, &result);
    ClickRow(page, SCAN_CATEGORY_MESSAGE_ATTACHMENT);
    QCOMPARE(MediaLines(window), QString("5/5"));
    // The animation and one folder window; the second click must not make another.
    QCOMPARE(PreviewWindows(page).size(), 2);
}

// Checks both directions between a box and its window. The ticks are read from the window's lines
// and from the entry itself, so a change that reaches only one of them fails.
void tst_ScanResultView_previews::boxesAndWindowsStayInStep()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 3, 22 }));
    SimulatedMedia& photos = result.AddMedia(APP_TYPE_PHOTO, 3);
    SimulatedMedia& appPhotos = result.AddMedia(APP_TYPE_APP_PHOTO, 2);
    page.show();
    EndScan(page, &result);
    // No click is needed, since the end of the scan has already previewed the photo row.
    QWidget* photoWindow = Window(page, "PrismPreviewWindow");
    QVERIFY(photoWindow && photoWindow->isVisible());

    // A box tick reaches the open window, which ticks its lines.
    ClickBox(page.CategoryBox(SCAN_CATEGORY_PHOTO));
    QCOMPARE(MediaLines(photoWindow), QString("0/3"));
    // The files in the result must be unticked as well, not just the lines that show them.
    QCOMPARE(Ticks(photos), QString("0/3"));

    // A line ticked in the window reports back to the box.
    auto* list = photoWindow->findChild<QListWidget*>("listMediaFiles");
    // Changing the item's state makes the list send its change signal, the same path a user's tick
    // takes.
    list->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(Ticks(photos), QString("1/3"));
    // One ticked file out of three puts the category's box, and through it select-all, in the
    // partial state.
    QCOMPARE(page.CategoryBox(SCAN_CATEGORY_PHOTO)->GetCheckState(), int(Qt::PartiallyChecked));
    QCOMPARE(SelectAllBox(page)->checkState(), Qt::PartiallyChecked);

    // A window opened after its box was cleared shows the files as they are.
    ClickBox(page.CategoryBox(SCAN_CATEGORY_APP_PHOTO));
    ClickRow(page, SCAN_CATEGORY_APP_PHOTO);
    // No folder window was open when the box was cleared, so the files must have been unticked
    // directly.
    QCOMPARE(Ticks(appPhotos), QString("0/2"));
    QWidget* folderWindow = Window(page, "MediaFolderWindow");
    auto* folderList = folderWindow->findChild<QListWidget*>("listMediaFiles");
    // The lines are ticked one by one, and the box must end fully checked after the second.
    folderList->item(0)->setCheckState(Qt::Checked);
    folderList->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(page.CategoryBox(SCAN_CATEGORY_APP_PHOTO)->GetCheckState(), int(Qt::Checked));
}

// Clicks inside a note viewer and checks that its report lands on the note category's box.
void tst_ScanResultView_previews::viewersReportWithTheirCategoryTag()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 11 }));
    FakeApplication& notes = result.AddApplication(APP_TYPE_NOTE, "Note", 2, 1);
    page.show();
    EndScan(page, &result);
    QWidget* viewer = Window(page, "CNoteWindow");
    QVERIFY(viewer && viewer->isVisible());

    // The viewer has one tick label for each record, so two records must give two labels.
    QList<QWidget*> ticks = viewer->findChildren<QWidget*>("LabelClick");
    QCOMPARE(ticks.size(), 2);
    QTest::mouseClick(ticks.first(), Qt::LeftButton);
    // Adding both flags tests that exactly one record changed, whichever of the two the first
    // label stands for.
    QCOMPARE(int(notes.records[0]->checked) + int(notes.records[1]->checked), 1);
    QCOMPARE(page.CategoryBox(SCAN_CATEGORY_NOTE)->GetCheckState(), int(Qt::PartiallyChecked));

    // The box click ticks the viewer's records and sends no report back.
    ClickBox(page.CategoryBox(SCAN_CATEGORY_NOTE));
    QCOMPARE(page.CategoryBox(SCAN_CATEGORY_NOTE)->GetCheckState(), int(Qt::Checked));
    QVERIFY(notes.records[0]->checked && notes.records[1]->checked);
}

// Several chat categories and accounts use the same viewer class, so the number of conversations
// is used to tell which entry a window shows.
void tst_ScanResultView_previews::chatViewersTakeTheirOwnEntry()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 8, 20 }));
    result.AddApplication(APP_TYPE_WHATSAPP, "Empty", 0);
    result.AddApplication(APP_TYPE_WHATSAPP, "WhatsApp", 4, 1);
    // The three WeChat entries hold 2, 3 and 5 records, so each account can be recognised by its
    // row count.
    for (int records : { 2, 3, 5 })
        result.AddApplication(APP_TYPE_WECHAT, QStringLiteral("W%1").arg(records), records, 1);
    page.show();
    EndScan(page, &result);
    // Finds the chat viewer that is visible now. The -1 keeps "no viewer shown" apart from a
    // viewer with an empty table.
    auto shownConversations = [&page] {
        for (QWidget* window : PreviewWindows(page)) {
            if (window->isVisible() && window->inherits("CThirdAppWinFrame"))
                return window->findChild<QTableWidget*>("TableMessageList")->rowCount();
        }
        return -1;
    };

    // The first entry of the type with records, past the empty one.
    QCOMPARE(shownConversations(), 4);
    // AccountKey counts from 1: key 3 opens the third WeChat entry, the one with 5 records.
    ClickRow(page, AccountKey(3));
    QCOMPARE(shownConversations(), 5);
    // The row of the category itself opens the first account, with 2 records.
    ClickRow(page, SCAN_CATEGORY_WECHAT);
    QCOMPARE(shownConversations(), 2);
    ClickRow(page, AccountKey(2));
    QCOMPARE(shownConversations(), 3);
    // Going back to an account already opened must show its old viewer, so the list below has four
    // chat windows and not five.
    ClickRow(page, AccountKey(3));
    QCOMPARE(shownConversations(), 5);
    // Four viewers in the order of their first click: WhatsApp, WeChat-3
    // (shown again), WeChat-1, WeChat-2.
    QCOMPARE(Windows(page), QString("VLScanResultAnalyze CThirdAppWinFrame *CThirdAppWinFrame CThirdAppWinFrame "
                                    "CThirdAppWinFrame"));
}

// The row's count, the preview and the box must all pick the same entry; if one took the first
// entry regardless of content, the user would see a count beside an empty window.
void tst_ScanResultView_previews::previewsOpenTheEntryTheirRowCounts()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 3, 6, 11, 5 }));
    // Every kind has an empty entry ahead of the one with data.
    result.AddMedia(APP_TYPE_PHOTO, 0);
    // Kept, like contacts below, to read the ticks from the entry that should be in use after the
    // box clicks.
    SimulatedMedia& photos = result.AddMedia(APP_TYPE_PHOTO, 5);
    result.AddApplication(APP_TYPE_CONTACT, "NoContact", 0);
    FakeApplication& contacts = result.AddApplication(APP_TYPE_CONTACT, "Contact", 3);
    result.AddApplication(APP_TYPE_NOTE, "NoNote", 0);
    result.AddApplication(APP_TYPE_NOTE, "Note", 2);
    result.AddApplication(APP_TYPE_CALENDAR, "NoEvent", 0);
    result.AddApplication(APP_TYPE_CALENDAR, "Event", 4);
    page.show();
    EndScan(page, &result);
    // Counts the table rows of an open viewer. Its window must exist, so the row is clicked before
    // each call.
    auto listed = [&page](const char* className) {
        return Window(page, className)->findChild<QTableWidget*>("TableMessageList")->rowCount();
    };

    // The text says 5 and the window below must list 5 files, skipping the empty entry ahead of
    // them.
    QCOMPARE(Row(page, SCAN_CATEGORY_PHOTO)->text(ScanResultView::COLUMN_NAME), Shown(SCAN_CATEGORY_PHOTO, 5));
    ClickRow(page, SCAN_CATEGORY_PHOTO);
    QCOMPARE(MediaLines(Window(page, "PrismPreviewWindow")), QString("5/5"));

    QCOMPARE(Row(page, SCAN_CATEGORY_CONTACT)->text(ScanResultView::COLUMN_NAME), Shown(SCAN_CATEGORY_CONTACT, 3));
    ClickRow(page, SCAN_CATEGORY_CONTACT);
    QCOMPARE(listed("CContactWindow"), 3);
    QCOMPARE(Row(page, SCAN_CATEGORY_NOTE)->text(ScanResultView::COLUMN_NAME), Shown(SCAN_CATEGORY_NOTE, 2));
    ClickRow(page, SCAN_CATEGORY_NOTE);
    QCOMPARE(listed("CNoteWindow"), 2);
    QCOMPARE(Row(page, SCAN_CATEGORY_CALENDAR)->text(ScanResultView::COLUMN_NAME), Shown(SCAN_CATEGORY_CALENDAR, 4));
    ClickRow(page, SCAN_CATEGORY_CALENDAR);
    QCOMPARE(listed("CCalendarWindow"), 4);

    // The box ticks the entry the row counts.
    ClickBox(page.CategoryBox(SCAN_CATEGORY_CONTACT));
    // All three contacts are cleared at once, which shows that the box acts on the counted entry
    // and not on the empty one.
    QCOMPARE(contacts.Ticks(), QString("0/3"));
    ClickBox(page.CategoryBox(SCAN_CATEGORY_PHOTO));
    QCOMPARE(Ticks(photos), QString("0/5"));
}

QTEST_MAIN(tst_ScanResultView_previews)
#include "tst_ScanResultView_previews.moc"
