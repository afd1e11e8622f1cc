// Device tracking on its own: the current device, its events, the device
// boxes and the connect prompt.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ConnectDevicePop.h"
#include "DeviceFlow.h"
#include "DeviceLookup.h"
#include "FakeCore.h"
#include "FakeFrame.h"
#include "LockedDevice.h"
#include "ModalSeam.h"
#include "OnNextModal.h"
#include "RestoreUnderWay.h"
#include "VLMessageBox.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectState.h"

namespace {

const QString kTrustText = QStringLiteral(
    "Please trust this computer on your device. Then wait for a few seconds and reconnect your device.");

QString SecondDeviceText(const QString& name)
{
    return QStringLiteral("You have connected %1. Don't connect another device during this process to avoid any error.")
        .arg(name);
}

// The flow in a frame of its own, on a core the test builds. What a page
// would show of the device at each refresh is kept, as the restore-mode
// page shows it.
struct Bench
{
    FakeCore core;
    FakeFrame frame{&core};
    RestoreUnderWay underWay;
    DeviceFlow flow{frame, underWay, underWay.devices, nullptr};
    QStringList refreshes;

    explicit Bench(bool shown = true)
    {
        flow.ListenDevice();
        QObject::connect(&flow, &DeviceFlow::deviceInformationChanged, &frame, [this] {
            refreshes << (lookup().IsDeviceConnected() ? underWay.devices.pCurrentDevice->GetName() : QStringLiteral("Please Connect"));
        });
        if (shown)
            frame.show();
    }

    // A device event from the core, handled as the event loop delivers it.
    void event(int eType)
    {
        core.deviceEvent(eType);
        QCoreApplication::processEvents();
    }

    // What the device entries say of the device the flow keeps current.
    DeviceLookup lookup() const { return DeviceLookup(frame, underWay); }

    QString restorePageTitle() const { return refreshes.isEmpty() ? QString() : refreshes.last(); }
};

void ClickOk(QWidget* modal)
{
    QPushButton* ok = modal->findChild<QPushButton*>(QStringLiteral("pushButton_ok"));
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// How many further modal runs trigger started while modal is up: each
// would take an answer queued for it (and end at once) instead of stacking.
int StackedBy(QWidget* modal, const std::function<void()>& trigger)
{
    ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
    trigger();
    const int stacked = 1 - ModalSeam::pendingAnswers() + (QApplication::activeModalWidget() != modal ? 1 : 0);
    ModalSeam::clearAnswers();
    return stacked;
}

} // namespace

class tst_DeviceFlow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void deviceLists_data()
    {
        QTest::addColumn<QList<int>>("states");   // entries in order: -1 a backup, else a device's state
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("pageShows");  // what the last refresh showed; empty: none

        QTest::newRow("none") << QList<int>{-1} << true << false << 0 << QStringList() << QString();
        QTest::newRow("backup before the device") << QList<int>{-1, 0} << true << true << 1 << QStringList() << "dev1";
        QTest::newRow("first unusable") << QList<int>{1, 0} << true << false << 1 << QStringList() << "Please Connect";
        QTest::newRow("two usable, shown") << QList<int>{0, 0} << true << true << 2
                                           << QStringList{SecondDeviceText("dev1")} << "dev0";
        QTest::newRow("two usable, hidden") << QList<int>{0, 0} << false << true << 2 << QStringList() << QString();
        QTest::newRow("unusable after the current") << QList<int>{0, 3} << true << true << 1 << QStringList() << "dev0";
    }

    void deviceLists()
    {
        QFETCH(QList<int>, states);
        QFETCH(bool, shown);
        Bench bench(shown);
        for (int i = 0; i < states.size(); ++i) {
            if (states[i] < 0)
                bench.core.addBackup(QStringLiteral("12.0"));
            else
                bench.core.addDevice(QStringLiteral("dev%1").arg(i), QStringLiteral("12.0"))->state = states[i];
        }
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);

        bench.event(DeviceEvent::Connected);

        QTEST(bench.lookup().IsDeviceConnected(), "connected");
        QTEST(bench.lookup().GetConnectedDeviceCount(), "count");
        QTEST(ModalSeam::shownTexts(), "boxes");
        QFETCH(QString, pageShows);
        if (pageShows.isEmpty())
            QVERIFY(bench.refreshes.isEmpty());
        else
            QVERIFY2(bench.restorePageTitle().contains(pageShows), qPrintable(bench.restorePageTitle()));
    }

    void lostDeviceStaysCurrentUntilTheNextConnect()
    {
        Bench bench;
        LockedDevice* first = bench.core.addDevice(QStringLiteral("first"), QStringLiteral("12.0"));
        bench.event(DeviceEvent::Connected);
        QVERIFY(bench.lookup().IsDeviceConnected());

        first->state = 1;
        bench.event(DeviceEvent::Disconnected);
        QVERIFY(!bench.lookup().IsDeviceConnected());
        QVERIFY(bench.restorePageTitle().contains("Please Connect"));

        first->state = EntryState::Usable;
        bench.event(DeviceEvent::Connected);
        QVERIFY(bench.lookup().IsDeviceConnected());
        QVERIFY(bench.restorePageTitle().contains("first"));
    }

    void secondDeviceWarningShowsTheNamePlainAndIsNotStacked()
    {
        Bench bench;
        bench.core.addDevice(QStringLiteral("Anna"), QStringLiteral("12.0"));
        bench.core.addDevice(QStringLiteral("<b>Eve</b>"), QStringLiteral("12.0"));
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        int stacked = -1;
        OnNextModal([&](QWidget* modal) {
            QLabel* label = modal->findChild<QLabel*>(QStringLiteral("label"));
            text = label->text();
            format = label->textFormat();
            stacked = StackedBy(modal, [&] { bench.event(DeviceEvent::Connected); });
            ClickOk(modal);
        });

        bench.event(DeviceEvent::Connected);

        QCOMPARE(text, SecondDeviceText("<b>Eve</b>"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(stacked, 0);
        QCOMPARE(ModalSeam::shownTexts(), QStringList{SecondDeviceText("<b>Eve</b>")});
        QVERIFY(bench.restorePageTitle().contains("Anna"));
    }

    void trustBoxOnlyWhileShownAndOneAtATime()
    {
        Bench bench(false);
        bench.event(DeviceEvent::NotTrusted);
        QVERIFY(ModalSeam::shownTexts().isEmpty());

        bench.frame.show();
        int stacked = -1;
        OnNextModal([&](QWidget* modal) {
            stacked = StackedBy(modal, [&] { bench.event(DeviceEvent::NotTrusted); });
            ClickOk(modal);
        });
        bench.event(DeviceEvent::NotTrusted);
        QCOMPARE(stacked, 0);
        QCOMPARE(ModalSeam::shownTexts(), QStringList{kTrustText});

        // Once closed, the next event asks again.
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        bench.event(DeviceEvent::NotTrusted);
        QCOMPARE(ModalSeam::shownTexts(), QStringList({kTrustText, kTrustText}));
    }

    void connectPromptEndsWhenADeviceBecomesUsable()
    {
        Bench bench;
        LockedDevice* device = bench.core.addDevice(QStringLiteral("late"), QStringLiteral("12.0"));
        device->state = 3;
        bench.event(DeviceEvent::Connected);
        bool isPrompt = false;
        int stacked = -1;
        OnNextModal([&](QWidget* modal) {
            isPrompt = qobject_cast<ConnectDevicePop*>(modal) != nullptr;
            stacked = StackedBy(modal, [&] { bench.flow.ShowConnectDevicePop(); });
            device->state = EntryState::Usable;
            bench.event(DeviceEvent::Connected);
        });

        bench.flow.ShowConnectDevicePop();

        QVERIFY(isPrompt);
        QCOMPARE(stacked, 0);
        QVERIFY(bench.frame.findChild<ConnectDevicePop*>()->isHidden());
        QVERIFY(bench.lookup().IsDeviceConnected());
        QVERIFY(bench.restorePageTitle().contains("late"));
        QVERIFY(ModalSeam::shownTexts().isEmpty());
    }

    void sizeTexts_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        const quint64 KiB = 1024, MiB = KiB * KiB, GiB = MiB * KiB;
        QTest::newRow("0") << quint64(0) << "0.00Byte";
        QTest::newRow("1024") << KiB << "1024.00Byte";
        QTest::newRow("1025") << KiB + 1 << "1.00KB";
        QTest::newRow("1 MiB") << MiB << "1024.00KB";
        QTest::newRow("5.5 MiB") << MiB * 11 / 2 << "5.50MB";
        QTest::newRow("1536 MiB") << MiB * 1536 << "1.50GB";
        QTest::newRow("3.25 GiB") << GiB * 13 / 4 << "3.25GB";
        QTest::newRow("2^41") << (quint64(1) << 41) << "2048.00GB";
        QTest::newRow("2^64-1") << ~quint64(0) << "17179869184.00GB";
    }

    void sizeTexts()
    {
        QFETCH(quint64, bytes);
        Bench bench;
        bench.core.addDevice(QStringLiteral("dev"), QStringLiteral("12.0"), bytes);
        bench.event(DeviceEvent::Connected);
        QString connectText, availableText;
        bench.lookup().GetDeviceInformation(connectText, availableText);
        QCOMPARE(connectText, QStringLiteral("dev has been connected."));
        QTEST(availableText, "text");
    }

    // The listener goes to the core once; state events are device events too.
    void stateEventsCountAsDeviceEvents()
    {
        Bench bench;
        QCOMPARE(bench.core.deviceListenerRegistrations(), 1);
        bench.core.addDevice(QStringLiteral("dev"), QStringLiteral("12.0"));
        QSignalSpy connected(&bench.flow, &DeviceFlow::signalConnectiPhone);
        QSignalSpy ready(&bench.flow, &DeviceFlow::signalGetiPhoneInformation);
        emit bench.frame.Events().deviceStateEvent(DeviceStateEvent::Connected);
        emit bench.frame.Events().deviceStateEvent(DeviceStateEvent::InformationReady);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(bench.refreshes, (QStringList{"dev", "dev"}));
    }
};

QTEST_MAIN(tst_DeviceFlow)
#include "tst_DeviceFlow.moc"
