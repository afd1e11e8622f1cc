#include <QAtomicInt>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AppRestoreTable.h"

#include "CApplicationCheckWindow.h"
#include "CBackupThread.h"
#include "FileTypeId.h"
#include "FileTypeSelectView.h"
#include "FlowModule.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackScan.h"
#include "ModalSeam.h"
#include "contract/ModuleMessage.h"
#include "ScanCategoryTable.h"
#include "ScanResultView.h"
#include "TestWait.h"
#include "VLMessageBox.h"
#include "VLStyleCheckBoxJQ.h"

namespace {

const QString kExitQuestion = QStringLiteral(
    "Are you sure that you want to exit? If you exit, the scanning result won't be saved.");

// The rows the scan page built, in category order.
QList<int> Rows(ScanResultView* page)
{
    // CategoryBox is null for a category without a row; ids start at 1 because 0 stands for no
    // category in the mapping.
    QList<int> rows;
    for (int id = 1; id <= SCAN_CATEGORY_LAST; ++id)
        if (page->CategoryBox(id) != nullptr)
            rows << id;
    return rows;
}

// A folder whose files add up to bytes (a sparse file: nothing is written).
void FillFolder(const QString& folder, qint64 bytes)
{
    QFile file(folder + QStringLiteral("/Manifest.db"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(bytes));
}

// The estimate the page was started with, from its progress timer.
int EstimateShown(ScanResultView* page)
{
    // Undoes the timer's interval of (estimate + 10) * 10 ms: 5220 ms gives 522 - 10 = 512, and
    // 100 ms gives 0. With no timer yet it returns -1, which no test expects, so a waiting compare
    // keeps waiting.
    auto* timer = page->findChild<QTimer*>(QStringLiteral("progressTimer"));
    return timer == nullptr ? -1 : timer->interval() / 10 - 10;
}

} // namespace

class tst_SalvoMainWindow_scan : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void dataTypesMapToScanCategories_data()
    {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<int>("scanCategory");
        QTest::addColumn<int>("extraction");
        // File type, scan category, app type to extract. 0 means none: in the last group there is
        // no category either, and only 0x1001, 0x100B and 0x1012 have an app type. The last two
        // values, 0x1000 and 0x1021, lie just outside the range.
        const int table[][3] = {
            {0x1001, 1, 4}, {0x1002, 6, 0}, {0x1003, 4, 0}, {0x1004, 11, 0}, {0x1005, 7, 0},
            {0x1008, 3, 0}, {0x1009, 5, 0}, {0x100A, 12, 0}, {0x100B, 8, 3}, {0x100C, 10, 0},
            {0x100D, 13, 0}, {0x100E, 15, 0}, {0x100F, 16, 0}, {0x1010, 17, 0}, {0x1011, 18, 0},
            {0x1012, 20, 2}, {0x1013, 22, 0}, {0x1014, 23, 0}, {0x1015, 21, 0}, {0x1016, 2, 0},
            {0x1017, 9, 0}, {0x1018, 19, 0}, {0x1019, 24, 0}, {0x101C, 28, 0}, {0x101F, 31, 0},
            {0x1020, 32, 0},
            // No category at all.
            {0x1006, 0, 0}, {0x1007, 0, 0}, {0x101A, 0, 0}, {0x101B, 0, 0}, {0x101D, 0, 0},
            {0x101E, 0, 0}, {0x1000, 0, 0}, {0x1021, 0, 0},
        };
        // Names each data row by its value in hex, so a failure names the file type.
        for (const auto& row : table)
            QTest::addRow("0x%x", row[0]) << row[0] << row[1] << row[2];
    }

    void dataTypesMapToScanCategories()
    {
        QFETCH(int, fileType);
        QFETCH(int, scanCategory);
        QFETCH(int, extraction);
        QCOMPARE(ScanCategoryTable::CategoryOfFileType(fileType), scanCategory);
        QCOMPARE(AppRestoreTable::ExtractionCategoryOf(fileType), extraction);
    }

    void tickedTypesMakeTheRequestAndTheExtraction_data()
    {
        // untick holds positions of tiles on the type page, rows the category ids expected: tiles
        // 0, 1 and 2 are message, WhatsApp and WeChat, which make the rows 1, 8 and 20.
        QTest::addColumn<QList<int>>("untick");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("extraction");
        // No attachment rows beside the chosen ones on a restore of chosen types.
        QTest::newRow("message, whatsapp, wechat") << QList<int>{} << QList<int>{1, 8, 20}
            << QStringList{"AddAppType(4)", "AddAppType(3)", "AddAppType(2)", "extractor Start()"};
        QTest::newRow("wechat only") << QList<int>{0, 1} << QList<int>{20}
            << QStringList{"AddAppType(2)", "extractor Start()"};
    }

    void tickedTypesMakeTheRequestAndTheExtraction()
    {
        QFETCH(QList<int>, untick);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, extraction);
        FlowModule module;
        module.chooseBackup();
        module.host.mainWindow.clear();
        module.scanPartial(untick);

        ScanResultView* page = module.scanPage();
        QVERIFY(page != nullptr);
        QCOMPARE(module.current(), static_cast<QWidget*>(page));
        QVERIFY(page->isVisible());
        QCOMPARE(page->GetScanType(), int(RESTORE_PARTIAL_BACKUP));
        QCOMPARE(Rows(page), rows);
        QCOMPARE(module.log, extraction);
        // Preview first, then busy; the idle that ends the busy state comes only with the end of
        // the scan.
        QCOMPARE(module.hostMessages(), (QList<quint64>{MSG_PREVIEW_BEGIN, MSG_MODULE_BUSY}));
    }

    void theScanRunsOnTheCoreInOrder()
    {
        FlowModule module;
        module.backup->result.AddApplication(APP_TYPE_MESSAGE, 12);
        module.backup->result.AddApplication(APP_TYPE_WHATSAPP, 3);
        module.chooseBackup();
        module.scanPartial({2});
        ScanResultView* page = module.scanPage();
        QSignalSpy updates(page, &ScanResultView::Signal_MessageCallBack);

        // Nothing scans before the extraction ends; its end starts the scanner once.
        module.extractionEvent(BackupEvent::Started);
        QVERIFY(!module.log.contains("scanner Start"));
        module.extractionEvent(BackupEvent::Finished);
        QCOMPARE(module.log.count("scanner Start"), 1);

        module.host.mainWindow.clear();
        module.scanEvent(ScanEvent::CategoryScanned, APP_TYPE_MESSAGE);
        module.scanEvent(ScanEvent::CategoryScanned, APP_TYPE_WHATSAPP);
        // The update carries the result as a number. It is cast to the interface first, since the
        // interface part may lie at another address than the whole object, and the number must be
        // the address of that part.
        const auto address = quint64(quintptr(static_cast<IDataScanResult*>(&module.backup->result)));
        QCOMPARE(updates.count(), 2);
        QCOMPARE(updates.at(0), (QList<QVariant>{qulonglong(MSG_SCAN_RESULT_UPDATE), address, qulonglong(APP_TYPE_MESSAGE)}));
        QCOMPARE(updates.at(1).at(2).toULongLong(), qulonglong(APP_TYPE_WHATSAPP));
        // Categories are news for the page only; the host hears nothing until the finish.
        QVERIFY(module.hostMessages().isEmpty());

        module.scanEvent(ScanEvent::Finished);
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_MODULE_IDLE});
        QVERIFY(page->CategoryBox(SCAN_CATEGORY_MESSAGE)->isEnabled());
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("pushButton_next"))->isEnabled());
        // WeChat was unticked for the scan, so only the two scanned types can go to a restore.
        QCOMPARE(page->GetCheckedAppTypes(), (QVector<int>{APP_TYPE_MESSAGE, APP_TYPE_WHATSAPP}));
    }

    // If each scan added another connection without dropping the last, the newest page would get
    // one update in the first round, two in the second and three in the third.
    void eachCategoryReachesOnlyTheNewestPage()
    {
        FlowModule module;
        module.chooseBackup();
        for (int round = 0; round < 3; ++round) {
            module.scanPartial();
            ScanResultView* page = module.scanPage();
            QSignalSpy updates(page, &ScanResultView::Signal_MessageCallBack);
            module.extractionEvent(BackupEvent::Finished);
            module.scanEvent(ScanEvent::CategoryScanned, APP_TYPE_MESSAGE);
            module.scanEvent(ScanEvent::Finished);
            QCOMPARE(updates.count(), 1);
            // Leaving the page asks a question, and its answer has to be queued before the click.
            ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
            FlowModule::clickBar(page, "pushButton_back");
            FlowModule::settle();
            QCOMPARE(module.scanPage(), static_cast<ScanResultView*>(nullptr));
        }
    }

    void backAsksFirstAndKeepsTheTicks()
    {
        FlowModule module;
        module.chooseBackup();
        module.scanPartial({1});
        module.extractionEvent(BackupEvent::Finished);
        module.scanEvent(ScanEvent::Finished);
        QPointer<ScanResultView> page = module.scanPage();

        // Cancel, or closing the box, keeps the page and its result.
        for (int answer : {int(VLMessageBox::Button_Cancel), 0}) {
            ModalSeam::queueAnswer(answer);
            FlowModule::clickBar(page, "pushButton_back");
            FlowModule::settle();
            QCOMPARE(ModalSeam::lastShown(), kExitQuestion);
            QVERIFY(page != nullptr);
            QCOMPARE(module.current(), static_cast<QWidget*>(page));
        }
        QCOMPARE(module.backup->result.clears, 0);

        module.host.mainWindow.clear();
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        FlowModule::clickBar(page, "pushButton_back");
        FlowModule::settle();
        QVERIFY(page == nullptr);
        QCOMPARE(module.current(), static_cast<QWidget*>(module.typePage()));
        // 2 and 0 are Qt's checked and unchecked; tile 1 is the one unticked for the scan.
        QCOMPARE(module.tiles().at(0)->GetCheckState(), 2);
        QCOMPARE(module.tiles().at(1)->GetCheckState(), 0);
        QCOMPARE(module.backup->result.clears, 1);
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_PREVIEW_END});

        // The result went with that page: hiding the module releases nothing more.
        KVTSendMessage(module.window.GetHandle(), MSG_HIDE_WINDOW, 0, 0);
        QCOMPARE(module.backup->result.clears, 1);
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_PREVIEW_END});
    }

    // No scanner after the extraction: the scan ends as one without a result,
    // with the host idle once and Back leading to the data types.
    void aBackupWithoutAScannerEndsTheScan()
    {
        FlowModule module;
        module.backup->offersScanner = false;
        module.chooseBackup();
        module.host.mainWindow.clear();
        module.scanPartial();
        module.extractionEvent(BackupEvent::Finished);
        // The repeated end must not send a second idle.
        module.extractionEvent(BackupEvent::Finished);
        QCOMPARE(module.hostMessages(), (QList<quint64>{MSG_PREVIEW_BEGIN, MSG_MODULE_BUSY, MSG_MODULE_IDLE}));

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        FlowModule::clickBar(module.scanPage(), "pushButton_back");
        FlowModule::settle();
        QCOMPARE(ModalSeam::lastShown(), kExitQuestion);
        QCOMPARE(module.current(), static_cast<QWidget*>(module.typePage()));
        QVERIFY(module.typePage()->isVisible());
    }

    // A core frees the records in Clear. Leaving the page while a chat
    // search still reads them must not free them under it: the result goes
    // only after the page and its viewers, which wait for their searches.
    void theResultOutlivesARunningSearch()
    {
        FlowModule module;
        module.chooseBackup();
        module.scanPartial();
        module.finishScan({APP_TYPE_WHATSAPP});
        ScanResultView* page = module.scanPage();
        auto* search = page->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
        QVERIFY(search != nullptr);

        // Written and read by the search's thread and this one, hence atomic.
        QAtomicInt freed(0);
        QAtomicInt pageGone(0);
        QAtomicInt readsAfterFree(0);
        QSemaphore searching;
        module.backup->result.onClear = [&] { freed.storeRelease(1); };
        // QObject emits destroyed before it deletes its children, so the search is let go just
        // before a viewer among them waits for it; without this the wait would last until the time
        // limit.
        connect(page, &QObject::destroyed, this, [&] { pageGone.storeRelease(1); });
        FakeApplication& chats = *module.backup->result.apps.front();
        QVERIFY(!chats.records.empty());
        for (auto& record : chats.records) {
            record->onGetName = [&] {
                // The window's own thread must pass: held here, it could neither free the records
                // nor destroy the page.
                if (QThread::currentThread() == qApp->thread())
                    return;
                // Holds the search inside a record until the records are
                // freed or the page is on its way out.
                searching.release();
                QElapsedTimer held;
                held.start();
                while (!freed.loadAcquire() && !pageGone.loadAcquire() && held.elapsed() < kTestWaitMs)
                    QThread::msleep(1);
                // The hook returns into the search, which goes on reading; if the records went
                // first, that counts as a read after the free.
                if (freed.loadAcquire())
                    readsAfterFree.ref();
            };
        }

        search->setText(QStringLiteral("no such text"));
        // Waits until the search is really inside a record; otherwise the page could be gone
        // before it starts and the test would show nothing.
        QVERIFY(searching.tryAcquire(1, kTestWaitMs));
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        FlowModule::clickBar(page, "pushButton_back");
        FlowModule::settle();

        QCOMPARE(module.scanPage(), static_cast<ScanResultView*>(nullptr));
        QCOMPARE(readsAfterFree.loadAcquire(), 0);
        QCOMPARE(module.backup->result.clears, 1);
        QCOMPARE(module.hostMessages().count(MSG_PREVIEW_END), 1);
    }

    void theDataTypePageScansForItsLatestType()
    {
        FlowModule module;
        module.chooseBackup();
        module.scanPartial();
        module.window.slotScanResultBackView(RESTORE_PARTIAL_BACKUP);
        FlowModule::settle();
        // The type page is reused, as the count of 1 shows, so the second scan must take the type
        // given last and not the one the page was made for.
        module.scanPartial({}, RESTORE_ICLOUD_LOCAL);
        QCOMPARE(module.scanPage()->GetScanType(), int(RESTORE_ICLOUD_LOCAL));
        QCOMPARE(module.window.findChildren<FileTypeSelectView*>().size(), 1);
    }

    void hidingDuringTheScanReleasesTheResultWhenTheScanEnds()
    {
        FlowModule module;
        module.chooseBackup();
        module.scanPartial();
        module.extractionEvent(BackupEvent::Finished);
        module.host.mainWindow.clear();

        KVTSendMessage(module.window.GetHandle(), MSG_HIDE_WINDOW, 0, 0);
        FlowModule::settle();
        QCOMPARE(module.scanPage(), static_cast<ScanResultView*>(nullptr));
        // The scan still fills the result: it is not released under it.
        QCOMPARE(module.backup->result.clears, 0);
        QVERIFY(module.hostMessages().isEmpty());

        // These arrive with no page left: the category goes nowhere, and the finish makes the
        // window release the result it had kept for the scan.
        module.scanEvent(ScanEvent::CategoryScanned, APP_TYPE_MESSAGE);
        module.scanEvent(ScanEvent::Finished);
        QCOMPARE(module.backup->result.clears, 1);
        // Idle first, since the scan has ended, then the end of the preview, which comes with the
        // release.
        QCOMPARE(module.hostMessages(), (QList<quint64>{MSG_MODULE_IDLE, MSG_PREVIEW_END}));
    }

    void theEstimateComesFromTheBackupFolder_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("estimate");
        // The estimate counts whole units of 10 MiB: one byte short of the first gives 0, and 5
        // GiB is 5120 MiB, hence 512.
        QTest::newRow("under 10 MiB") << qint64(10 * 1024 * 1024 - 1) << 0;
        QTest::newRow("5 GiB") << qint64(5) * 1024 * 1024 * 1024 << 512;
    }

    void theEstimateComesFromTheBackupFolder()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, estimate);
        // Declared before the module, so the folder is removed only after the window is gone.
        QTemporaryDir folder;
        FillFolder(folder.path(), bytes);
        FlowModule module;
        module.backup->path = folder.path();
        module.chooseBackup();
        module.scanPartial();
        ScanResultView* page = module.scanPage();
        // The size is counted on another thread, so the value comes some time after the page; the
        // compare runs the event loop until it does.
        QTRY_COMPARE_WITH_TIMEOUT(EstimateShown(page), estimate, kTestWaitMs);
    }

    void aNewScanIgnoresTheEarlierEstimate()
    {
        QTemporaryDir big, small;
        FillFolder(big.path(), qint64(5) * 1024 * 1024 * 1024);
        FillFolder(small.path(), 1024);
        FlowModule module;
        module.chooseBackup();
        module.backup->path = big.path();
        module.scanPartial();
        // The first estimate is made and on its way; a second scan starts
        // before it arrives.
        const QList<CBackupThread*> first = module.window.findChildren<CBackupThread*>();
        QCOMPARE(first.size(), 1);
        // wait blocks without running this thread's event loop, so the big folder's 512 is not
        // delivered before the second scan has begun.
        QVERIFY(first.first()->wait(kTestWaitMs));
        module.window.slotScanResultBackView(RESTORE_PARTIAL_BACKUP);
        module.backup->path = small.path();
        module.scanPartial();
        ScanResultView* page = module.scanPage();
        // A first match is not enough: the late 512 could still replace this 0, hence the second
        // look once the threads are gone.
        QTRY_COMPARE_WITH_TIMEOUT(EstimateShown(page), 0, kTestWaitMs);
        // Both estimators have ended and gone; the page kept the new estimate.
        QTRY_COMPARE_WITH_TIMEOUT(module.window.findChildren<QThread*>().size(), 0, kTestWaitMs);
        QCOMPARE(EstimateShown(page), 0);
    }
};

QTEST_MAIN(tst_SalvoMainWindow_scan)
#include "tst_SalvoMainWindow_scan.moc"
