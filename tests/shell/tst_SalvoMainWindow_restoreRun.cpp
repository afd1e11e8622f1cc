/*
 * Checks what the window does from the start of a restore to the result page and back. The tests
 * walk a FlowModule through plugging in a device, choosing a backup and, except for a full
 * restore, scanning it. They then raise restore events and compare the calls logged by the fakes,
 * the messages sent to the host and the page now shown. Events count only while a restore is
 * running, and the scan result is released once, when neither its page nor a running restore needs
 * it. The last test stands apart and checks the request sent to the backup module.
 */
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ExportRestoreCommonView.h"
#include "FlowModule.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackRestore.h"
#include "contract/ICallBackScan.h"
#include "ModalSeam.h"
#include "contract/ModuleMessage.h"
#include "RestoreBackupListView.h"
#include "contract/RestoreErrorType.h"
#include "contract/SE_ApplicationType.h"
#include "ScanCategoryId.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "VLStyleCheckBoxJQ.h"

namespace {

const QString kNothingToRestore = QStringLiteral(
    "None of the selected data can be restored to your device. Please select messages, WhatsApp or WeChat data and try again.");
// The log line of the restore call itself. In the expected lists it comes after the SetType calls:
// the types have to be set before the restore starts.
const QString kRestored = QStringLiteral("Restore(Anna's iPhone)");

// The partial road up to a finished scan of messages, WhatsApp and WeChat.
void ScanEverything(FlowModule& module, const QString& backupVersion = QStringLiteral("11.0"))
{
    module.backup->version = backupVersion;
    // The device has 11.0, so a backupVersion of 12.1 makes the backup the newer side.
    module.plugDevice(QStringLiteral("11.0"));
    module.chooseBackup();
    module.scanPartial();
    module.finishScan({APP_TYPE_MESSAGE, APP_TYPE_WHATSAPP, APP_TYPE_WECHAT});
    // Forgets the calls and messages of the way here, so the tests see only what the restore adds.
    module.log.clear();
    module.host.mainWindow.clear();
}

// Null when another kind of page is current, so a non-null result also tells that the window has
// left the scan page.
ExportRestoreCommonView* ResultPage(FlowModule& module)
{
    return qobject_cast<ExportRestoreCommonView*>(module.current());
}

QString Text(QWidget* page, const char* label)
{
    return page->findChild<QLabel*>(QLatin1String(label))->text();
}

} // namespace

class tst_SalvoMainWindow_restoreRun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void theTickedKindsBecomeTheRestoreTypes_data()
    {
        QTest::addColumn<QString>("backupVersion");
        QTest::addColumn<QList<int>>("untick");
        // -1 means that no message box is expected and no answer is queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        const QString same = QStringLiteral("11.0"), newer = QStringLiteral("12.1");
        // The order is the window's own: 4, 2, 3 for messages, WeChat and WhatsApp, although the
        // scan was finished in the order messages, WhatsApp, WeChat.
        QTest::newRow("all ticked") << same << QList<int>{} << -1
            << QStringList{"SetType(4)", "SetType(2)", "SetType(3)", kRestored};
        QTest::newRow("whatsapp only") << same << QList<int>{SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_WECHAT} << -1
            << QStringList{"SetType(3)", kRestored};
        // The user agrees to leave the messages of a newer iOS out.
        QTest::newRow("newer, agreed") << newer << QList<int>{} << int(VLMessageBox::Button_Ok)
            << QStringList{"SetType(2)", "SetType(3)", kRestored};
        // Declining gives up the whole restore, not just the messages: no call reaches the core
        // and the scan page stays.
        QTest::newRow("newer, declined") << newer << QList<int>{} << int(VLMessageBox::Button_Cancel) << QStringList{};
    }

    void theTickedKindsBecomeTheRestoreTypes()
    {
        QFETCH(QString, backupVersion);
        QFETCH(QList<int>, untick);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        FlowModule module;
        ScanEverything(module, backupVersion);
        module.untickRows(untick);
        if (answer >= 0)
            ModalSeam::queueAnswer(answer);
        module.pressRestore();

        QCOMPARE(module.log, calls);
        QCOMPARE(ModalSeam::pendingAnswers(), 0);
        if (calls.isEmpty()) {
            QCOMPARE(module.current(), static_cast<QWidget*>(module.scanPage()));
            return;
        }
        ExportRestoreCommonView* page = ResultPage(module);
        QVERIFY(page != nullptr);
        QCOMPARE(page->GetRestoreType(), RESTORE_PARTIAL_BACKUP);
        QCOMPARE(Text(page, "label_title"), QStringLiteral("Analyzing your backup, please kindly wait..."));
        QCOMPARE(module.hostMessages(), (QList<quint64>{MSG_MODULE_BUSY, MSG_PREVIEW_END}));
        // The scan page stays for the way back.
        QVERIFY(module.scanPage() != nullptr);
    }

    void eachRestoreKindHandsItsType_data()
    {
        QTest::addColumn<int>("backupType");
        QTest::addColumn<int>("restoreType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("full") << 0 << int(RESTORE_FULL_BACKUP) << 0 << QStringList{kRestored};
        QTest::newRow("wechat") << 2 << int(RESTORE_WECHAT) << int(APP_TYPE_WECHAT) << QStringList{"SetType(2)", kRestored};
        QTest::newRow("whatsapp") << 3 << int(RESTORE_WHATSAPP) << int(APP_TYPE_WHATSAPP) << QStringList{"SetType(3)", kRestored};
        QTest::newRow("messages") << 4 << int(RESTORE_MESSAGES) << int(APP_TYPE_MESSAGE) << QStringList{"SetType(4)", kRestored};
    }

    void eachRestoreKindHandsItsType()
    {
        QFETCH(int, backupType);
        QFETCH(int, restoreType);
        QFETCH(int, kind);
        QFETCH(QStringList, calls);
        FlowModule module(backupType);
        module.plugDevice();
        module.chooseBackup();
        module.window.slotRestoreGuideNextShow(RestoreType(restoreType));
        // A full restore starts at once, without a scan. Each other kind first extracts just its
        // own app type and waits on the scan page: for whatsapp the log starts with AddAppType(3)
        // and extractor Start(), and pressing Restore then logs SetType(3).
        if (kind != 0) {
            QCOMPARE(module.log.mid(0, 2), (QStringList{QStringLiteral("AddAppType(%1)").arg(kind), "extractor Start()"}));
            module.finishScan({kind});
            module.log.clear();
            module.pressRestore();
        }
        // For the full restore the log was not cleared, so this also shows that nothing was
        // extracted and that no SetType was called.
        QCOMPARE(module.log, calls);
        QVERIFY(ResultPage(module) != nullptr);
        QCOMPARE(ResultPage(module)->GetRestoreType(), RestoreType(restoreType));
    }

    void progressToSuccessAndBackToThePreview()
    {
        FlowModule module;
        ScanEverything(module);
        module.untickRows({SCAN_CATEGORY_WECHAT});
        module.pressRestore();
        // A QPointer turns null when the page is deleted, which the end of this test checks.
        QPointer<ScanResultView> scanPage = module.scanPage();
        ExportRestoreCommonView* progress = ResultPage(module);

        module.restoreEvent(RestoreEvent::Progress, 30);
        QCOMPARE(Text(progress, "label_ProgressValue"), QStringLiteral("30%"));
        module.restoreEvent(RestoreEvent::CopyPhase, 0);
        module.restoreEvent(RestoreEvent::CopyPhase, 100);
        module.host.mainWindow.clear();
        module.restoreEvent(RestoreEvent::Succeeded);
        ExportRestoreCommonView* success = ResultPage(module);
        // Progress and success are two widgets of the same class, so the type alone does not tell
        // them apart.
        QVERIFY(success != nullptr && success != progress);
        QCOMPARE(Text(success, "label_title"), QStringLiteral("The data has been restored successfully."));
        // Only idle: the preview was already declared ended when the restore began.
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_MODULE_IDLE});

        // "Continue Previewing": the same page, its ticks kept.
        module.host.mainWindow.clear();
        QTest::mouseClick(success->findChild<QPushButton*>(QStringLiteral("pushButton_link")), Qt::LeftButton);
        QCOMPARE(module.current(), static_cast<QWidget*>(scanPage.data()));
        QCOMPARE(scanPage->CategoryBox(SCAN_CATEGORY_WECHAT)->GetCheckState(), int(Qt::Unchecked));
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_PREVIEW_BEGIN});

        // A second restore reuses the progress page, reset.
        module.log.clear();
        module.pressRestore();
        // WeChat is still unticked, so its SetType(2) is absent; the order of the other two is
        // unchanged.
        QCOMPARE(module.log, (QStringList{"SetType(4)", "SetType(3)", kRestored}));
        QCOMPARE(ResultPage(module), progress);
        // The first run had taken this label to 30% and beyond; without the reset the page would
        // open with an old value.
        QCOMPARE(Text(progress, "label_ProgressValue"), QStringLiteral("0%"));
        module.restoreEvent(RestoreEvent::Succeeded);

        // "Done": back to the list; the page and its result go, once.
        module.host.mainWindow.clear();
        FlowModule::clickBar(success, "pushButton_next");
        FlowModule::settle();
        QVERIFY(qobject_cast<RestoreBackupListView*>(module.current()) != nullptr);
        QVERIFY(scanPage == nullptr);
        // One clear for two restores: the result has to last as long as the user can go back to
        // the preview.
        QCOMPARE(module.backup->result.clears, 1);
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_PREVIEW_END});
    }

    void eachFailureShowsItsPage_data()
    {
        // Most rows raise the error as the event code itself, with value 0. The titles are only
        // the part that tells one failure from another.
        QTest::addColumn<int>("code");
        QTest::addColumn<quint64>("value");
        QTest::addColumn<QString>("title");
        QTest::newRow("-37") << int(RESTORE_ERROR_FIND_MY_ON) << quint64(0) << "Find My iPhone";
        QTest::newRow("-36") << int(RESTORE_ERROR_NO_SPACE) << quint64(0) << "insufficient space";
        QTest::newRow("-35") << int(RESTORE_ERROR_DEVICE_LOCKED) << quint64(0) << "unlock your device";
        QTest::newRow("-32") << int(RESTORE_ERROR_BACKUP_INCOMPLETE) << quint64(0) << "backup file is not complete";
        QTest::newRow("-30") << int(RESTORE_ERROR_NEEDS_RESTART) << quint64(0) << "restart your device";
        QTest::newRow("-20") << int(RESTORE_ERROR_MINUS_20) << quint64(0) << "(-20)";
        QTest::newRow("-19") << int(RESTORE_ERROR_DISCONNECTED) << quint64(0) << "device is disconnected";
        QTest::newRow("-10") << int(RESTORE_ERROR_CONNECTION_LOST) << quint64(0) << "(-10)";
        QTest::newRow("-2") << int(RESTORE_ERROR_CONNECTION) << quint64(0) << "(-2)";
        QTest::newRow("2011") << int(RESTORE_ERROR_APP_MISSING) << quint64(0) << "corresponding apps";
        // Failed carries the error in its value. The negative number goes through qint64 into
        // quint64, so -35 travels as 2^64 - 35 and has to be read back as signed to find its page.
        QTest::newRow("73 with -35") << RestoreEvent::Failed << quint64(qint64(RESTORE_ERROR_DEVICE_LOCKED)) << "unlock your device";
        // A code with no meaning of its own is shown as the general failure.
        QTest::newRow("unknown event") << 99 << quint64(0) << "(73)";
    }

    void eachFailureShowsItsPage()
    {
        QFETCH(int, code);
        QFETCH(quint64, value);
        QFETCH(QString, title);
        FlowModule module;
        ScanEverything(module);
        module.pressRestore();
        QPointer<ScanResultView> scanPage = module.scanPage();
        // The restore is under way when the error comes, and the logs are cleared after this so
        // that they hold only what the failure causes.
        module.restoreEvent(RestoreEvent::Progress, 40);
        module.log.clear();
        module.host.mainWindow.clear();

        module.restoreEvent(code, value);
        ExportRestoreCommonView* failure = ResultPage(module);
        QVERIFY(failure != nullptr);
        QVERIFY2(Text(failure, "label_title").contains(title), qPrintable(Text(failure, "label_title")));
        // The window stops the restorer itself on a failure, and only once.
        QCOMPARE(module.log, QStringList{"restorer Stop"});
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_MODULE_IDLE});

        // "Try Again": the preview as it was.
        FlowModule::clickBar(failure, "pushButton_next");
        QCOMPARE(module.current(), static_cast<QWidget*>(scanPage.data()));
    }

    // A full restore has no scan page behind it, so there is no preview to return to.
    void tryAgainAfterAFullRestoreShowsTheList()
    {
        FlowModule module;
        module.plugDevice();
        module.chooseBackup();
        module.window.slotRestoreGuideNextShow(RESTORE_FULL_BACKUP);
        module.restoreEvent(RESTORE_ERROR_DEVICE_LOCKED);
        FlowModule::clickBar(module.current(), "pushButton_next");
        QVERIFY(qobject_cast<RestoreBackupListView*>(module.current()) != nullptr);
    }

    void eventsOfAnEndedRestoreAreDropped()
    {
        FlowModule module;
        ScanEverything(module);
        module.pressRestore();
        ExportRestoreCommonView* progress = ResultPage(module);
        module.restoreEvent(RestoreEvent::Progress, 40);
        module.restoreEvent(RESTORE_ERROR_DEVICE_LOCKED);
        ExportRestoreCommonView* failure = ResultPage(module);

        // The stopped restore still reports: neither progress nor success counts.
        module.restoreEvent(RestoreEvent::Progress, 60);
        module.restoreEvent(RestoreEvent::Succeeded);
        QCOMPARE(module.current(), static_cast<QWidget*>(failure));
        // 40% is the last value before the failure; the late 60 must not show.
        QCOMPARE(Text(progress, "label_ProgressValue"), QStringLiteral("40%"));

        FlowModule::clickBar(failure, "pushButton_next");
        module.restoreEvent(RestoreEvent::Succeeded);
        module.restoreEvent(RESTORE_ERROR_DISCONNECTED);
        QCOMPARE(module.current(), static_cast<QWidget*>(module.scanPage()));
        // One progress page and one failure page: the late events built no third.
        QCOMPARE(module.window.findChildren<ExportRestoreCommonView*>().size(), 2);

        // The next restore's events count again, to its success.
        module.pressRestore();
        module.restoreEvent(RestoreEvent::Progress, 20);
        // The progress page is reused, so the pointer from the first run is still the right one to
        // read.
        QCOMPARE(Text(progress, "label_ProgressValue"), QStringLiteral("20%"));
        module.restoreEvent(RestoreEvent::Succeeded);
        QCOMPARE(Text(module.current(), "label_title"), QStringLiteral("The data has been restored successfully."));
    }

    void aRestoreThatWouldTakeEverythingIsRefused()
    {
        FlowModule module;
        ScanEverything(module);
        // With no type set the core would restore everything, since a full restore is the same
        // call without SetType. Nothing ticked must therefore not turn into a call.
        module.untickRows({SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WECHAT});
        ScanResultView* page = module.scanPage();
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("pushButton_next"))->isEnabled());

        // Reached anyway (the window's slot is open to the meta-object).
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        module.window.slotScanResultNext(RESTORE_PARTIAL_BACKUP);
        QCOMPARE(ModalSeam::lastShown(), kNothingToRestore);
        QCOMPARE(module.current(), static_cast<QWidget*>(page));
        // Refused before anything happens: no call to the core, no progress page and no busy
        // message that nothing would end.
        QVERIFY(module.log.isEmpty());
        QVERIFY(module.window.findChildren<ExportRestoreCommonView*>().isEmpty());
        QVERIFY(module.hostMessages().isEmpty());

        // Nor does the starter alone hand the core a restore without types.
        module.window.slotCheckRestoreProcessType(RESTORE_PARTIAL_BACKUP);
        QVERIFY(module.log.isEmpty());
    }

    void hidingDuringARestoreKeepsTheResultUntilTheEnd()
    {
        FlowModule module;
        ScanEverything(module);
        module.pressRestore();
        // Hiding deletes the scan page at once, but the scan result has to outlast the running
        // restore, so its release is put off.
        KVTSendMessage(module.window.GetHandle(), MSG_HIDE_WINDOW, 0, 0);
        FlowModule::settle();
        QCOMPARE(module.scanPage(), static_cast<ScanResultView*>(nullptr));
        QCOMPARE(module.backup->result.clears, 0);

        module.host.mainWindow.clear();
        module.restoreEvent(RestoreEvent::Succeeded);
        QCOMPARE(module.backup->result.clears, 1);
        // The put-off release follows the idle message and brings the end of the preview with it.
        QCOMPARE(module.hostMessages(), (QList<quint64>{MSG_MODULE_IDLE, MSG_PREVIEW_END}));

        // No preview to continue: the list, not an empty scanning page.
        QTest::mouseClick(ResultPage(module)->findChild<QPushButton*>(QStringLiteral("pushButton_link")), Qt::LeftButton);
        QVERIFY(qobject_cast<RestoreBackupListView*>(module.current()) != nullptr);
        QCOMPARE(module.scanPage(), static_cast<ScanResultView*>(nullptr));
        // Going to the list must not clear a result that is already released.
        QCOMPARE(module.backup->result.clears, 1);
    }

    void aDownloadedBackupPacesTheCopyByItsOwnSize()
    {
        FlowModule module;
        QStringList cloudLog;
        auto* cloud = module.core.adoptEntry(std::make_unique<FakeBackupEntry>(cloudLog));
        cloud->kind = 4;
        cloud->name = QStringLiteral("Anna's iCloud backup");
        cloud->version = QStringLiteral("11.0");
        cloud->size = 150u * 1024 * 1024;
        module.plugDevice();
        // A local backup of 3 GiB chosen first.
        module.chooseBackup();

        // The order matters: the list first, then the entry chosen by id, then its download, after
        // which cloud's extractor must hold the callback used below.
        module.window.slotGetICloudList(22);
        module.window.slotChooseDownloadICloudId(0);
        module.window.slotICloudDownload(0);
        FakeCore::runOnWorker([&] { cloud->extractor.callBack->CallBackBackup(BackupEvent::Finished, 0, 0); });
        FlowModule::settle();
        cloud->result.AddApplication(APP_TYPE_WHATSAPP, 7);
        FakeCore::runOnWorker([&] {
            cloud->scanner.callBack->CallBackScan(ScanEvent::CategoryScanned, APP_TYPE_WHATSAPP);
            cloud->scanner.callBack->CallBackScan(ScanEvent::Finished, 0);
        });
        FlowModule::settle();
        QCOMPARE(module.scanPage()->GetScanType(), int(RESTORE_ICLOUD_DOWNLOAD));
        module.pressRestore();
        QCOMPARE(module.device->restorer.backup, static_cast<ICoreDataEntry*>(cloud));

        // 10 ms for every whole 15 MiB: the downloaded backup's 150 MiB, not the local 3 GiB.
        module.restoreEvent(RestoreEvent::CopyPhase, 0);
        auto* copy = ResultPage(module)->findChild<QTimer*>(QStringLiteral("copyTimer"));
        QVERIFY(copy != nullptr);
        // 150 MiB holds ten steps of 15 MiB, so 10 times 10 ms. The local 3 GiB holds 204 whole
        // steps and would give 2040 ms.
        QCOMPARE(copy->interval(), 100);
    }

    void theBackupModuleIsAskedForTheKindOfBackup_data()
    {
        QTest::addColumn<int>("restoreType");
        QTest::addColumn<QList<quint64>>("request");
        QTest::newRow("full") << int(RESTORE_FULL_BACKUP) << QList<quint64>{MSG_BACKUP_FULL};
        QTest::newRow("wechat") << int(RESTORE_WECHAT) << QList<quint64>{MSG_BACKUP_WECHAT};
        QTest::newRow("whatsapp") << int(RESTORE_WHATSAPP) << QList<quint64>{MSG_BACKUP_WHATSAPP};
        QTest::newRow("messages") << int(RESTORE_MESSAGES) << QList<quint64>{MSG_BACKUP_MESSAGES};
        // The host is still asked to switch modules, but no kind of backup is requested.
        QTest::newRow("partial") << int(RESTORE_PARTIAL_BACKUP) << QList<quint64>{};
    }

    void theBackupModuleIsAskedForTheKindOfBackup()
    {
        QFETCH(int, restoreType);
        QFETCH(QList<quint64>, request);
        FlowModule module;
        RecordingWindow backupModule;
        // The backup module is registered with the host by name, so both halves can be checked:
        // the jump in the host's log and the request in the module's own.
        module.host.addModule(QStringLiteral("BackupExport"), &backupModule);
        module.window.slotJumpBackupDataModule(RestoreType(restoreType));
        QCOMPARE(module.hostMessages(), QList<quint64>{MSG_JUMP_BACKUP_MODULE});
        QCOMPARE(backupModule.messages(), request);
    }
};

QTEST_MAIN(tst_SalvoMainWindow_restoreRun)
#include "tst_SalvoMainWindow_restoreRun.moc"
