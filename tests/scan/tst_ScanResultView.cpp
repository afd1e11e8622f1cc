/*
 * Runs the real scan page without a controller: the tests build a page for a request, send it
 * messages or call the steps of a scan's end, and then read its widgets by object name. Scan data
 * comes from a fake result whose address travels as a number in the message, so the result has to
 * outlive the page's use of it. Some tests show the page and wait for it, since child visibility
 * and mouse clicks depend on a shown window. Messages sent from another thread take a second path,
 * through the event queue of the GUI thread.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <thread>

#include "BackAndNextWidget.h"
#include "contract/ModuleMessage.h"
#include "RestoreType.h"
#include "ScanCategoryId.h"
#include "FakeScanResult.h"
#include "ScanPageDriver.h"
#include "ScanResultView.h"
#include "VLScanResultAnalyze.h"
#include "VLStyleCheckBoxJQ.h"

namespace {

// Differs from the driver's function of the same name in giving nReserved1 a value. The category
// names stay empty, so the page has just the ids to go by.
SScanRequest Request(const QList<int>& ids)
{
    SScanRequest request;
    request.nReserved1 = 7;
    for (int id : ids)
        request.categories.append({ QString(), id });
    return request;
}

// Searches inside the bottom bar, not the whole page. Neither search is tested for null, so a
// renamed widget crashes the test here.
QPushButton* BarButton(const ScanResultView& page, const char* name)
{
    return page.findChild<BackAndNextWidget*>("widget_bottom_button")->findChild<QPushButton*>(name);
}

// The text includes the count, as in "Message (3)", so it tells whether an update reached the row.
QString MessageRowText(const ScanResultView& page)
{
    return ScanPageDriver::Row(page, SCAN_CATEGORY_MESSAGE)->text(ScanResultView::COLUMN_NAME);
}

} // namespace

class tst_ScanResultView : public QObject
{
    Q_OBJECT

private slots:
    void startsScanning();
    void messageEntry_data();
    void messageEntry();
    void messageFromAnotherThreadIsHandledOnTheGuiThread();
    void backAndRestoreCarryTheScanType();
    void scanEndWithoutResultStillOffersBack();
    void endFlagAndButtons();
    void selectAllFollowsTheBoxes_data();
    void selectAllFollowsTheBoxes();
    void checkedAppTypes();
};

void tst_ScanResultView::startsScanning()
{
    ScanResultView page(RESTORE_ICLOUD_LOCAL, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1 }));
    page.show();
    // The hidden parts checked below mean something just because the page is shown: a child of a
    // hidden window is never visible.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Equal minimum and maximum sizes keep the user from resizing the page.
    QCOMPARE(page.minimumSize(), QSize(950, 632));
    QCOMPARE(page.maximumSize(), QSize(950, 632));
    QCOMPARE(page.GetScanType(), int(RESTORE_ICLOUD_LOCAL));
    // The scan type has a say in the source kind: the same constructor argument gives 2 here and 1
    // for RESTORE_WECHAT on the next line.
    QCOMPARE(page.GetSourceKind(), 2);
    QCOMPARE(ScanResultView(RESTORE_WECHAT, ScanResultView::SOURCE_ITUNES_BACKUP, Request({})).GetSourceKind(), 1);

    QVERIFY(!page.findChild<QWidget*>("widget_bottom_button")->isVisible());
    QVERIFY(!page.findChild<QWidget*>("pushButton_stop")->isVisible());
    QCOMPARE(BarButton(page, "pushButton_next")->text(), QString("Restore"));
    auto* selectAll = page.findChild<QCheckBox*>("checkBox");
    // While scanning, the box shows a tick but cannot be clicked.
    QVERIFY(!selectAll->isEnabled());
    QCOMPARE(selectAll->checkState(), Qt::Checked);
    QCOMPARE(page.findChild<QProgressBar*>("progressBar")->width(), 606);
    QCOMPARE(page.findChild<QLabel*>("label_Message_Call")->text(), QString("Message"));
    QCOMPARE(page.findChild<QLabel*>("label_timeText")->text(),
             QString("Scanning the data in the backup. It may take a moment. Please wait..."));
    QCOMPARE(page.findChild<QLabel*>("label_ProgressValue")->text(), QString("0%"));
    QVERIFY(page.ScanAnimation()->isVisible());
}

void tst_ScanResultView::messageEntry_data()
{
    // A 64-bit column, so that the row with bits above the lower 32 reaches the page unchanged.
    QTest::addColumn<quint64>("message");
    QTest::addColumn<bool>("updates");
    QTest::newRow("2948 updates") << quint64(MSG_SCAN_RESULT_UPDATE) << true;
    // Cut down to 32 bits this would equal the update message, so the page has to compare the full
    // value. The 1 is widened first because shifting an int by 32 is undefined.
    QTest::newRow("high bits set") << ((quint64(1) << 32) + MSG_SCAN_RESULT_UPDATE) << false;
    QTest::newRow("above 2948") << quint64(MSG_SCAN_RESULT_UPDATE + 1) << false;
    QTest::newRow("unknown below") << quint64(2947) << false;
}

void tst_ScanResultView::messageEntry()
{
    QFETCH(quint64, message);
    QFETCH(bool, updates);
    // Declared before the page and so destroyed after it, which keeps the address sent below valid
    // for the page's whole life.
    FakeScanResult result;
    ScanResultView page(RESTORE_MESSAGES, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1 }));
    result.AddApplication(APP_TYPE_MESSAGE, 3);

    // Returns 1 for unknown messages too: it reports that the window was reached, not that the
    // page acted on the message.
    QCOMPARE(KVTSendMessage(page.GetHandle(), message, reinterpret_cast<quintptr>(&result), APP_TYPE_MESSAGE), 1);
    // The entry has 3 records, so the row reads "Message (3)" after an update and "Message (0)"
    // when the message was ignored.
    QCOMPARE(MessageRowText(page), updates ? ScanPageDriver::Shown(SCAN_CATEGORY_MESSAGE, 3) : ScanPageDriver::Shown(SCAN_CATEGORY_MESSAGE, 0));

    // Show and hide, guarded the same way.
    page.MessageCallBack((quint64(1) << 32) + MSG_SHOW_WINDOW, 0, 0);
    // The page has not been shown so far, so it must still be hidden after the message with the
    // high bit.
    QVERIFY(!page.isVisible());
    page.MessageCallBack(MSG_SHOW_WINDOW, 0, 0);
    QVERIFY(page.isVisible());
    page.MessageCallBack(MSG_HIDE_WINDOW, 0, 0);
    QVERIFY(!page.isVisible());
    // Viewer reports pass without touching the counts.
    page.MessageCallBack(MSG_SELECT_NONE, 0, APP_TYPE_MESSAGE);
    QCOMPARE(MessageRowText(page), updates ? ScanPageDriver::Shown(SCAN_CATEGORY_MESSAGE, 3) : ScanPageDriver::Shown(SCAN_CATEGORY_MESSAGE, 0));
}

void tst_ScanResultView::messageFromAnotherThreadIsHandledOnTheGuiThread()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_MESSAGES, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1 }));
    result.AddApplication(APP_TYPE_MESSAGE, 8);
    std::thread worker([&] {
        KVTSendMessage(page.GetHandle(), MSG_SCAN_RESULT_UPDATE, reinterpret_cast<quintptr>(&result), APP_TYPE_MESSAGE);
    });
    // The GUI thread is blocked here, so the worker's send must return without waiting for it;
    // otherwise this join would never end.
    worker.join();
    // Still the old count, since the message is waiting in the queue and has not been handled on
    // the worker's thread.
    QCOMPARE(MessageRowText(page), ScanPageDriver::Shown(SCAN_CATEGORY_MESSAGE, 0));
    // Delivers the queued message now, without running an event loop. The result must still exist
    // at this point, as it is read here and not at the time of the send.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(MessageRowText(page), ScanPageDriver::Shown(SCAN_CATEGORY_MESSAGE, 8));
}

void tst_ScanResultView::backAndRestoreCarryTheScanType()
{
    FakeScanResult result;
    ScanResultView page(RESTORE_WHATSAPP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 8 }));
    result.AddApplication(APP_TYPE_WHATSAPP, 2);
    page.show();
    // The end flag comes before the buttons, because SetScanEnded disables Restore and would undo
    // SetButtonsEnabled if called after it.
    page.SetScanEnded(true);
    page.SetButtonsEnabled(true);
    page.ShowFinalScanResult(&result);
    page.OnScanFinished();
    page.UpdateSelectAllState();
    page.slotScanFinished();
    // The clicks below need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Both spies are connected before the first click, so neither signal can be missed.
    QSignalSpy back(&page, &ScanResultView::signalBackRestore);
    QSignalSpy next(&page, &ScanResultView::signalNextRestore);
    QTest::mouseClick(BarButton(page, "pushButton_back"), Qt::LeftButton);
    QTest::mouseClick(BarButton(page, "pushButton_next"), Qt::LeftButton);
    QCOMPARE(back.size(), 1);
    // The signal's first argument is the scan type the page was built with.
    QCOMPARE(back.at(0).at(0).toInt(), int(RESTORE_WHATSAPP));
    QCOMPARE(next.size(), 1);
    QCOMPARE(next.at(0).at(0).toInt(), int(RESTORE_WHATSAPP));
}

void tst_ScanResultView::scanEndWithoutResultStillOffersBack()
{
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1 }));
    page.show();
    page.StartProgress(30);
    // Called with no result shown and no end flag set, as when a scan breaks off; Back has to work
    // from here alone.
    page.slotScanFinished();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QPushButton* back = BarButton(page, "pushButton_back");
    QVERIFY(back->isVisible());
    QVERIFY(back->isEnabled());
    QVERIFY(!BarButton(page, "pushButton_next")->isVisible());
    QSignalSpy spy(&page, &ScanResultView::signalBackRestore);
    // A real click shows that the button is connected, beyond being visible and enabled.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
}

void tst_ScanResultView::endFlagAndButtons()
{
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1 }));
    page.SetButtonsEnabled(false);
    QVERIFY(!BarButton(page, "pushButton_back")->isEnabled());
    QVERIFY(!BarButton(page, "pushButton_next")->isEnabled());
    page.SetButtonsEnabled(true);
    QVERIFY(BarButton(page, "pushButton_next")->isEnabled());

    // Whatever the flag, Restore is disabled and Back enabled.
    page.SetButtonsEnabled(false);
    // Both buttons are disabled at this point, so Back being enabled afterwards is the work of
    // this call, even with false.
    page.SetScanEnded(false);
    QVERIFY(BarButton(page, "pushButton_back")->isEnabled());
    QVERIFY(!BarButton(page, "pushButton_next")->isEnabled());
}

void tst_ScanResultView::selectAllFollowsTheBoxes_data()
{
    // State and enabled flag of the Message, Contact and WhatsApp boxes.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<int>("selectAll");
    QTest::addColumn<bool>("restore");
    const QList<bool> allOn = { true, true, true };
    // States are Qt::CheckState numbers: three enabled boxes at 2 add up to 6, twice their number,
    // which reads as fully ticked.
    QTest::newRow("all checked") << QList<int>{ 2, 2, 2 } << allOn << int(Qt::Checked) << true;
    QTest::newRow("one partial") << QList<int>{ 2, 1, 2 } << allOn << int(Qt::PartiallyChecked) << true;
    QTest::newRow("none") << QList<int>{ 0, 0, 0 } << allOn << int(Qt::Unchecked) << false;
    // The sum is 6, but two enabled boxes can give 4 at most, so select-all shows partial.
    QTest::newRow("checked but disabled box") << QList<int>{ 2, 2, 2 } << QList<bool>{ true, true, false }
                                              << int(Qt::PartiallyChecked) << true;
    // The disabled box still counts for Restore: one tick anywhere is enough to enable it.
    QTest::newRow("only a disabled box checked") << QList<int>{ 0, 0, 2 } << QList<bool>{ true, true, false }
                                                 << int(Qt::PartiallyChecked) << true;
}

void tst_ScanResultView::selectAllFollowsTheBoxes()
{
    QFETCH(QList<int>, states);
    QFETCH(QList<bool>, enabled);
    QFETCH(int, selectAll);
    QFETCH(bool, restore);
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 1, 6, 8 }));
    // In the order of the states and enabled columns; the request above must contain all three, or
    // CategoryBox has no box to return.
    const int ids[] = { SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_CONTACT, SCAN_CATEGORY_WHATSAPP };
    for (int i = 0; i < 3; ++i) {
        page.CategoryBox(ids[i])->SetCheckState(states[i]);
        page.CategoryBox(ids[i])->setEnabled(enabled[i]);
    }
    // Called by hand so that the result rests on the final states and enabled flags of all three
    // boxes.
    page.UpdateSelectAllState();
    QCOMPARE(int(page.findChild<QCheckBox*>("checkBox")->checkState()), selectAll);
    QCOMPARE(BarButton(page, "pushButton_next")->isEnabled(), restore);
}

void tst_ScanResultView::checkedAppTypes()
{
    // The request is out of order on purpose of the comparison below, and it includes Line and
    // Photo, which must not appear in the answer.
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 8, 20, 6, 1, 31, 3 }));
    for (int id : { 1, 6, 8, 20, 31, 3 })
        page.CategoryBox(id)->SetCheckState(Qt::Checked);
    // Types, not category ids: Message 4, Contact 9, WeChat 2, WhatsApp 3. The order is fixed by
    // the page and follows neither the request nor the ids, which would put WhatsApp before
    // WeChat.
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 4, 9, 2, 3 }));

    page.CategoryBox(SCAN_CATEGORY_MESSAGE)->SetCheckState(Qt::Unchecked);
    page.CategoryBox(SCAN_CATEGORY_WECHAT)->SetCheckState(Qt::PartiallyChecked);
    // Message drops out once it is clear, while the partly ticked WeChat stays in: any tick
    // counts.
    QCOMPARE(page.GetCheckedAppTypes(), (QVector<int>{ 9, 2, 3 }));

    ScanResultView contactsOnly(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, Request({ 6 }));
    // A box that is on the page but not ticked adds nothing, so the list starts empty.
    QVERIFY(contactsOnly.GetCheckedAppTypes().isEmpty());
    contactsOnly.CategoryBox(SCAN_CATEGORY_CONTACT)->SetCheckState(Qt::Checked);
    QCOMPARE(contactsOnly.GetCheckedAppTypes(), QVector<int>{ 9 });
}

QTEST_MAIN(tst_ScanResultView)
#include "tst_ScanResultView.moc"
