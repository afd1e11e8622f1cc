// Tour steps of device tracking and the checks before a restore: the trust
// box of a device that does not trust the computer, the warning about a
// second device, the refusals of a full restore with two devices and of a
// backup from a newer iOS, and the connect prompt of a restore asked for on
// the scan page with the device gone. Each step leaves the wizard on the
// backup list with only the lab's first phone plugged in.
#include <QAbstractButton>
#include <QApplication>

#include "HostWindow.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const QString kAnna = QStringLiteral("F17GQ2LMXKP4");     // 17.1.2, plugged at start
const QString kBen = QStringLiteral("DNPR83KAGRY6");      // 9.3.5, second phone
const QString kStudio = QStringLiteral("DMPXH0Q4KD6L");   // does not trust the computer

bool OpenFullRestore(TourContext& t, const QString& owner)
{
    return t.openRestoreMode(QStringLiteral("iTunes"), owner, QStringLiteral("widget_fullRestore"));
}

QAbstractButton* ScanRestoreButton(TourContext& t)
{
    QWidget* scan = t.scanPage();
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
        return t.waitFor([&] { return t.modalsAnswered(); }) && t.isPlugged(kBen);
    });
    tour.addStep(QStringLiteral("devices-two-devices-refused"), [](TourContext& t) {
        const bool refused = OpenFullRestore(t, QStringLiteral("Anna's iPhone"))
            && RefusedRestore(t, QStringLiteral("devices-one-device-box"));
        t.core()->UnplugDevice(kBen);
        t.settle();
        return refused;
    });
    tour.addStep(QStringLiteral("devices-newer-backup-refused"), [](TourContext& t) {
        if (!t.backToList() || !OpenFullRestore(t, QStringLiteral("Chris's iPhone")))
            return false;
        const bool refused = RefusedRestore(t, QStringLiteral("devices-newer-backup-box"));
        return refused && t.backToList() && !t.isPlugged(kBen) && t.isPlugged(kAnna);
    });
    tour.addStep(QStringLiteral("devices-after-connect-prompt"), [](TourContext& t) {
        if (!t.openRestoreMode(QStringLiteral("Message"), QStringLiteral("Anna's iPhone"))
            || !t.clickButton(QStringLiteral("Diretly Restore"))
            || !t.waitFor([&] { return ScanRestoreButton(t) != nullptr; }, 8000))
            return false;
        t.setPlugged(kAnna, false);
        t.settle();
        // The prompt is saved once up; plugging the phone in ends it.
        t.handleNextModal(QStringLiteral("devices-connect-prompt"), QStringLiteral("ConnectDevicePop"),
                          [&t](QWidget*) { t.core()->PlugDevice(kAnna); });
        ScanRestoreButton(t)->click();
        if (!t.waitFor([&] { return t.modalsAnswered() && QApplication::activeModalWidget() == nullptr; }))
            return false;
        // Out of the scan page (its exit question answered) back to the list.
        t.settle();
        QWidget* scan = t.scanPage();
        t.answerNextModal(QStringLiteral("devices-scan-exit-question"), QStringLiteral("OK"));
        if (scan == nullptr || !t.click(scan->findChild<QWidget*>(QStringLiteral("pushButton_back"))))
            return false;
        return t.waitFor([&] { return t.modalsAnswered(); }) && t.backToList() && t.isPlugged(kAnna);
    });
}

const bool registered = Tour::registerProvider(40, &AddDeviceSteps);

} // namespace
