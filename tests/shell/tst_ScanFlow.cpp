// The scan on its own: the scan request from the chosen data types, the
// core's extraction and scan, the scan page's end and the release of the
// core's result.
#include <QtTest>

#include "AppRestoreTable.h"
#include "FakeCore.h"
#include "FakeFrame.h"
#include "FlowFakes.h"
#include "ModalSeam.h"
#include "RestoreUnderWay.h"
#include "ScanCategoryId.h"
#include "ScanFlow.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackScan.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"

namespace {

// The flow in a frame of its own, with a chosen backup whose extractor and
// scanner keep the callbacks they are given.
struct Scan
{
    QStringList log;
    FakeCore core;
    FakeFrame frame{&core};
    RestoreUnderWay underWay;
    ScanFlow flow{frame, underWay, underWay.scan, nullptr};
    FakeBackupEntry* backup = core.adoptEntry(std::make_unique<FakeBackupEntry>(log));

    Scan()
    {
        backup->path = QStringLiteral("/nonexistent/backup");
        underWay.listing.pSelectedBackup = backup;
        frame.show();
    }

    // A WeChat restore's one data type, as the restore-mode flow asks for it.
    static QVector<FileTypeItem> weChatTypes()
    {
        const AppRestoreRow* app = AppRestoreTable::Find(RESTORE_WECHAT);
        return {FileTypeItem{app->nFileTypeId, QString::fromLatin1(app->szName), QString()}};
    }

    // The core's events, from its own thread as the real core sends them.
    void extractionEvent(int code)
    {
        ICallBackBackup* callBack = backup->extractor.callBack;
        QVERIFY(callBack);
        FakeCore::runOnWorker([&] { callBack->CallBackBackup(code, 0, 0); });
        QCoreApplication::processEvents();
    }
    void scanEvent(int code, quint64 value = 0)
    {
        ICallBackScan* callBack = backup->scanner.callBack;
        QVERIFY(callBack);
        FakeCore::runOnWorker([&] { callBack->CallBackScan(code, value); });
        QCoreApplication::processEvents();
    }

    void scanWeChat()
    {
        flow.ScanChosenTypes(RESTORE_WECHAT, weChatTypes());
        extractionEvent(BackupEvent::Finished);
        backup->result.AddApplication(APP_TYPE_WECHAT, 7);
        scanEvent(ScanEvent::CategoryScanned, APP_TYPE_WECHAT);
        scanEvent(ScanEvent::Finished);
    }

    ScanResultView* page() const { return frame.findChild<ScanResultView*>(); }

    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

} // namespace

class tst_ScanFlow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void extractionThenScanFillTheScanPage()
    {
        Scan scan;
        QSignalSpy scanned(&scan.flow, &ScanFlow::Signal_ScanIng);
        QSignalSpy finished(&scan.flow, &ScanFlow::signalScanFinished);
        scan.flow.ScanChosenTypes(RESTORE_WECHAT, Scan::weChatTypes());
        QVERIFY(scan.page() != nullptr);
        QCOMPARE(scan.frame.GetCurrentPage(), static_cast<QWidget*>(scan.page()));
        QCOMPARE(scan.page()->GetScanType(), int(RESTORE_WECHAT));
        QVERIFY(scan.page()->CategoryBox(SCAN_CATEGORY_WECHAT) != nullptr);
        QCOMPARE(scan.log, (QStringList{QStringLiteral("AddAppType(%1)").arg(APP_TYPE_WECHAT), "extractor Start()"}));
        QCOMPARE(scan.frame.hostMessages, QList<int>{MSG_MODULE_BUSY});
        QCOMPARE(scan.frame.previewMessages, QList<quint64>{MSG_PREVIEW_BEGIN});

        scan.extractionEvent(BackupEvent::Finished);
        QCOMPARE(scan.log.last(), QStringLiteral("scanner Start"));
        scan.backup->result.AddApplication(APP_TYPE_WECHAT, 7);
        scan.scanEvent(ScanEvent::CategoryScanned, APP_TYPE_WECHAT);
        QCOMPARE(scanned.count(), 1);
        scan.scanEvent(ScanEvent::Finished);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(scan.frame.hostMessages, (QList<int>{MSG_MODULE_BUSY, MSG_MODULE_IDLE}));
    }

    void aBackupWithoutExtractorEndsTheScanAtOnce()
    {
        Scan scan;
        scan.backup->offersExtractor = false;
        scan.flow.ScanChosenTypes(RESTORE_WECHAT, Scan::weChatTypes());
        QVERIFY(scan.page() != nullptr);
        QVERIFY(scan.log.isEmpty());
        QVERIFY(scan.frame.hostMessages.isEmpty());
    }

    void leavingThePageReleasesTheResultOnce()
    {
        Scan scan;
        scan.scanWeChat();
        scan.frame.previewMessages.clear();
        scan.flow.CloseScanResultView();
        QCOMPARE(scan.backup->result.clears, 0);  // the page's viewers may still read
        Scan::settle();
        QVERIFY(scan.page() == nullptr);
        QCOMPARE(scan.backup->result.clears, 1);
        QCOMPARE(scan.frame.previewMessages, QList<quint64>{MSG_PREVIEW_END});
        scan.flow.CloseScanResultView();
        QCOMPARE(scan.backup->result.clears, 1);
    }

    void aRestoreUnderWayKeepsTheResult()
    {
        Scan scan;
        scan.scanWeChat();
        scan.underWay.restoreRun.bRestoreRunning = true;
        scan.flow.CloseScanResultView();
        Scan::settle();
        QCOMPARE(scan.backup->result.clears, 0);
        scan.underWay.restoreRun.bRestoreRunning = false;
        scan.flow.ReleaseUnusedScanResults();
        QCOMPARE(scan.backup->result.clears, 1);
    }

    void backFromTheScanPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("restoreModeAsked");
        QTest::addColumn<bool>("pageGoes");
        QTest::newRow("app, agreed") << int(RESTORE_WECHAT) << int(VLMessageBox::Button_Ok) << 1 << true;
        QTest::newRow("app, declined") << int(RESTORE_WECHAT) << int(VLMessageBox::Button_Cancel) << 0 << false;
    }

    void backFromTheScanPage()
    {
        QFETCH(int, type);
        QFETCH(int, answer);
        QFETCH(bool, pageGoes);
        Scan scan;
        QSignalSpy restoreMode(&scan.flow, &ScanFlow::restoreModeWanted);
        scan.scanWeChat();
        ModalSeam::queueAnswer(answer);
        scan.flow.slotScanResultBack(type);
        Scan::settle();
        QTEST(int(restoreMode.count()), "restoreModeAsked");
        QCOMPARE(scan.page() == nullptr, pageGoes);
        QCOMPARE(scan.underWay.scan.pScanResultView == nullptr, pageGoes);
    }
};

QTEST_MAIN(tst_ScanFlow)
#include "tst_ScanFlow.moc"
