// The iCloud road of the window as a user walks it: sign-in and its results,
// the account's backup list, the download with its stop question, and the
// scan of the downloaded backup.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "FakeHost.h"
#include "ICloudPages.h"
#include "ModalSeam.h"
#include "SalvoMainWindow.h"
#include "ScanResultView.h"
#include "SimulatedCore.h"
#include "TestWait.h"
#include "VLMessageBox.h"
#include "VLStyleCheckBoxJQ.h"
#include "contract/ModuleMessage.h"

namespace {

// The window with a core and a host that record; a base of its own so that
// it is built before the pages driven over it.
struct FlowParts
{
    // A deque, because adding at its end leaves references to earlier logs valid; a vector could
    // move them while entries still write there. Declared before the core so that the logs outlive
    // the entries the core owns, and the window comes last so that it is destroyed first.
    std::deque<QStringList> logs;
    FakeCore core;
    FakeModuleHost host;
    SModuleData record;
    SalvoMainWindow window;
};

// The pages driven over it, from the sign-in page on.
struct Flow : FlowParts, ICloudPages
{
    Flow() : ICloudPages(window, core, logs)
    {
        record = host.moduleRecord(&core, nullptr);
        window.InitModule(&record);
        window.show();
        window.slotLoginICloudView();
    }

    QList<quint64> sent() const override { return host.mainWindow.messages(); }
};

} // namespace

class tst_SalvoMainWindow_iCloud : public QObject
{
    Q_OBJECT

private slots:
    // ModalSeam's answers and texts are static, so each test and each data row has to start from
    // empty ones.
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    // The chosen types go to the downloader in page order, the progress
    // reaches the page, and the scan that follows takes the fixed estimate.
    void downloadThenScan()
    {
        Flow flow;
        FakeBackupEntry* backup = flow.addBackup(QStringLiteral("Phone"));
        flow.listBackups();
        QVERIFY(flow.download(0));

        // The whole log is compared, so the types must be added before Start() and nothing else
        // may be asked of the downloader.
        QCOMPARE(flow.logs[0], (QStringList{ "AddAppType(4)", "AddAppType(3)", "AddAppType(2)", kStart }));
        QVERIFY(backup->extractor.callBack != nullptr);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));
        QCOMPARE(flow.percent(), QStringLiteral("0%"));

        // Started carries the total and Progress the amount so far: 500000 of 1000000 is 50%.
        downloadEvent(backup, BackupEvent::Started, 1000000);
        downloadEvent(backup, BackupEvent::Progress, 500000);
        QApplication::processEvents();
        QCOMPARE(flow.percent(), QStringLiteral("50%"));

        backup->result.AddApplication(4, 12);
        downloadEvent(backup, BackupEvent::Finished);
        QApplication::processEvents();
        // The scan page is created when the download ends, so a null here means that Finished did
        // not lead on to the scan.
        ScanResultView* page = flow.scanPage();
        QVERIFY(page != nullptr);
        QVERIFY(page->isVisible());
        QCOMPARE(page->GetScanType(), int(RESTORE_ICLOUD_DOWNLOAD));
        for (int category : { 1, 8, 20 })
            QVERIFY2(page->CategoryBox(category) != nullptr, qPrintable(QString::number(category)));
        auto* timer = page->findChild<QTimer*>(QStringLiteral("progressTimer"));
        QVERIFY(timer != nullptr);
        // (480 + 10) * 10 = 4900 ms between two steps of the progress.
        QCOMPARE(timer->interval(), (480 + 10) * 10);
        QCOMPARE(flow.logs[0].count(kScan), 1);
        QVERIFY(flow.sent().contains(quint64(MSG_PREVIEW_BEGIN)));
        // Busy again, or still: between the end of the download and the end of the scan the host
        // must not be left idle.
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));

        scanEvent(backup, ScanEvent::CategoryScanned, 4);
        scanEvent(backup, ScanEvent::Finished);
        QApplication::processEvents();
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        QVERIFY(flow.visible<QWidget>(QStringLiteral("pushButton_next")) != nullptr);
    }

    // A downloaded backup without a scanner: the host idle once, the page
    // with Back, and Back leads to the data types of that backup.
    void aDownloadWithoutAScannerEndsTheScan()
    {
        Flow flow;
        FakeBackupEntry* backup = flow.addBackup(QStringLiteral("Phone"));
        // Set before the download ends, because that is when the window asks for a scanner.
        backup->offersScanner = false;
        flow.listBackups();
        QVERIFY(flow.download(0));
        // Clears the messages of sign-in and download, so that the exact list below covers only
        // what the end of the download sends.
        flow.host.mainWindow.clear();
        downloadEvent(backup, BackupEvent::Finished);
        QApplication::processEvents();
        QCOMPARE(flow.sent(), (QList<quint64>{MSG_PREVIEW_BEGIN, MSG_MODULE_IDLE}));
        QVERIFY(flow.scanPage() != nullptr && flow.scanPage()->isVisible());

        // Queued beforehand so that a question raised by Back is answered with OK.
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_back")));
        QApplication::processEvents();
        QVERIFY(flow.visible<QWidget>(QStringLiteral("BackAndNext")) != nullptr);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_next")));
        // One start from download() and one from the Next just pressed, both on the same backup.
        QCOMPARE(flow.logs[0].count(kStart), 2);
    }

    // The download ends while the stop question is open: Stop then does nothing.
    void stopAfterTheEndDoesNothing()
    {
        Flow flow;
        FakeBackupEntry* backup = flow.addBackup(QStringLiteral("Phone"));
        flow.listBackups();
        QVERIFY(flow.download(0));

        bool answered = false;
        QWidget* asker = nullptr;
        // Scheduled before the click because the click blocks in the question box. The zero timer
        // fires in the box's own event loop, so the code runs while the question is open.
        QTimer::singleShot(0, [&] {
            downloadEvent(backup, BackupEvent::Finished);
            // Delivers the completion now, so the window has moved on to the scan before Stop is
            // pressed.
            QApplication::processEvents();
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asker = box->parentWidget();
                // Looks for the button by the text on screen and presses it for real; a queued
                // answer would close the box before the download could end behind it.
                for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                    if (button->isVisible() && button->text() == QStringLiteral("Stop")) {
                        answered = true;
                        button->click();
                        break;
                    }
            }
        });
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        // Guards the checks below, which would say little if the box had never opened or had no
        // Stop button.
        QVERIFY(answered);
        // The window asks, not the download page.
        QCOMPARE(asker, static_cast<QWidget*>(&flow.window));
        QCOMPARE(flow.logs[0].count(kStop), 0);
        QVERIFY(flow.scanPage() != nullptr && flow.scanPage()->isVisible());
        // Exactly one scan: the late Stop neither cancels it nor starts it again.
        QCOMPARE(flow.logs[0].count(kScan), 1);
    }

    // The sample account on the simulated core, from its password to a scanned backup.
    void sampleAccountOnTheSimulatedCore()
    {
        // Declared before the window so that it is destroyed after it; the window works on this
        // core until the end.
        SimulatedCore core;
        QString error;
        // The sample file is found through the source directory set at build time, and the
        // loader's own message is shown if it cannot be read.
        QVERIFY2(core.LoadLab(QStringLiteral(SALVO_SOURCE_DIR "/sample/lab.json"), &error), qPrintable(error));
        core.SetPace(0);
        FakeModuleHost host;
        SModuleData record = host.moduleRecord(&core, nullptr);
        SalvoMainWindow window;
        window.InitModule(&record);
        window.show();
        window.slotLoginICloudView();
        auto visibleTable = [&] {
            for (auto* table : window.findChildren<QTableWidget*>())
                if (table->isVisible())
                    return table;
            // The cast gives this return the same type as the one in the loop, which a lambda
            // without a stated return type requires.
            return static_cast<QTableWidget*>(nullptr);
        };

        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("lineEdit_Username")),
                         QStringLiteral("anna.lindqvist@example.com"));
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("lineEdit_Password")),
                         QStringLiteral("Sample pass 24"));
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("pushButton_login")), Qt::LeftButton);
        // The order of the conditions counts: the table is tested for null before its rows are
        // read, and the messages are looked at only once three rows are there. Idle as the last
        // message shows that the listing is complete.
        QTRY_VERIFY_WITH_TIMEOUT(visibleTable() != nullptr && visibleTable()->rowCount() == 3
                                     && host.mainWindow.messages().last() == quint64(MSG_MODULE_IDLE),
                                 kTestWaitMs);

        visibleTable()->setCurrentCell(0, 0);
        // Other pages keep a button of the same name, so only the visible one is pressed.
        auto clickNext = [&] {
            for (auto* button : window.findChildren<QAbstractButton*>(QStringLiteral("pushButton_next")))
                if (button->isVisible()) {
                    button->click();
                    return true;
                }
            return false;
        };
        // The first press opens the data types of the chosen backup, the second starts its
        // download.
        QVERIFY(clickNext());
        QVERIFY(clickNext());
        // The page exists only once the download has ended, so waiting for it covers the whole
        // download.
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<ScanResultView*>() != nullptr, kTestWaitMs);
        ScanResultView* page = window.findChild<ScanResultView*>();
        // An enabled box alone could come in the middle of the scan; together with idle as the
        // last message it means that the scan is over.
        QTRY_VERIFY_WITH_TIMEOUT(page->CategoryBox(1) != nullptr && page->CategoryBox(1)->isEnabled()
                                     && host.mainWindow.messages().last() == quint64(MSG_MODULE_IDLE),
                                 kTestWaitMs);
        // Has the core come to rest within the time limit before the window, the host and finally
        // the core are destroyed.
        QVERIFY(core.WaitIdle(kTestWaitMs));
    }
};

QTEST_MAIN(tst_SalvoMainWindow_iCloud)
#include "tst_SalvoMainWindow_iCloud.moc"
