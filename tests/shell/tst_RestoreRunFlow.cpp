// The restore run on its own: the hand-over to the device's restorer, the
// progress, success and failure pages and the backup module's requests.
#include <QLabel>
#include <QtTest>

#include "ExportRestoreCommonView.h"
#include "FakeCore.h"
#include "FakeFrame.h"
#include "FlowFakes.h"
#include "ModalSeam.h"
#include "RestoreRunFlow.h"
#include "RestoreUnderWay.h"
#include "VLMessageBox.h"
#include "VLStyleButton.h"
#include "contract/ICallBackRestore.h"
#include "contract/ModuleMessage.h"
#include "contract/RestoreErrorType.h"
#include "contract/SE_ApplicationType.h"

namespace {

// The flow in a frame of its own, with a chosen backup and a device whose
// restorer keeps the callback it is given.
struct Run
{
    // The fake entries below are built with this list and write their calls into it, so it has to
    // be declared before them. One list for both keeps their calls in order.
    QStringList log;
    FakeCore core;
    FakeFrame frame{&core};
    RestoreUnderWay underWay;
    RestoreRunFlow flow{frame, underWay, underWay.restoreRun, nullptr};
    // The core takes ownership of the entry; the plain pointer is kept for setting it up and lasts
    // as long as core.
    FakeBackupEntry* backup = core.adoptEntry(std::make_unique<FakeBackupEntry>(log));
    FakeDeviceEntry* device = core.adoptEntry(std::make_unique<FakeDeviceEntry>(log));

    Run()
    {
        backup->name = QStringLiteral("Anna's backup");
        // 1 << 20 is 1048576 bytes, the number that signalBackupSize has to carry in the first
        // test. It is set in the listing as well, as a choice on the list page would leave it.
        backup->size = 1 << 20;
        device->name = QStringLiteral("Anna's iPhone");
        underWay.listing.pSelectedBackup = backup;
        underWay.listing.nBackupSize = backup->size;
        underWay.devices.pCurrentDevice = device;
        frame.show();
    }

    // A restore event from the core's own thread, as the real core sends it.
    void restoreEvent(int code, quint64 value = 0)
    {
        // The restorer has a callback once a restore was handed to it, so start the run first. A
        // failed QVERIFY ends this helper but not the calling test, which goes on marked as
        // failed.
        ICallBackRestore* callBack = device->restorer.callBack;
        QVERIFY(callBack);
        FakeCore::runOnWorker([&] { callBack->CallBackRestore(code, value); });
        // The event comes in on another thread, and what is queued for this one waits until the
        // event loop runs. Without this line the test would look at the page before the event had
        // any effect.
        QCoreApplication::processEvents();
    }

    // Null when no page is shown or the current one is of another class. title() uses the result
    // unchecked, so call it where a page of this class is known to be up.
    ExportRestoreCommonView* page() const { return qobject_cast<ExportRestoreCommonView*>(frame.GetCurrentPage()); }
    QString title() const { return page()->findChild<QLabel*>(QStringLiteral("label_title"))->text(); }
};

} // namespace

class tst_RestoreRunFlow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. A signal spy and a queued connection look up an argument's
    // type by the name written in the signal, so the name must be known before either is made.
    void initTestCase()
    {
        // The window registers the signal's type by its name; here no window does.
        qRegisterMetaType<int64U>("int64U");
    }

    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void eachKindHandsItsTypeToTheRestorer_data()
    {
        QTest::addColumn<int>("restoreType");
        QTest::addColumn<QStringList>("calls");
        const QString restored = QStringLiteral("Restore(Anna's backup)");
        // A full restore sets no type at all. The others set theirs before Restore, and as the
        // list is compared in order, setting it afterwards would fail the row.
        QTest::newRow("full") << int(RESTORE_FULL_BACKUP) << QStringList{restored};
        QTest::newRow("wechat") << int(RESTORE_WECHAT) << QStringList{"SetType(2)", restored};
        QTest::newRow("whatsapp") << int(RESTORE_WHATSAPP) << QStringList{"SetType(3)", restored};
        QTest::newRow("messages") << int(RESTORE_MESSAGES) << QStringList{"SetType(4)", restored};
    }

    void eachKindHandsItsTypeToTheRestorer()
    {
        QFETCH(int, restoreType);
        Run run;
        // The spy must exist before the slot runs, because the size is sent during that call.
        QSignalSpy size(&run.flow, &RestoreRunFlow::signalBackupSize);
        run.flow.slotRestoreProcessShow(RestoreType(restoreType));
        QTEST(run.log, "calls");
        QVERIFY(run.page() != nullptr);
        QCOMPARE(run.page()->GetRestoreType(), RestoreType(restoreType));
        QVERIFY(run.underWay.restoreRun.bRestoreRunning);
        // Starting a run tells the host once that the module is busy; the failure test below
        // checks for the idle message that answers it.
        QCOMPARE(run.frame.hostMessages, QList<int>{MSG_MODULE_BUSY});
        QCOMPARE(run.frame.previewMessages, QList<quint64>{MSG_PREVIEW_END});
        QCOMPARE(size.count(), 1);
        QCOMPARE(size.first().at(0).value<int64U>(), int64U(1 << 20));
    }

    void progressToSuccess()
    {
        Run run;
        QSignalSpy forwarded(&run.flow, &RestoreRunFlow::signalRestoreCallBack);
        run.flow.slotRestoreProcessShow(RESTORE_FULL_BACKUP);
        // Kept to be compared with the later page. It is used for its label while the run is on,
        // and after the success just as an address.
        ExportRestoreCommonView* progress = run.page();
        run.restoreEvent(RestoreEvent::Progress, 40);
        QCOMPARE(progress->findChild<QLabel*>(QStringLiteral("label_ProgressValue"))->text(), QStringLiteral("40%"));
        run.restoreEvent(RestoreEvent::Succeeded);
        QVERIFY(run.page() != progress);
        QCOMPARE(run.title(), QStringLiteral("The full backup has been restored successfully."));
        QVERIFY(!run.underWay.restoreRun.bRestoreRunning);
        // One forwarded signal for the progress event and one for the success: none is swallowed
        // and none is sent twice.
        QCOMPARE(forwarded.count(), 2);
    }

    void failuresShowTheirPageAndDropLaterEvents_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<quint64>("value");
        QTest::addColumn<QString>("title");
        // Here the event code is the error itself and the value is unused.
        QTest::newRow("-35") << int(RESTORE_ERROR_DEVICE_LOCKED) << quint64(0) << "unlock your device";
        QTest::newRow("-19") << int(RESTORE_ERROR_DISCONNECTED) << quint64(0) << "device is disconnected";
        // This time the event says that it failed and the value says why. The value is unsigned,
        // so -36 travels as 18446744073709551580 and has to be read back as a signed number to
        // find its title.
        QTest::newRow("73 with -36") << RestoreEvent::Failed << quint64(qint64(RESTORE_ERROR_NO_SPACE)) << "insufficient space";
    }

    void failuresShowTheirPageAndDropLaterEvents()
    {
        QFETCH(int, code);
        QFETCH(quint64, value);
        QFETCH(QString, title);
        Run run;
        QSignalSpy backToList(&run.flow, &RestoreRunFlow::backupListWanted);
        run.flow.slotRestoreProcessShow(RESTORE_FULL_BACKUP);
        // Drops what the start of the run recorded, so that the lists below hold just what the
        // failure caused: one Stop and one idle message.
        run.log.clear();
        run.frame.hostMessages.clear();

        run.restoreEvent(code, value);
        ExportRestoreCommonView* failure = run.page();
        QVERIFY2(run.title().contains(title), qPrintable(run.title()));
        QCOMPARE(run.log, QStringList{"restorer Stop"});
        QCOMPARE(run.frame.hostMessages, QList<int>{MSG_MODULE_IDLE});

        // The stopped restore still reports: nothing moves the pages.
        run.restoreEvent(RestoreEvent::Succeeded);
        // The fake keeps the callback after Stop, so the late success does reach the flow.
        // Comparing the page's address shows that no new page was made, not even one that looks
        // the same.
        QCOMPARE(run.page(), failure);

        // "Try Again" after a full restore: back to the list.
        QTest::mouseClick(failure->findChild<VLStyleButton*>(QStringLiteral("pushButton_next")), Qt::LeftButton);
        QCOMPARE(backToList.count(), 1);
    }

    void aRestoreTheCoreCannotTakeFailsAtOnce()
    {
        Run run;
        run.device->offersRestorer = false;
        run.flow.slotRestoreProcessShow(RESTORE_FULL_BACKUP);
        // Neither SetType nor Restore was called, yet the failure page is up as soon as the slot
        // returns, without an event from the core.
        QVERIFY(run.log.isEmpty());
        QVERIFY2(run.title().contains("(-10)"), qPrintable(run.title()));
    }

    void aChosenTypesRestoreWithoutAScanPageIsRefused()
    {
        Run run;
        // The refusal is a modal box inside the slot, so its answer has to wait in the queue
        // beforehand.
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        run.flow.slotRestoreProcessShow(RESTORE_PARTIAL_BACKUP);
        QCOMPARE(ModalSeam::shownTexts().size(), 1);
        QVERIFY(ModalSeam::shownTexts().first().startsWith("None of the selected data can be restored"));
        QVERIFY(run.log.isEmpty());
        // No page was shown before, so null proves that the refusal comes before a progress page
        // is built.
        QVERIFY(run.frame.GetCurrentPage() == nullptr);
    }

    void theBackupModuleIsAskedForTheKindOfBackup_data()
    {
        QTest::addColumn<int>("restoreType");
        QTest::addColumn<QList<int>>("request");
        QTest::newRow("full") << int(RESTORE_FULL_BACKUP) << QList<int>{MSG_BACKUP_FULL};
        QTest::newRow("wechat") << int(RESTORE_WECHAT) << QList<int>{MSG_BACKUP_WECHAT};
        QTest::newRow("whatsapp") << int(RESTORE_WHATSAPP) << QList<int>{MSG_BACKUP_WHATSAPP};
        QTest::newRow("messages") << int(RESTORE_MESSAGES) << QList<int>{MSG_BACKUP_MESSAGES};
        // A partial restore has no request of its own: the host is still told to jump, but the
        // backup module gets no message.
        QTest::newRow("partial") << int(RESTORE_PARTIAL_BACKUP) << QList<int>{};
    }

    void theBackupModuleIsAskedForTheKindOfBackup()
    {
        QFETCH(int, restoreType);
        Run run;
        run.flow.slotJumpBackupDataModule(RestoreType(restoreType));
        QCOMPARE(run.frame.hostMessages, QList<int>{MSG_JUMP_BACKUP_MODULE});
        QTEST(run.frame.backupModuleMessages, "request");
    }
};

QTEST_MAIN(tst_RestoreRunFlow)
#include "tst_RestoreRunFlow.moc"
