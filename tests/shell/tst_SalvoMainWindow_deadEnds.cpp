// Every step of the local and the iCloud road where the core answers
// nothing, null or an error must still end with the host idle and a way
// back or on that the user can see and press.
#include <QAbstractButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "FlowModule.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackConnectITunes.h"
#include "contract/ICallBackScan.h"
#include "ModalSeam.h"
#include "contract/ModuleMessage.h"
#include "contract/RestoreErrorType.h"
#include "contract/SE_ApplicationType.h"
#include "contract/SE_BackupType.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"

namespace {

// Busy and idle pair up: no idle without its busy, none left busy.
bool HostIdleAgain(const QList<quint64>& messages, QString* why)
{
    // Counts the open busy messages; messages of other kinds are skipped. The reason is written
    // only when the answer is false.
    int busy = 0;
    for (quint64 message : messages) {
        if (message == MSG_MODULE_BUSY) {
            ++busy;
        } else if (message == MSG_MODULE_IDLE) {
            // Checked at once and not just at the end: idle followed by busy adds up to 0 but is
            // still the wrong order. Busy, idle, idle goes 1, 0, -1 and fails at the third
            // message.
            if (--busy < 0) {
                *why = QStringLiteral("idle without busy");
                return false;
            }
        }
    }
    if (busy != 0)
        *why = QStringLiteral("still busy %1 time(s)").arg(busy);
    return busy == 0;
}

// The current page shows this button, and it can be pressed.
bool OffersButton(QWidget* page, const QString& name)
{
    // The button's own state is not enough; a page that is not on screen offers the user nothing.
    if (page == nullptr || !page->isVisible())
        return false;
    // Several buttons may carry the same object name, so one that is visible and enabled is
    // sufficient.
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>(name))
        if (button->isVisible() && button->isEnabled())
            return true;
    return false;
}

// The core's answers to the iCloud road, from a core thread.
void SignInAndList(FlowModule& module)
{
    // The sign-in check has to run before the callback is fetched, since the answers are sent
    // through the callback the window gave the core.
    module.window.slotLoginICloudView();
    module.window.slotCheckICloudLogin();
    ICallBackConnectICloud* callBack = module.core.signInCallBack();
    QVERIFY(callBack != nullptr);
    // The answers come from another thread, as they would from the core, so the window has to
    // bring them over to its own thread. settle() follows before the caller goes on.
    FakeCore::runOnWorker([callBack] {
        callBack->CallBackConnectICloud(ICloudEvent::SignedIn, 0);
        callBack->CallBackConnectICloud(ICloudEvent::ListComplete, 0);
    });
    FlowModule::settle();
}

// An account backup (kind 4) that the core offers for download.
FakeBackupEntry* AddICloudBackup(FlowModule& module)
{
    // The core takes ownership of the entry. The returned pointer is borrowed and lets a road
    // switch off single abilities of the backup.
    FakeBackupEntry* backup = module.core.adoptEntry(std::make_unique<FakeBackupEntry>(module.log));
    backup->kind = EntryKind::ICloudBackup;
    backup->name = QStringLiteral("Cloud phone");
    backup->version = QStringLiteral("11.0");
    return backup;
}

// Signs in, picks the first account backup and starts its download.
void Download(FlowModule& module)
{
    SignInAndList(module);
    // 0 is the position in the list of account backups. The roads below reach the same backup as
    // entry 1 of the core, which counts other entries too.
    module.window.slotChooseDownloadICloudId(0);
    FlowModule::clickBar(module.current(), "pushButton_next");
}

// Plays the extractor's part in a download. Download() must have come first, because the callback
// is the one handed over when the extraction starts.
void DownloadEvent(FakeBackupEntry* backup, int eType)
{
    ICallBackBackup* callBack = backup->extractor.callBack;
    QVERIFY(callBack != nullptr);
    FakeCore::runOnWorker([callBack, eType] { callBack->CallBackBackup(eType, 0, 0); });
    FlowModule::settle();
}

// Plays the scanner's part. The scan follows a finished download, so DownloadEvent with Finished
// comes before this.
void SendScanEvent(FakeBackupEntry* backup, int eType, quint64 nValue = 0)
{
    ICallBackScan* callBack = backup->scanner.callBack;
    QVERIFY(callBack != nullptr);
    FakeCore::runOnWorker([callBack, eType, nValue] { callBack->CallBackScan(eType, nValue); });
    FlowModule::settle();
}

void StopDownload(FlowModule& module)
{
    // Queued before the click because a box that opens on Stop is answered within that click.
    ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
    FlowModule::clickBar(module.current(), "pushButton_stop");
}

// A downloaded backup whose scan found WhatsApp; Restore pressed.
void RestoreDownload(FlowModule& module, FakeBackupEntry* backup)
{
    Download(module);
    // The result is filled before the scan events are sent, so that the category the window hears
    // about already has its 3 entries.
    backup->result.AddApplication(APP_TYPE_WHATSAPP, 3);
    DownloadEvent(backup, BackupEvent::Finished);
    SendScanEvent(backup, ScanEvent::CategoryScanned, APP_TYPE_WHATSAPP);
    SendScanEvent(backup, ScanEvent::Finished);
    module.pressRestore();
}

// One way for the core to fail, split so that the test can drop the host messages of the
// preparation and judge the failing step alone.
struct Road
{
    const char* name;
    // Brings the module as far as the step before the failing one.
    std::function<void(FlowModule&)> before;
    // The step where the core fails, and what the user does then.
    std::function<void(FlowModule&)> step;
    // The button that leads back or on afterwards.
    const char* way;
};

// The table is built once and kept, so the index in a data row still points at the same road when
// the test function runs.
const QVector<Road>& Roads()
{
    static const QVector<Road> roads = {
        {"list: an index answers no entry",
         [](FlowModule& m) { m.core.addMissingEntry(); },
         [](FlowModule& m) {
             // The test has already shown the window, but that was before the missing entry was
             // added. Showing it again makes the module list the backups anew, and only then is
             // the callback fetched.
             KVTSendMessage(m.window.GetHandle(), MSG_SHOW_WINDOW, 0, 0);
             ICallBackConnectITunes* listing = m.core.enumerationCallBack();
             FakeCore::runOnWorker([listing] {
                 listing->CallBackConnectITunes(BackupListEvent::Restarted, 0);
                 listing->CallBackConnectITunes(BackupListEvent::More, 0);
                 listing->CallBackConnectITunes(BackupListEvent::Complete, 0);
             });
             FlowModule::settle();
         },
         "pushButton_next"},
        {"scan: no extractor",
         [](FlowModule& m) { m.backup->offersExtractor = false; m.chooseBackup(); },
         [](FlowModule& m) { m.scanPartial(); },
         "pushButton_back"},
        {"scan: no scanner",
         [](FlowModule& m) { m.backup->offersScanner = false; m.chooseBackup(); },
         [](FlowModule& m) { m.scanPartial(); m.extractionEvent(BackupEvent::Finished); },
         "pushButton_back"},
        {"scan: no result",
         [](FlowModule& m) { m.backup->offersResult = false; m.chooseBackup(); },
         [](FlowModule& m) { m.scanPartial(); m.finishScan({}); },
         "pushButton_back"},
        {"per-app scan: no scanner",
         [](FlowModule& m) { m.backup->offersScanner = false; m.backup->backupType = int(SE_BackupType::WhatsApp); m.plugDevice(); m.chooseBackup(); },
         [](FlowModule& m) { m.window.slotRestoreGuideNextShow(RESTORE_WHATSAPP); m.extractionEvent(BackupEvent::Finished); },
         "pushButton_back"},
        {"full restore: no restorer",
         [](FlowModule& m) { m.plugDevice()->offersRestorer = false; m.chooseBackup(); },
         [](FlowModule& m) { m.window.slotRestoreGuideNextShow(RESTORE_FULL_BACKUP); },
         "pushButton_next"},
        {"partial restore: no restorer",
         [](FlowModule& m) {
             // The restorer is withheld but the device is present, so the walk passes the device
             // check and fails at the start of the restore itself.
             m.plugDevice()->offersRestorer = false;
             m.chooseBackup();
             m.scanPartial();
             m.finishScan({APP_TYPE_WHATSAPP});
         },
         [](FlowModule& m) { m.pressRestore(); },
         "pushButton_next"},
        {"partial restore: the start fails",
         [](FlowModule& m) {
             // Here a restorer exists and the failure arrives later, as an event after Restore was
             // pressed. The module must become idle on this path as well.
             m.plugDevice();
             m.chooseBackup();
             m.scanPartial();
             m.finishScan({APP_TYPE_WHATSAPP});
         },
         [](FlowModule& m) { m.pressRestore(); m.restoreEvent(RESTORE_ERROR_CONNECTION); },
         "pushButton_next"},
        {"download: no downloader",
         [](FlowModule& m) { m.core.addEntry(EntryKind::ICloudBackup, QStringLiteral("Cloud phone")); },
         [](FlowModule& m) { Download(m); StopDownload(m); },
         "pushButton_next"},
        {"download: no scanner",
         [](FlowModule& m) { AddICloudBackup(m)->offersScanner = false; },
         [](FlowModule& m) { Download(m); DownloadEvent(static_cast<FakeBackupEntry*>(m.core.GetEntry(1)), BackupEvent::Finished); },
         "pushButton_back"},
        {"download: no result",
         [](FlowModule& m) { AddICloudBackup(m)->offersResult = false; },
         [](FlowModule& m) {
             // The cast is unchecked; it relies on entry 1 being the one that AddICloudBackup has
             // just added.
             auto* backup = static_cast<FakeBackupEntry*>(m.core.GetEntry(1));
             Download(m);
             DownloadEvent(backup, BackupEvent::Finished);
             SendScanEvent(backup, ScanEvent::Finished);
         },
         "pushButton_back"},
        {"download restore: no restorer",
         [](FlowModule& m) { AddICloudBackup(m); m.plugDevice()->offersRestorer = false; },
         [](FlowModule& m) { RestoreDownload(m, static_cast<FakeBackupEntry*>(m.core.GetEntry(1))); },
         "pushButton_next"},
        {"download restore: the start fails",
         [](FlowModule& m) { AddICloudBackup(m); m.plugDevice(); },
         [](FlowModule& m) {
             // The scan finds WhatsApp and Restore is pressed before the error is sent, so the
             // error meets a restore that has begun.
             RestoreDownload(m, static_cast<FakeBackupEntry*>(m.core.GetEntry(1)));
             m.restoreEvent(RESTORE_ERROR_CONNECTION);
         },
         "pushButton_next"},
    };
    return roads;
}

} // namespace

// Runs the table of roads against a new module each time and asks the same two questions of all of
// them: is the host idle, and is there a button to press.
class tst_SalvoMainWindow_deadEnds : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void everyFailingStepLeavesAWay_data()
    {
        // The row carries just an index, because a Road holds functions and is not a type that Qt
        // Test can keep in a column.
        QTest::addColumn<int>("road");
        for (int i = 0; i < Roads().size(); ++i)
            QTest::newRow(Roads().at(i).name) << i;
    }

    void everyFailingStepLeavesAWay()
    {
        QFETCH(int, road);
        const Road& r = Roads().at(road);
        FlowModule module;
        KVTSendMessage(module.window.GetHandle(), MSG_SHOW_WINDOW, 0, 0);
        r.before(module);
        // A failed QVERIFY inside a helper or a road returns from that function alone, so the test
        // has to ask whether one has failed before it goes on.
        if (QTest::currentTestFailed())
            return;
        // Counting starts from zero at the failing step. The preparation must therefore leave the
        // host idle: a busy still open here would make its later idle look like one without a
        // busy.
        module.host.mainWindow.clear();

        r.step(module);
        if (QTest::currentTestFailed())
            return;

        QString why;
        QVERIFY2(HostIdleAgain(module.hostMessages(), &why), qPrintable(why));
        // On failure the name of the missing button is printed, which together with the row name
        // tells where the user would be stuck.
        QVERIFY2(OffersButton(module.current(), QLatin1String(r.way)), r.way);
    }
};

QTEST_MAIN(tst_SalvoMainWindow_deadEnds)
#include "tst_SalvoMainWindow_deadEnds.moc"
