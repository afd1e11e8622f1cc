#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ConnectDevicePop.h"
#include "ExportRestoreCommonView.h"
#include "FakeCore.h"
#include "FakeHost.h"
#include "Full_ParticalRestoreView.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectState.h"
#include "LockedDevice.h"
#include "ModalSeam.h"
#include "SalvoMainWindow.h"
#include "VLMessageBox.h"

namespace {

const QString kTrustText = QStringLiteral(
    "Please trust this computer on your device. Then wait for a few seconds and reconnect your device.");

// The window on a core the test builds, with the restore-mode page made so
// device refreshes have something to show.
struct Bench
{
    // The order matters: members are destroyed in reverse, so the window goes first, while the
    // core, host and record it was given still exist.
    FakeCore core;
    FakeModuleHost host;
    SModuleData record;
    SalvoMainWindow window;

    explicit Bench(bool shown = true)
    {
        record = host.moduleRecord(&core, nullptr);
        window.InitModule(&record);
        window.slotRestoreGuideShow(RESTORE_PARTIAL_BACKUP);
        if (shown)
            window.show();
    }

    // A device event from the core, handled as the event loop delivers it.
    void event(int eType)
    {
        // deviceEvent() alone is not enough for a check that follows directly; the loop has to run
        // once for queued work to reach the window.
        core.deviceEvent(eType);
        QCoreApplication::processEvents();
    }

    QString restorePageTitle() const
    {
        // Neither lookup is checked for null, so this relies on the constructor having made the
        // restore page.
        return window.findChild<Full_ParticalRestoreView*>()->findChild<QLabel*>(QStringLiteral("label_title"))->text();
    }
};

} // namespace

class tst_SalvoMainWindow_devices : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so no answer or recorded
    // text carries over.
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void lostDeviceStaysCurrentUntilTheNextConnect()
    {
        Bench bench;
        LockedDevice* first = bench.core.addDevice(QStringLiteral("first"), QStringLiteral("12.0"));
        bench.event(DeviceEvent::Connected);
        QVERIFY(bench.window.IsDeviceConnected());

        // The entry stays in the core's list and only its state changes, so the window has to look
        // at the state and not at the mere presence of a device.
        first->state = 1;
        bench.event(DeviceEvent::Disconnected);
        QVERIFY(!bench.window.IsDeviceConnected());
        QVERIFY(bench.restorePageTitle().contains("Please Connect"));

        first->state = EntryState::Usable;
        bench.event(DeviceEvent::Connected);
        QVERIFY(bench.window.IsDeviceConnected());
        QVERIFY(bench.restorePageTitle().contains("first"));
    }

    // The window's device handlers and slots are the device flow's.
    void deviceSurfaceReachesTheDeviceFlow()
    {
        Bench bench;
        QSignalSpy connected(&bench.window, &SalvoMainWindow::signalConnectiPhone);
        QSignalSpy lost(&bench.window, &SalvoMainWindow::signalDeviceDisconnect);
        bench.core.addDevice(QStringLiteral("dev"), QStringLiteral("12.0"))->encrypted = true;
        bench.window.CallBackListenIPhone(DeviceEvent::Connected, 0);
        QCOMPARE(connected.count(), 1);
        QVERIFY(bench.window.IsDeviceConnected());
        QCOMPARE(bench.window.GetConnectedDeviceCount(), 1);
        QVERIFY(bench.window.IsDeviceBackupEncrypted());
        QVERIFY(bench.restorePageTitle().contains("dev"));

        bench.window.CallBackListenIPhone(DeviceEvent::Disconnected, 0);
        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.first().at(0).toBool(), false);

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        bench.window.CallBackDeviceState(DeviceStateEvent::NotTrusted);
        QCOMPARE(ModalSeam::shownTexts(), QStringList{kTrustText});

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        bench.window.ShowConnectDevicePop();
        QVERIFY(bench.window.findChild<ConnectDevicePop*>() != nullptr);
    }

    void scaleToUnit_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<double>("scaled");
        // 1536 is above 1024, so it is divided once to 1.5; the count of divisions is returned and
        // the scaled value comes back through the third argument.
        QTest::newRow("1536") << 1536.0 << 1024.0 << 1 << 1.5;
        QTest::newRow("1024") << 1024.0 << 1024.0 << 0 << 1024.0;
        QTest::newRow("3 GiB") << 3.0 * 1024 * 1024 * 1024 << 1024.0 << 3 << 3.0;
        // The bound is 1024 whatever the base.
        QTest::newRow("base 10") << 5000.0 << 10.0 << 1 << 500.0;
    }

    void scaleToUnit()
    {
        QFETCH(double, value);
        QFETCH(double, base);
        double scaled = -1;
        QTEST(SalvoMainWindow::ScaleToUnit(value, base, scaled), "divisions");
        QTEST(scaled, "scaled");
        // An index beyond the last unit gives the last unit's name.
        QCOMPARE(SalvoMainWindow::GetUnitName(7), QStringLiteral("GB"));
    }

    void resultPageDeviceTexts()
    {
        Bench bench;
        // 1536 << 20 is 1536 MiB, which after three divisions by 1024 reads 1.50GB.
        LockedDevice* device = bench.core.addDevice(QStringLiteral("Anna"), QStringLiteral("12.0"), 1536ull << 20);
        bench.event(DeviceEvent::Connected);
        // The page lives on the stack with the window as its parent. Declared after bench, it is
        // destroyed first and leaves the parent's child list; otherwise the window would delete it
        // as well.
        ExportRestoreCommonView page(true, RESTORE_FULL_BACKUP, &bench.window);
        QLabel* connect = page.findChild<QLabel*>(QStringLiteral("label_connectStatus"));

        bench.window.SetPageDeviceInformation(&page, RESTORE_FULL_BACKUP);
        QCOMPARE(connect->text(), QStringLiteral("Anna has been connected."));
        QString connectText, availableText;
        bench.window.GetDeviceInformation(connectText, availableText);
        QCOMPARE(availableText, QStringLiteral("1.50GB"));

        // No event is sent this time: the state is read anew on each call.
        device->state = 1;
        bench.window.SetPageDeviceInformation(&page, RESTORE_FULL_BACKUP);
        QCOMPARE(connect->text(), QStringLiteral("Please connect your iOS device."));
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("progressBar"))->isHidden());
        // A null page has to be accepted; the test passes if the call returns.
        bench.window.SetPageDeviceInformation(nullptr, RESTORE_FULL_BACKUP);
    }
};

QTEST_MAIN(tst_SalvoMainWindow_devices)
#include "tst_SalvoMainWindow_devices.moc"
