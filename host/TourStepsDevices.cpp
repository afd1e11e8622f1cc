// Tour steps of device tracking and the checks before a restore: the trust
// box of a device that does not trust the computer, the warning about a
// second device, the refusals of a full restore with two devices and of a
// backup from a newer iOS, and the connect prompt of a restore asked for on
// the scan page with the device gone. Each step leaves the wizard on the
// backup list with only the lab's first phone plugged in.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include "HostWindow.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const QString kAnna = QStringLiteral("F17GQ2LMXKP4");     // 17.1.2, plugged at start
const QString kBen = QStringLiteral("DNPR83KAGRY6");      // 9.3.5, second phone
const QString kStudio = QStringLiteral("DMPXH0Q4KD6L");   // does not trust the computer

bool IsPlugged(TourContext& t, const QString& serial)
{
    for (const SimulatedCore::DeviceInfo& device : t.core()->Devices())
        if (device.serial == serial)
            return device.plugged;
    return false;
}

QTableWidget* BackupTable(TourContext& t)
{
    return t.find<QTableWidget>(QStringLiteral("tableWidget_BackupList"));
}

// Back from the restore-mode or choice page to the list, as the user does.
bool BackToList(TourContext& t)
{
    for (int i = 0; i < 3 && BackupTable(t) == nullptr; ++i) {
        QWidget* page = t.find<QWidget>(QStringLiteral("Full_ParticalRestoreView"));
        if (page == nullptr)
            page = t.find<QWidget>(QStringLiteral("RestoreFullBackupGuideView"));
        if (page == nullptr || !t.click(page->findChild<QWidget*>(QStringLiteral("pushButton_back"))))
            return false;
        t.settle();
    }
    return BackupTable(t) != nullptr;
}

// The backup of that type and owner on the list, Next, and the choice
// page's tile if one is named: the restore-mode page with the device
// connected.
bool OpenRestoreMode(TourContext& t, const QString& typeName, const QString& owner, const QString& tileName)
{
    QTableWidget* table = BackupTable(t);
    if (table == nullptr)
        return false;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* type = table->item(row, 0);
        QTableWidgetItem* name = table->item(row, 1);
        if (table->isRowHidden(row) || !type || !name || type->text() != typeName || name->text() != owner)
            continue;
        table->scrollToItem(type);
        const QPoint centre = table->visualItemRect(type).center();
        QWidget* viewport = table->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, centre, viewport->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, viewport->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QApplication::sendEvent(viewport, &release);
        if (!t.clickButton(QStringLiteral("Next")))
            return false;
        QWidget* tile = nullptr;
        if (!tileName.isEmpty()) {
            if (!t.waitFor([&] { return (tile = t.find<QWidget>(tileName)) != nullptr; }))
                return false;
            t.click(tile);
        }
        return t.waitFor([&] {
            QWidget* page = t.find<QWidget>(QStringLiteral("Full_ParticalRestoreView"));
            auto* title = page ? page->findChild<QLabel*>(QStringLiteral("label_title")) : nullptr;
            return title && title->text().contains(QLatin1String("has been connected."));
        });
    }
    return false;
}

bool OpenFullRestore(TourContext& t, const QString& owner)
{
    return OpenRestoreMode(t, QStringLiteral("iTunes"), owner, QStringLiteral("widget_fullRestore"));
}

QAbstractButton* ScanRestoreButton(TourContext& t)
{
    QWidget* scan = t.find<QWidget>(QStringLiteral("ScanResultView"));
    if (scan == nullptr)
        return nullptr;
    for (QAbstractButton* button : scan->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->text() == QLatin1String("Restore"))
            return button;
    return nullptr;
}

// Restore pressed on the restore-mode page; the box that answers it is
// saved as name and closed with OK.
bool RefusedRestore(TourContext& t, const QString& name)
{
    t.answerNextModal(name, QStringLiteral("OK"));
    if (!t.clickButton(QStringLiteral("Diretly Restore")))
        return false;
    return t.waitFor([&] { return t.modalsAnswered(); })
        && t.find<QWidget>(QStringLiteral("Full_ParticalRestoreView")) != nullptr;
}

void AddDeviceSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("devices-after-trust-box"), [](TourContext& t) {
        t.answerNextModal(QStringLiteral("devices-trust-box"), QStringLiteral("OK"));
        t.core()->PlugDevice(kStudio);
        const bool asked = t.waitFor([&] { return t.modalsAnswered(); });
        t.core()->UnplugDevice(kStudio);
        t.settle();
        return asked;
    });
    tour.addStep(QStringLiteral("devices-after-second-device"), [](TourContext& t) {
        t.answerNextModal(QStringLiteral("devices-second-device"), QStringLiteral("OK"));
        t.core()->PlugDevice(kBen);
        return t.waitFor([&] { return t.modalsAnswered(); }) && IsPlugged(t, kBen);
    });
    tour.addStep(QStringLiteral("devices-two-devices-refused"), [](TourContext& t) {
        const bool refused = OpenFullRestore(t, QStringLiteral("Anna's iPhone"))
            && RefusedRestore(t, QStringLiteral("devices-one-device-box"));
        t.core()->UnplugDevice(kBen);
        t.settle();
        return refused;
    });
    tour.addStep(QStringLiteral("devices-newer-backup-refused"), [](TourContext& t) {
        if (!BackToList(t) || !OpenFullRestore(t, QStringLiteral("Chris's iPhone")))
            return false;
        const bool refused = RefusedRestore(t, QStringLiteral("devices-newer-backup-box"));
        return refused && BackToList(t) && !IsPlugged(t, kBen) && IsPlugged(t, kAnna);
    });
    tour.addStep(QStringLiteral("devices-after-connect-prompt"), [](TourContext& t) {
        if (!OpenRestoreMode(t, QStringLiteral("Message"), QStringLiteral("Anna's iPhone"), QString())
            || !t.clickButton(QStringLiteral("Diretly Restore"))
            || !t.waitFor([&] { return ScanRestoreButton(t) != nullptr; }, 8000))
            return false;
        t.core()->UnplugDevice(kAnna);
        t.settle();
        // The prompt is saved once up; plugging the phone in ends it.
        bool shown = false;
        auto* poll = new QTimer(t.host());
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, t.host(), [&t, &shown, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->objectName() != QLatin1String("ConnectDevicePop"))
                return;
            poll->stop();
            shown = true;
            t.snapshot(QStringLiteral("devices-connect-prompt"));
            t.core()->PlugDevice(kAnna);
        });
        poll->start();
        ScanRestoreButton(t)->click();
        const bool ended = t.waitFor([&] { return shown && QApplication::activeModalWidget() == nullptr; });
        poll->stop();
        poll->deleteLater();
        if (!ended)
            return false;
        // Out of the scan page (its exit question answered) back to the list.
        t.settle();
        QWidget* scan = t.find<QWidget>(QStringLiteral("ScanResultView"));
        t.answerNextModal(QStringLiteral("devices-scan-exit-question"), QStringLiteral("OK"));
        if (scan == nullptr || !t.click(scan->findChild<QWidget*>(QStringLiteral("pushButton_back"))))
            return false;
        return t.waitFor([&] { return t.modalsAnswered(); }) && BackToList(t) && IsPlugged(t, kAnna);
    });
}

const bool registered = Tour::registerProvider(40, &AddDeviceSteps);

} // namespace
