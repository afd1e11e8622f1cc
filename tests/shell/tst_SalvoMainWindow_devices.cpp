#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ConnectDevicePop.h"
#include "ExportRestoreCommonView.h"
#include "FakeCore.h"
#include "FakeHost.h"
#include "Full_ParticalRestoreView.h"
#include "contract/ICallBackConnectIPhone.h"
#include "LockedDevice.h"
#include "ModalSeam.h"
#include "OnNextModal.h"
#include "SalvoMainWindow.h"
#include "VLMessageBox.h"

namespace {

const QString kTrustText = QStringLiteral(
    "Please trust this computer on your device. Then wait for a few seconds and reconnect your device.");

QString SecondDeviceText(const QString& name)
{
    return QStringLiteral("You have connected %1. Don't connect another device during this process to avoid any error.")
        .arg(name);
}

// The window on a core the test builds, with the restore-mode page made so
// device refreshes have something to show.
struct Bench
{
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
        core.deviceEvent(eType);
        QCoreApplication::processEvents();
    }

    QString restorePageTitle() const
    {
        return window.findChild<Full_ParticalRestoreView*>()->findChild<QLabel*>(QStringLiteral("label_title"))->text();
    }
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

class tst_SalvoMainWindow_devices : public QObject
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
        QTest::addColumn<QString>("pageShows");

        QTest::newRow("none") << QList<int>{-1} << true << false << 0 << QStringList() << "Please Connect";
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

        QTEST(bench.window.IsDeviceConnected(), "connected");
        QTEST(bench.window.GetConnectedDeviceCount(), "count");
        QTEST(ModalSeam::shownTexts(), "boxes");
        QFETCH(QString, pageShows);
        if (!pageShows.isEmpty())
            QVERIFY2(bench.restorePageTitle().contains(pageShows), qPrintable(bench.restorePageTitle()));
    }

    void lostDeviceStaysCurrentUntilTheNextConnect()
    {
        Bench bench;
        LockedDevice* first = bench.core.addDevice(QStringLiteral("first"), QStringLiteral("12.0"));
        bench.event(DeviceEvent::Connected);
        QVERIFY(bench.window.IsDeviceConnected());

        first->state = 1;
        bench.event(DeviceEvent::Disconnected);
        QVERIFY(!bench.window.IsDeviceConnected());
        QVERIFY(bench.restorePageTitle().contains("Please Connect"));

        first->state = EntryState::Usable;
        bench.event(DeviceEvent::Connected);
        QVERIFY(bench.window.IsDeviceConnected());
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

        bench.window.show();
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
            stacked = StackedBy(modal, [&] { bench.window.ShowConnectDevicePop(); });
            device->state = EntryState::Usable;
            bench.event(DeviceEvent::Connected);
        });

        bench.window.ShowConnectDevicePop();

        QVERIFY(isPrompt);
        QCOMPARE(stacked, 0);
        QVERIFY(bench.window.findChild<ConnectDevicePop*>()->isHidden());
        QVERIFY(bench.window.IsDeviceConnected());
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
        bench.window.GetDeviceInformation(connectText, availableText);
        QCOMPARE(connectText, QStringLiteral("dev has been connected."));
        QTEST(availableText, "text");
    }

    void scaleToUnit_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<double>("scaled");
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
        QCOMPARE(SalvoMainWindow::GetUnitName(7), QStringLiteral("GB"));
    }

    void resultPageDeviceTexts()
    {
        Bench bench;
        LockedDevice* device = bench.core.addDevice(QStringLiteral("Anna"), QStringLiteral("12.0"), 1536ull << 20);
        bench.event(DeviceEvent::Connected);
        ExportRestoreCommonView page(true, RESTORE_FULL_BACKUP, &bench.window);
        QLabel* connect = page.findChild<QLabel*>(QStringLiteral("label_connectStatus"));

        bench.window.SetPageDeviceInformation(&page, RESTORE_FULL_BACKUP);
        QCOMPARE(connect->text(), QStringLiteral("Anna has been connected."));
        QString connectText, availableText;
        bench.window.GetDeviceInformation(connectText, availableText);
        QCOMPARE(availableText, QStringLiteral("1.50GB"));

        device->state = 1;
        bench.window.SetPageDeviceInformation(&page, RESTORE_FULL_BACKUP);
        QCOMPARE(connect->text(), QStringLiteral("Please connect your iOS device."));
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("progressBar"))->isHidden());
        bench.window.SetPageDeviceInformation(nullptr, RESTORE_FULL_BACKUP);
    }
};

QTEST_MAIN(tst_SalvoMainWindow_devices)
#include "tst_SalvoMainWindow_devices.moc"
