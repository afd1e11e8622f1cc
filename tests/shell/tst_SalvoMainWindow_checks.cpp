/*
 * Runs the real main window on a fake core and host and checks which boxes and which page the user
 * gets when a restore is refused, allowed or broken off. Bench builds the window and leads it to a
 * starting page, a test then clicks a button or calls a slot, and PageKind() turns the page that
 * came out into a word the data rows can name. Boxes and dialogs open and close inside those
 * calls, so their answers have to be set up beforehand through ModalSeam or OnNextModal. ModalSeam
 * keeps its answers and texts across tests, which is why they are cleared before each one and
 * again between the steps of a test.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "CITunesPasswordWindow.h"
#include "CJurisdictionConsole.h"
#include "CProcessConsole.h"
#include "RestoreUnderWay.h"
#include "ConnectDevicePop.h"
#include "ExportRestoreCommonView.h"
#include "FakeCore.h"
#include "FakeHost.h"
#include "FileTypeSelectView.h"
#include "Full_ParticalRestoreView.h"
#include "contract/ICallBackConnectIPhone.h"
#include "LockedDevice.h"
#include "ModalSeam.h"
#include "OnNextModal.h"
#include "RestoreFullBackupGuideView.h"
#include "RestoreRunFlow.h"
#include "SalvoMainWindow.h"
#include "ScanCategoryId.h"
#include "ScanCategoryTable.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "VLStyleCheckBoxJQ.h"

namespace {

// The rows compare these texts whole and in the order shown, so a box with other wording, or one
// box too many, fails.
const QString kTurnOff = QStringLiteral(
    "You have encrypted your iTunes. Please open iTunes and turn off iTunes backup encryption to continue the process.");
const QString kWrongPassword = QStringLiteral("Incorrect password entered. Please try again.");
const QString kNewerBackup = QStringLiteral(
    "The program doesn't support to restore the backups made for a newer iOS version to a device running an older iOS version.");
const QString kNewerMessages = QStringLiteral(
    "The program doesn't support to restore the messages from the backups made for a newer iOS version to a device running an older iOS version.");
// Shown when messages are ticked together with other types: the refusal text, two blanks, then the
// question. Keep the blanks, as the comparison is exact.
const QString kNewerQuestion = kNewerMessages + QStringLiteral("  Do you still want to restore the other selected types of data?");
const QString kTwoDevices = QStringLiteral(
    "More than one device is connected. To keep the program running smoothly, please connect only one device.");
// Begins and ends with a blank so that a trimmed password would be noticed at the device.
const QString kPassword = QStringLiteral(" open sesame ");

// prepare() turns this into a version and a flag: EncryptedIOS9 gives the devices 9.3.5 and the
// other two give 12.0, while the first device is encrypted in all cases but Plain.
enum Encryption { Plain, EncryptedIOS11, EncryptedIOS9 };

// What the shown page is, as a user would name it.
QString PageKind(QWidget* page)
{
    if (qobject_cast<Full_ParticalRestoreView*>(page))
        return QStringLiteral("restore mode");
    if (qobject_cast<RestoreFullBackupGuideView*>(page))
        return QStringLiteral("choice");
    if (qobject_cast<FileTypeSelectView*>(page))
        return QStringLiteral("data types");
    if (qobject_cast<ScanResultView*>(page))
        return QStringLiteral("scan");
    // One class serves as progress and as result page, so the kind is read from its labels.
    if (auto* result = qobject_cast<ExportRestoreCommonView*>(page)) {
        // isVisibleTo() leaves out labels hidden inside the page, whose text the user cannot see,
        // and does not depend on the window itself being on the screen.
        for (QLabel* label : result->findChildren<QLabel*>())
            if (label->isVisibleTo(result) && label->text().contains(QStringLiteral("(-10)")))
                return QStringLiteral("failed -10");
        // Stands for this page without a visible "(-10)", whatever else it shows.
        return QStringLiteral("progress");
    }
    // Other pages go by their class name, which is how a test can expect "RestoreBackupListView".
    // A null page fails the casts above and ends here as "none".
    return page ? QString::fromLatin1(page->metaObject()->className()) : QStringLiteral("none");
}

// The kind of backup that belongs to a restore type. Full and partial restores both start from an
// ordinary backup, 0, which is also what a type not listed here gets.
int BackupTypeOf(RestoreType eType)
{
    switch (eType) {
    case RESTORE_WECHAT: return 2;
    case RESTORE_WHATSAPP: return 3;
    case RESTORE_MESSAGES: return 4;
    case RESTORE_ICLOUD_LOCAL: return 7;
    default: return 0;
    }
}

// Shared by the two recorders below, so that the order between the privilege call and the process
// call can be checked.
struct ConsoleLog
{
    QStringList calls;
};

class RecordingJurisdiction : public CONSOLE::CJurisdictionConsole
{
public:
    explicit RecordingJurisdiction(ConsoleLog* log) : m_log(log) {}
    // Changes no rights and reports failure. The rows that expect a process to be ended after it
    // thereby also check that the flow carries on when the privilege is refused.
    bool EnableDebugPrivilege() override
    {
        m_log->calls << QStringLiteral("privilege");
        return false;
    }

private:
    ConsoleLog* m_log;
};

class RecordingProcesses : public CONSOLE::CProcessConsole
{
public:
    explicit RecordingProcesses(ConsoleLog* log) : m_log(log) {}
    // Notes the name and ends nothing, so a test run leaves the programs of the machine alone.
    int KillProcessByName(const wchar_t* exeName) override
    {
        m_log->calls << QStringLiteral("end ") + QString::fromWCharArray(exeName);
        return 0;
    }

private:
    ConsoleLog* m_log;
};

// The shown window on a core with one backup and the devices a test asks
// for, standing on the page a restore type starts from.
struct Bench
{
    // The core, the host and the record are declared before the window that uses them, so they are
    // still there while it is taken down.
    FakeCore core;
    FakeModuleHost host;
    SModuleData record;
    SalvoMainWindow window;
    LockedDevice* device = nullptr;
    ConsoleLog consoles;

    Bench()
    {
        record = host.moduleRecord(&core, nullptr);
        window.InitModule(&record);
        // Put in place before a test can start a restore, since a lost device would otherwise
        // reach the real consoles. The flow is looked up as a child of the window, after
        // InitModule().
        window.findChild<RestoreRunFlow*>()->SetConsoles(std::make_unique<RecordingJurisdiction>(&consoles),
                                                         std::make_unique<RecordingProcesses>(&consoles));
        // The window must be shown: pressRestore() skips buttons that are not visible.
        window.show();
    }

    void event(int eType)
    {
        core.deviceEvent(eType);
        // Lets the window handle what the event left in the queue before the test goes on.
        QCoreApplication::processEvents();
    }

    // A backup of the type's kind made on backupVersion, devices of
    // deviceVersion (the first one encrypted as asked), the backup chosen
    // on the list, and the page the restore-mode step starts from.
    void prepare(RestoreType eType, int devices, Encryption encryption, bool newerBackup)
    {
        // 12.1 is newer than the 12.0 of most devices here and 10.3.3 is older. On a 9.3.5 device
        // both are newer, so newerBackup makes a difference just for 12.0.
        core.addBackup(newerBackup ? QStringLiteral("12.1") : QStringLiteral("10.3.3"), BackupTypeOf(eType));
        // All devices are added before the single connect event. With zero devices the loop does
        // nothing and device stays null.
        for (int i = 0; i < devices; ++i) {
            LockedDevice* added = core.addDevice(QStringLiteral("dev%1").arg(i),
                                                 encryption == EncryptedIOS9 ? QStringLiteral("9.3.5") : QStringLiteral("12.0"));
            // Tests reach the first device through this pointer; the others stay unencrypted and
            // serve to raise the count.
            if (i == 0) {
                device = added;
                added->encrypted = encryption != Plain;
                added->password = kPassword;
            }
        }
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);   // the second-device warning, if any
        event(DeviceEvent::Connected);
        // With fewer than two devices no warning came up and the answer is still queued. Left
        // there, it would reply to the first box of the test itself.
        ModalSeam::clearAnswers();
        window.slotGetRestoreBackupList(20);
        // The core has exactly one backup, so it is row 0 of the list.
        window.slotBackupListNext(0);
        // Forgets the second-device warning, so the test compares just the boxes that its own step
        // brings up.
        ModalSeam::clearShown();
    }

    // From the choice page on to the restore-mode page; the other types
    // are there already.
    void openRestoreMode(RestoreType eType)
    {
        // A full restore on an encrypted device would ask for its password here, with nobody to
        // answer. The tests that call this for a full restore use Plain devices.
        if (eType == RESTORE_FULL_BACKUP || eType == RESTORE_PARTIAL_BACKUP)
            window.slotRestoreGuideShow(eType);
        ModalSeam::clearShown();
    }

    // Presses a restore button of the restore-mode page, as the user does.
    void pressRestore()
    {
        // The checks in this helper return from it and not from the test; the page compared
        // afterwards belongs to a test that has failed already.
        auto* page = qobject_cast<Full_ParticalRestoreView*>(window.GetCurrentPage());
        QVERIFY(page != nullptr);
        for (const char* name : {"btn_DiretlyRestore", "btn_Preview_Restore"}) {
            auto* button = page->findChild<QPushButton*>(QLatin1String(name));
            // Which of the two buttons is offered depends on the restore type, so the first one
            // that can really be clicked is taken, and the return keeps it to a single press.
            if (button != nullptr && button->isVisible() && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL("no restore button to press");
    }

    QString page() const { return PageKind(window.GetCurrentPage()); }
};

// Types the password into the dialog once it is up, then presses Continue;
// notes the echo mode the field started with. nextAnswer, if set, is queued
// for the box that follows the dialog.
void AnswerPassword(const QString& password, QLineEdit::EchoMode* startEcho = nullptr, int nextAnswer = -1)
{
    // Captured by value, because the function runs after AnswerPassword() has returned. What
    // startEcho points to must live until the dialog has been answered.
    OnNextModal([password, startEcho, nextAnswer](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("LineEditPassword"));
        QVERIFY(field != nullptr);
        if (startEcho != nullptr)
            *startEcho = field->echoMode();
        QTest::keyClicks(field, password);
        // Queued once the dialog is open and before Continue is pressed: any earlier and the
        // dialog itself would take the answer, as it does in the Cancel case below. -1 means no
        // box is expected; 0 is a real answer, hence the test for >= 0.
        if (nextAnswer >= 0)
            ModalSeam::queueAnswer(nextAnswer);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("ButtonContinue")), Qt::LeftButton);
    });
}

} // namespace

// Lets the enum be a data column for QFETCH. It has to stand outside the unnamed namespace and
// ahead of the first use as a column.
Q_DECLARE_METATYPE(Encryption)

class tst_SalvoMainWindow_checks : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void versionCompare_data()
    {
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("newer");
        // Numbers are compared from the left and the first difference decides: 2 against 1 makes
        // 11.2 newer, although the other version has more parts.
        QTest::newRow("11.2 / 11.1.2") << "11.2" << "11.1.2" << true;
        QTest::newRow("10.3.3 / 11") << "10.3.3" << "11" << false;
        // A missing part counts as 0, so neither of these is newer. The next row has it the other
        // way round, with the device ahead by its last number.
        QTest::newRow("11.0 / 11") << "11.0" << "11" << false;
        QTest::newRow("11 / 11.0.1") << "11" << "11.0.1" << false;
        QTest::newRow("12 / 11.4") << "12" << "11.4" << true;
        // A part that is no number does not count as more than 0.
        QTest::newRow("11.a / 11.0") << "11.a" << "11.0" << false;
        // An empty part does not end the comparison: the 1 after it still makes this backup the
        // newer one.
        QTest::newRow("11..1 / 11.0") << "11..1" << "11.0" << true;
        QTest::newRow("empty") << "" << "" << false;
        // Compared as text, 9.10 would come before 9.9; as numbers, 10 is more than 9.
        QTest::newRow("9.10 / 9.9") << "9.10" << "9.9" << true;
    }

    void versionCompare()
    {
        QFETCH(QString, backup);
        QFETCH(QString, device);
        QTEST(SalvoMainWindow::IsBackupNewerThanDevice(backup, device), "newer");
    }

    void iOS10OrLater_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("later");
        QTest::newRow("10.0.1") << "10.0.1" << true;
        QTest::newRow("9.3.5") << "9.3.5" << false;
        QTest::newRow("empty") << "" << false;
        // Text that does not start with a number counts as an old version, like an empty one,
        // instead of being let through as new.
        QTest::newRow("no number") << "x.1" << false;
    }

    void iOS10OrLater()
    {
        QFETCH(QString, version);
        Bench bench;
        QVERIFY(!bench.window.IsIOS10OrLater());   // no current device
        bench.core.addDevice(QStringLiteral("dev"), version);
        // Adding the device to the core is not enough: the connect event makes the window take it
        // as its current device.
        bench.event(DeviceEvent::Connected);
        QTEST(bench.window.IsIOS10OrLater(), "later");
    }

    // The step onward from the restore-mode page, checks in their order:
    // device, encryption, version, one device.
    void restoreModeStep_data()
    {
        // Rows with more than one thing wrong show the order of the checks: just the box of the
        // first failing check may come up, and the page must not change.
        QTest::addColumn<RestoreType>("type");
        QTest::addColumn<int>("devices");
        QTest::addColumn<Encryption>("encryption");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("page");

        QTest::newRow("full") << RESTORE_FULL_BACKUP << 1 << Plain << false << QStringList() << "progress";
        // The version is checked before the number of devices, so the two-devices box does not
        // follow.
        QTest::newRow("full, newer, two devices") << RESTORE_FULL_BACKUP << 2 << Plain << true
                                                  << QStringList{kNewerBackup} << "restore mode";
        QTest::newRow("full, two devices") << RESTORE_FULL_BACKUP << 2 << Plain << false << QStringList{kTwoDevices}
                                           << "restore mode";
        QTest::newRow("messages, newer") << RESTORE_MESSAGES << 1 << Plain << true << QStringList{kNewerMessages}
                                         << "restore mode";
        // Two devices do not stop this type at this step, while the full restore in the row above
        // the newer messages is stopped by them.
        QTest::newRow("messages, two devices") << RESTORE_MESSAGES << 2 << Plain << false << QStringList() << "scan";
        // WeChat passes with a newer backup and with two devices; the version rule here concerns
        // full and messages restores.
        QTest::newRow("wechat, newer, two devices") << RESTORE_WECHAT << 2 << Plain << true << QStringList() << "scan";
        // Three things could be said about this device, and encryption comes first.
        QTest::newRow("whatsapp, iOS 11 encrypted, newer, two devices")
            << RESTORE_WHATSAPP << 2 << EncryptedIOS11 << true << QStringList{kTurnOff} << "restore mode";
        // Goes on to the data types in spite of both: for a partial restore, version and number of
        // devices are checked on the scan page, see scanPageChecks().
        QTest::newRow("partial, newer, two devices") << RESTORE_PARTIAL_BACKUP << 2 << Plain << true << QStringList()
                                                     << "data types";
        QTest::newRow("downloaded iCloud, two devices") << RESTORE_ICLOUD_LOCAL << 2 << Plain << false << QStringList()
                                                        << "data types";
    }

    void restoreModeStep()
    {
        QFETCH(RestoreType, type);
        QFETCH(int, devices);
        QFETCH(Encryption, encryption);
        QFETCH(bool, newer);
        Bench bench;
        bench.prepare(type, devices, encryption, newer);
        bench.openRestoreMode(type);
        // Makes sure of the starting page, since several rows expect to end on it and would pass
        // without having begun there.
        QCOMPARE(bench.page(), QStringLiteral("restore mode"));
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);

        bench.pressRestore();

        QTEST(ModalSeam::shownTexts(), "boxes");
        QTEST(bench.page(), "page");
    }

    void noDeviceOpensTheConnectPromptOnly()
    {
        Bench bench;
        bench.prepare(RESTORE_FULL_BACKUP, 0, Plain, false);
        bench.openRestoreMode(RESTORE_FULL_BACKUP);
        // This answer is for the prompt, and the check for zero pending answers below proves that
        // it was used, so the prompt really ran.
        ModalSeam::queueAnswer(0);
        bench.window.slotRestoreGuideNextShow(RESTORE_FULL_BACKUP);
        QVERIFY(bench.window.findChild<ConnectDevicePop*>() != nullptr);
        QCOMPARE(ModalSeam::pendingAnswers(), 0);
        // The prompt is a window of its own and records no box text; a text here would mean that
        // one of the later checks ran without a device.
        QVERIFY(ModalSeam::shownTexts().isEmpty());
        QCOMPARE(bench.page(), QStringLiteral("restore mode"));
    }

    void passwordForAFullRestore()
    {
        Bench bench;
        bench.prepare(RESTORE_FULL_BACKUP, 1, EncryptedIOS9, false);
        QCOMPARE(bench.page(), QStringLiteral("choice"));

        // Cancel: nothing shown, nothing handed on, the choice page stays.
        ModalSeam::queueAnswer(CITunesPasswordWindow::ResultCancel);
        // For a full restore on an encrypted device the password is asked on the way to the
        // restore-mode page, so the page stays put until the right one is given.
        bench.window.slotRestoreGuideShow(RESTORE_FULL_BACKUP);
        QVERIFY(ModalSeam::shownTexts().isEmpty());
        QVERIFY(bench.device->received.isEmpty());
        QCOMPARE(bench.page(), QStringLiteral("choice"));

        // A wrong one: the box, and still the choice page.
        AnswerPassword(QStringLiteral("guess"), nullptr, VLMessageBox::Button_Ok);
        bench.window.slotRestoreGuideShow(RESTORE_FULL_BACKUP);
        QCOMPARE(ModalSeam::shownTexts(), QStringList{kWrongPassword});
        QCOMPARE(bench.page(), QStringLiteral("choice"));

        // Starting again builds a new dialog, empty and hidden; the right
        // password, blanks and all, reaches the device and opens the page.
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        AnswerPassword(kPassword, &echo);
        bench.window.slotRestoreGuideShow(RESTORE_FULL_BACKUP);
        // echo starts as Normal, so this also fails if the dialog never opened.
        QCOMPARE(echo, QLineEdit::Password);
        // Two entries for three dialogs: the cancelled one handed nothing to the device.
        QCOMPARE(bench.device->received, QStringList({QStringLiteral("guess"), kPassword}));
        QCOMPARE(bench.page(), QStringLiteral("restore mode"));
        // The texts were not cleared since the wrong password, so the unchanged list shows that
        // the right one brought up no further box.
        QCOMPARE(ModalSeam::shownTexts(), QStringList{kWrongPassword});
        // The three dialogs must be gone again and not gather as children of the window.
        QVERIFY(bench.window.findChildren<CITunesPasswordWindow*>().isEmpty());
    }

    void onlyAFullRestoreAsksBeforeTheRestoreModePage()
    {
        Bench bench;
        // The same device as in the test above, so the restore type alone makes the difference.
        bench.prepare(RESTORE_PARTIAL_BACKUP, 1, EncryptedIOS9, false);
        bench.window.slotRestoreGuideShow(RESTORE_PARTIAL_BACKUP);
        QCOMPARE(bench.page(), QStringLiteral("restore mode"));
        QCOMPARE(ModalSeam::pendingAnswers(), 0);

        // The step onward asks for every type.
        AnswerPassword(kPassword);
        // The password is asked for at this button instead, and once it is accepted the step goes
        // on without a second press.
        bench.pressRestore();
        QCOMPARE(bench.device->received, QStringList{kPassword});
        QCOMPARE(bench.page(), QStringLiteral("data types"));
    }

    void deviceWithoutPasswordSetterFailsSilently()
    {
        Bench bench;
        bench.prepare(RESTORE_WECHAT, 1, EncryptedIOS9, false);
        // Taken away after prepare(), so the device is found and asked about as usual, and just
        // the handing over of the password cannot work.
        bench.device->hasSetter = false;
        AnswerPassword(kPassword);
        bench.pressRestore();
        QVERIFY(ModalSeam::shownTexts().isEmpty());
        QCOMPARE(bench.page(), QStringLiteral("restore mode"));
    }

    void stepEndsWhenItsPageWentDuringTheQuestion()
    {
        Bench bench;
        bench.prepare(RESTORE_WHATSAPP, 1, EncryptedIOS9, false);
        // The host shows the list again while the password is asked.
        OnNextModal([&](QWidget* modal) {
            // Runs while the dialog is still open inside pressRestore(), so the step comes back to
            // a window whose restore-mode page has been replaced.
            bench.window.slotRestoreBackupListShow(true);
            QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("LineEditPassword")), kPassword);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("ButtonContinue")), Qt::LeftButton);
        });
        bench.pressRestore();
        // The page is checked before the password is used, so even the right password is dropped.
        QVERIFY(bench.device->received.isEmpty());
        QVERIFY(ModalSeam::shownTexts().isEmpty());
        QCOMPARE(bench.page(), QStringLiteral("RestoreBackupListView"));
    }

    // Restore on the scan page of a partial restore: device, encryption,
    // version (with the question), one device.
    void scanPageChecks_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<Encryption>("encryption");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QList<int>>("ticked");
        // What the first box gets as its answer. 0 stands for a box closed without a choice, and
        // it is also used where no question is expected.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("page");

        const QList<int> all{SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WECHAT};
        const QList<int> messages{SCAN_CATEGORY_MESSAGE};
        const QList<int> apps{SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WECHAT};
        QTest::newRow("plain") << 1 << Plain << false << all << 0 << QStringList() << "progress";
        // With nothing but messages ticked there is nothing left to restore, so this is a plain
        // refusal and not a question.
        QTest::newRow("newer, messages only") << 1 << Plain << true << messages << 0 << QStringList{kNewerMessages} << "scan";
        QTest::newRow("newer, WeChat and WhatsApp") << 1 << Plain << true << apps << 0 << QStringList() << "progress";
        QTest::newRow("newer, WeChat alone") << 1 << Plain << true << QList<int>{SCAN_CATEGORY_WECHAT} << 0
                                             << QStringList() << "progress";
        // OK goes on with the other types; Cancel and closing the box, in the next rows, both stay
        // on the scan page.
        QTest::newRow("newer, messages and WhatsApp, OK")
            << 1 << Plain << true << QList<int>{SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_WHATSAPP}
            << int(VLMessageBox::Button_Ok) << QStringList{kNewerQuestion} << "progress";
        QTest::newRow("newer, mixed, Cancel") << 1 << Plain << true << all << int(VLMessageBox::Button_Cancel)
                                              << QStringList{kNewerQuestion} << "scan";
        QTest::newRow("newer, mixed, closed") << 1 << Plain << true << all << 0 << QStringList{kNewerQuestion} << "scan";
        QTest::newRow("two devices") << 2 << Plain << false << all << 0 << QStringList{kTwoDevices} << "scan";
        QTest::newRow("newer messages only, two devices") << 2 << Plain << true << messages << 0
                                                          << QStringList{kNewerMessages} << "scan";
        // Agreeing to the question does not skip the last check: the two boxes come one after the
        // other, and the second one still ends the step.
        QTest::newRow("newer, mixed, OK, two devices") << 2 << Plain << true << all << int(VLMessageBox::Button_Ok)
                                                       << QStringList({kNewerQuestion, kTwoDevices}) << "scan";
        QTest::newRow("iOS 11 encrypted, newer, two devices") << 2 << EncryptedIOS11 << true << messages << 0
                                                              << QStringList{kTurnOff} << "scan";
    }

    void scanPageChecks()
    {
        QFETCH(int, devices);
        QFETCH(Encryption, encryption);
        QFETCH(bool, newer);
        QFETCH(QList<int>, ticked);
        QFETCH(int, answer);
        Bench bench;
        // Starts with a plain device whatever the row says. An encrypted one would be stopped at
        // the restore-mode step and never get to the scan page.
        bench.prepare(RESTORE_PARTIAL_BACKUP, devices, Plain, false);
        bench.window.slotRestoreGuideShow(RESTORE_PARTIAL_BACKUP);
        bench.window.slotRestoreGuideNextShow(RESTORE_PARTIAL_BACKUP);
        bench.window.slotFileTypeSelectNext(RESTORE_PARTIAL_BACKUP);
        auto* scan = qobject_cast<ScanResultView*>(bench.window.GetCurrentPage());
        QVERIFY(scan != nullptr);
        // The boxes as the user left them after the scan.
        for (int category : {SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WECHAT})
            scan->CategoryBox(category)->SetCheckState(ticked.contains(category) ? Qt::Checked : Qt::Unchecked);
        // By now the device may be another one: older, or encrypting.
        if (newer)
            bench.device->version = QStringLiteral("10.0");
        // With newer set the device is now at 10.0, older than the 10.3.3 backup by its second
        // number. The last row is therefore an encrypted 10.0 device, which gets the turn-off box
        // as 12.0 does.
        bench.device->encrypted = encryption != Plain;
        ModalSeam::clearShown();
        // Taken in this order: the row's answer goes to the first box, the OK to the two-devices
        // box that may follow an accepted question.
        ModalSeam::queueAnswer(answer);
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);

        bench.window.slotScanResultNext(RESTORE_PARTIAL_BACKUP);

        QTEST(ModalSeam::shownTexts(), "boxes");
        QTEST(bench.page(), "page");
    }

    void lostDeviceEndsTheRestore_data()
    {
        QTest::addColumn<RestoreType>("type");
        QTest::addColumn<int>("event");
        QTest::addColumn<QStringList>("consoles");
        // The privilege comes first, then the one process by name; the list is compared in order.
        const QStringList ended{QStringLiteral("privilege"), QStringLiteral("end AppleMobileBackup.exe")};
        QTest::newRow("partial, unplugged") << RESTORE_PARTIAL_BACKUP << DeviceEvent::Disconnected << ended;
        // A connect event in the middle of a restore breaks it off as well, but no process is
        // ended for it.
        QTest::newRow("partial, connect event") << RESTORE_PARTIAL_BACKUP << DeviceEvent::Connected << QStringList();
        // A full restore shows the same failure page when unplugged, yet leaves the process alone,
        // unlike the partial and WeChat rows.
        QTest::newRow("full, unplugged") << RESTORE_FULL_BACKUP << DeviceEvent::Disconnected << QStringList();
        QTest::newRow("wechat, unplugged") << RESTORE_WECHAT << DeviceEvent::Disconnected << ended;
    }

    void lostDeviceEndsTheRestore()
    {
        QFETCH(RestoreType, type);
        QFETCH(int, event);
        Bench bench;
        bench.prepare(type, 1, Plain, false);
        bench.openRestoreMode(type);
        bench.pressRestore();
        // The button leads a partial restore just to the data types, so it needs this further step
        // to the scan page and one ticked category to have something to restore.
        if (type == RESTORE_PARTIAL_BACKUP) {
            bench.window.slotFileTypeSelectNext(type);
            auto* scan = qobject_cast<ScanResultView*>(bench.window.GetCurrentPage());
            QVERIFY(scan != nullptr);
            scan->CategoryBox(SCAN_CATEGORY_WECHAT)->SetCheckState(Qt::Checked);
        }
        // The full restore is running since the button was pressed; the others start from the scan
        // page.
        if (type != RESTORE_FULL_BACKUP)
            bench.window.slotScanResultNext(type);
        QCOMPARE(bench.page(), QStringLiteral("progress"));

        // Changed before the event goes out, so that whoever looks at the device while handling it
        // finds the new state.
        if (event == DeviceEvent::Disconnected)
            bench.device->state = 1;
        bench.event(event);

        // The same page for all rows; the console calls are what tells them apart.
        QCOMPARE(bench.page(), QStringLiteral("failed -10"));
        QTEST(bench.consoles.calls, "consoles");
        QVERIFY(ModalSeam::shownTexts().isEmpty());
    }
};

QTEST_MAIN(tst_SalvoMainWindow_checks)
#include "tst_SalvoMainWindow_checks.moc"
