// Tour steps of the module frame: the host with the module loaded, the
// Restore tab entered and left, and a device plugged in through the menu's
// core operations.
#include <QTabBar>
#include <QTabWidget>

#include "HostWindow.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

// The Restore steps poll this instead of checking the tab index: the module must exist and be
// visible, the host must have stopped being busy, and the tab bar must be enabled again, so that
// the next step can switch tabs.
bool restoreShown(TourContext& tour)
{
    return tour.module() != nullptr && tour.module()->isVisible() && !tour.host()->IsBusy()
        && tour.host()->Tabs()->tabBar()->isEnabled();
}

void addShellSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("restore-tab"), [](TourContext& t) {
        t.host()->Tabs()->setCurrentIndex(t.host()->RestoreTabIndex());
        return t.waitFor([&] { return restoreShown(t); });
    });
    tour.addStep(QStringLiteral("backup-tab"), [](TourContext& t) {
        t.host()->Tabs()->setCurrentIndex(t.host()->BackupTabIndex());
        // isHidden is about the module itself being hidden, not about a parent that happens to be
        // out of sight.
        return t.waitFor([&] { return t.module()->isHidden(); });
    });
    tour.addStep(QStringLiteral("restore-tab-again"), [](TourContext& t) {
        t.host()->Tabs()->setCurrentIndex(t.host()->RestoreTabIndex());
        return t.waitFor([&] { return restoreShown(t); });
    });
    tour.addStep(QStringLiteral("device-replugged"), [](TourContext& t) {
        const QList<SimulatedCore::DeviceInfo> devices = t.core()->Devices();
        // A lab without devices passes this step with nothing done.
        if (devices.isEmpty())
            return true;
        const QString serial = devices.first().serial;
        if (devices.first().plugged)
            t.core()->UnplugDevice(serial);
        t.settle();
        t.core()->PlugDevice(serial);
        // Each poll asks the core afresh, because devices above is a copy taken before the
        // replugging. A serial that is no longer listed counts as not plugged.
        return t.waitFor([&] {
            for (const SimulatedCore::DeviceInfo& device : t.core()->Devices())
                if (device.serial == serial)
                    return device.plugged;
            return false;
        });
    });
}

// Initialising this constant does the registration, so no other code has to name addShellSteps.
const bool registered = Tour::registerProvider(10, &addShellSteps);

} // namespace
