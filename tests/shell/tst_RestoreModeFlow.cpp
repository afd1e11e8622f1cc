// The restore-mode page and the checks before a restore, on their own: the
// device, the iTunes backup encryption, the iOS versions and one device.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "FakeCore.h"
#include "FakeFrame.h"
#include "Full_ParticalRestoreView.h"
#include "LockedDevice.h"
#include "ModalSeam.h"
#include "OnNextModal.h"
#include "RestoreModeFlow.h"
#include "RestoreUnderWay.h"
#include "ScanCategoryId.h"
#include "ScanCategoryTable.h"
#include "VLMessageBox.h"

namespace {

// The tests compare these texts whole with what ModalSeam recorded, so a changed word in a box
// must be changed here as well.
const QString kTurnOff = QStringLiteral(
    "You have encrypted your iTunes. Please open iTunes and turn off iTunes backup encryption to continue the process.");
const QString kNewerBackup = QStringLiteral(
    "The program doesn't support to restore the backups made for a newer iOS version to a device running an older iOS version.");
const QString kNewerMessages = QStringLiteral(
    "The program doesn't support to restore the messages from the backups made for a newer iOS version to a device running an older iOS version.");
const QString kTwoDevices = QStringLiteral(
    "More than one device is connected. To keep the program running smoothly, please connect only one device.");
// The blanks at both ends are part of the password: a trim anywhere between the dialog and the
// device would make the comparison with received fail.
const QString kPassword = QStringLiteral(" open sesame ");

// The flow in a frame of its own, with a chosen backup and the devices a
// test adds; what it asks of the other flows is recorded.
struct Checks
{
    // Members are built from top to bottom and destroyed from bottom to top. The frame takes core,
    // and the flow takes the frame and underWay, so the flow goes first at the end, while what it
    // was given still exists. Keep this order when adding members.
    FakeCore core;
    FakeFrame frame{&core};
    RestoreUnderWay underWay;
    RestoreModeFlow flow{frame, underWay, underWay.restoreMode, nullptr};
    // The connected signals add one line apiece, so comparing the whole list checks which flow was
    // asked, how often and in what order; an empty list means the step went no further.
    QStringList asked;
    // The data types the last scan was asked for.
    QVector<FileTypeItem> scanTypes;

    // The default 10.3.3 is older than the 12.0 that device() gives by default, so the version
    // check passes unless a test picks one of the two itself.
    explicit Checks(const QString& backupVersion = QStringLiteral("10.3.3"))
    {
        underWay.listing.pSelectedBackup = core.addBackup(backupVersion);
        QObject::connect(&flow, &RestoreModeFlow::connectDeviceWanted, &frame, [this] { asked << "connect prompt"; });
        QObject::connect(&flow, &RestoreModeFlow::restoreWanted, &frame, [this](RestoreType t) { asked << QStringLiteral("restore %1").arg(t); });
        // The back flag becomes part of the text. Rows that expect plain "data types" therefore
        // also fail if a step forward is reported as a step back.
        QObject::connect(&flow, &RestoreModeFlow::fileTypesWanted, &frame, [this](RestoreType t, bool back) {
            asked << QStringLiteral("data types %1%2").arg(t).arg(back ? " back" : "");
        });
        QObject::connect(&flow, &RestoreModeFlow::chosenTypesScanWanted, &frame,
                         [this](RestoreType t, const QVector<FileTypeItem>& types) {
                             asked << QStringLiteral("scan %1").arg(t);
                             scanTypes = types;
                         });
        frame.show();
    }

    // Adds one more device at each call, and all of them accept kPassword. The returned pointer
    // lets a test change the device before the step runs.
    LockedDevice* device(const QString& version = QStringLiteral("12.0"))
    {
        LockedDevice* added = core.addDevice(QStringLiteral("dev"), version);
        added->password = kPassword;
        // The first device becomes the current one; a second call leaves it in place and just
        // raises the number of devices in the core, which is what the two-devices refusal needs.
        if (underWay.devices.pCurrentDevice == nullptr)
            underWay.devices.pCurrentDevice = added;
        return added;
    }
};

} // namespace

class tst_RestoreModeFlow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Queued answers and recorded texts outlive a single test, so an answer nobody used would
        // reply to a box of the next one.
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void nextStepFollowsTheRestoreType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("asked");
        // The expected text is built from the same enum value and format as in Checks, so the rows
        // do not depend on the numbers behind the restore types.
        QTest::newRow("full") << int(RESTORE_FULL_BACKUP) << QStringLiteral("restore %1").arg(RESTORE_FULL_BACKUP);
        QTest::newRow("partial") << int(RESTORE_PARTIAL_BACKUP) << QStringLiteral("data types %1").arg(RESTORE_PARTIAL_BACKUP);
        QTest::newRow("downloaded iCloud") << int(RESTORE_ICLOUD_LOCAL) << QStringLiteral("data types %1").arg(RESTORE_ICLOUD_LOCAL);
        QTest::newRow("messages") << int(RESTORE_MESSAGES) << QStringLiteral("scan %1").arg(RESTORE_MESSAGES);
        QTest::newRow("whatsapp") << int(RESTORE_WHATSAPP) << QStringLiteral("scan %1").arg(RESTORE_WHATSAPP);
        QTest::newRow("wechat") << int(RESTORE_WECHAT) << QStringLiteral("scan %1").arg(RESTORE_WECHAT);
    }

    void nextStepFollowsTheRestoreType()
    {
        QFETCH(int, type);
        QFETCH(QString, asked);
        Checks checks;
        checks.device();
        checks.flow.slotRestoreGuideShow(RestoreType(type));
        QVERIFY(qobject_cast<Full_ParticalRestoreView*>(checks.frame.GetCurrentPage()) != nullptr);
        checks.flow.slotRestoreGuideNextShow(RestoreType(type));
        QCOMPARE(checks.asked, QStringList{asked});
        QVERIFY(ModalSeam::shownTexts().isEmpty());
        // Backup 10.3.3 against device 12.0, one device, no encryption: no check has anything to
        // object to, so there is no box and the newer flag stays unset.
        QVERIFY(!checks.underWay.restoreMode.bBackupNewer);
    }

    // An app's restore scans the one data type of its category.
    void appScanChoosesTheCategorysOneType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("category");
        QTest::newRow("messages") << int(RESTORE_MESSAGES) << int(SCAN_CATEGORY_MESSAGE);
        QTest::newRow("whatsapp") << int(RESTORE_WHATSAPP) << int(SCAN_CATEGORY_WHATSAPP);
        QTest::newRow("wechat") << int(RESTORE_WECHAT) << int(SCAN_CATEGORY_WECHAT);
    }

    void appScanChoosesTheCategorysOneType()
    {
        QFETCH(int, type);
        QFETCH(int, category);
        Checks checks;
        checks.device();
        checks.flow.slotRestoreGuideNextShow(RestoreType(type));

        // The size is compared first because a failed QCOMPARE leaves the test, and first() on an
        // empty vector must not be reached.
        QCOMPARE(checks.scanTypes.size(), 1);
        // The expected id and name are read from the category table, so a changed row there does
        // not need a change here.
        const ScanCategoryRow* row = ScanCategoryTable::FindCategory(category);
        QCOMPARE(checks.scanTypes.first().m_nId, row->nFileTypeId);
        QCOMPARE(checks.scanTypes.first().m_strName, QString::fromLatin1(row->szKey));
        QVERIFY(checks.scanTypes.first().m_strIconPath.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("backupVersion");
        QTest::addColumn<int>("devices");
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("asked");
        // Zero devices leave pCurrentDevice null, and the step ends with a request for the connect
        // prompt instead of a box.
        QTest::newRow("no device") << int(RESTORE_FULL_BACKUP) << "10.3.3" << 0 << false << QStringList() << QStringList{"connect prompt"};
        // 12.1 against the device's 12.0 is newer by its second number, the smallest step that has
        // to be refused. The messages row below has the same versions but its own text.
        QTest::newRow("newer, full") << int(RESTORE_FULL_BACKUP) << "12.1" << 1 << false << QStringList{kNewerBackup} << QStringList();
        QTest::newRow("newer, messages") << int(RESTORE_MESSAGES) << "12.1" << 1 << false << QStringList{kNewerMessages} << QStringList();
        QTest::newRow("two devices") << int(RESTORE_FULL_BACKUP) << "10.3.3" << 2 << false << QStringList{kTwoDevices} << QStringList();
        // On 12.0 an encrypted device gets a box that ends the step; the tests below use 9.3.5,
        // where the password is asked for instead.
        QTest::newRow("encrypted on iOS 12") << int(RESTORE_WHATSAPP) << "10.3.3" << 1 << true << QStringList{kTurnOff} << QStringList();
    }

    void refusals()
    {
        QFETCH(int, type);
        QFETCH(QString, backupVersion);
        QFETCH(int, devices);
        QFETCH(bool, encrypted);
        Checks checks(backupVersion);
        for (int i = 0; i < devices; ++i)
            checks.device()->encrypted = encrypted;
        // Queued ahead of the call, since the slot does not return until its box is closed. The
        // row without a device shows no box, and init() drops the answer left over.
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        checks.flow.slotRestoreGuideNextShow(RestoreType(type));
        QTEST(ModalSeam::shownTexts(), "boxes");
        QTEST(checks.asked, "asked");
    }

    void theRightPasswordLetsTheStepGoOn()
    {
        // The backup's 10.3.3 is newer than this device's 9.3.5, yet the WhatsApp restore is
        // expected to reach its scan: being newer does not stop this type.
        Checks checks;
        LockedDevice* device = checks.device(QStringLiteral("9.3.5"));
        device->encrypted = true;
        checks.flow.slotRestoreGuideShow(RESTORE_WHATSAPP);
        // Has to be set up before the slot is called, because the dialog opens and closes inside
        // that call.
        OnNextModal([](QWidget* modal) {
            QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("LineEditPassword")), kPassword);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("ButtonContinue")), Qt::LeftButton);
        });
        checks.flow.slotRestoreGuideNextShow(RESTORE_WHATSAPP);
        // Exactly one entry, with its blanks: the password was handed over once and unchanged.
        QCOMPARE(device->received, QStringList{kPassword});
        QCOMPARE(checks.asked, QStringList{QStringLiteral("scan %1").arg(RESTORE_WHATSAPP)});
    }

    void stepEndsWhenItsPageWentDuringTheQuestion()
    {
        Checks checks;
        LockedDevice* device = checks.device(QStringLiteral("9.3.5"));
        device->encrypted = true;
        checks.flow.slotRestoreGuideShow(RESTORE_WHATSAPP);
        // Declared after checks on purpose: it is a child of the frame but lives on the stack, so
        // it must be destroyed first and take itself off the frame's children, or the frame would
        // delete it.
        QWidget other(&checks.frame);
        OnNextModal([&](QWidget* modal) {
            // The page is replaced before Continue is pressed. The password is right, so nothing
            // but the missing page can be what ends the step.
            checks.frame.ShowPage(&other);
            QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("LineEditPassword")), kPassword);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("ButtonContinue")), Qt::LeftButton);
        });
        checks.flow.slotRestoreGuideNextShow(RESTORE_WHATSAPP);
        // The device must not get the password either: the page is looked at again after the
        // dialog closes and before anything is handed on.
        QVERIFY(device->received.isEmpty());
        QVERIFY(checks.asked.isEmpty());
        QVERIFY(checks.scanTypes.isEmpty());
        QCOMPARE(checks.frame.GetCurrentPage(), &other);
    }

    void backOnThePageAsksForTheStepBack()
    {
        Checks checks;
        // The flow does not change the page for this itself in the test; it reports the type, and
        // the spy checks that it is the one the page was opened with.
        QSignalSpy back(&checks.flow, &RestoreModeFlow::restoreModeBack);
        checks.flow.slotRestoreGuideShow(RESTORE_WECHAT);
        QTest::mouseClick(checks.frame.GetCurrentPage()->findChild<QPushButton*>(QStringLiteral("pushButton_back")), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.first().at(0).value<RestoreType>(), RESTORE_WECHAT);
    }
};

QTEST_MAIN(tst_RestoreModeFlow)
#include "tst_RestoreModeFlow.moc"
