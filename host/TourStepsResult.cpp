// Tour steps of the restore-mode page for each restore type in each device
// state, the help dialog, and the progress, success and failure pages of a
// full restore, reached by driving the wizard as a person would; then a
// gallery of the result page's layouts, among them those the wizard never
// shows, saved by a small program beside the host.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "HostWindow.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const QString kAnna = QStringLiteral("F17GQ2LMXKP4");

bool ResultTitleStarts(TourContext& t, const char* start)
{
    return t.resultTitle().startsWith(QLatin1String(start));
}

struct ModeRoute
{
    const char* name;
    const char* typeName;
    const char* owner;
    const char* tile; // the tile of the full/partial choice page, if any
};

const ModeRoute kRoutes[] = {
    {"full", "iTunes", "Anna's iPhone", "widget_fullRestore"},
    {"partial", "iTunes", "Anna's iPhone", "widget_partialRestore"},
    {"wechat", "WeChat", "Anna's iPhone", nullptr},
    {"whatsapp", "WhatsApp", "Daniel's iPhone", nullptr},
    {"messages", "Message", "Anna's iPhone", nullptr},
    {"icloud", "iCloud", "Anna's iPhone", nullptr},
};

// From wherever the wizard is, the restore-mode page of that route with
// the phone connected.
bool OpenModePage(TourContext& t, const ModeRoute& route)
{
    return t.setPlugged(kAnna, true) && t.backToList()
        && t.openRestoreMode(QLatin1String(route.typeName), QString::fromUtf8(route.owner), QLatin1String(route.tile));
}

bool ModeNoDevice(TourContext& t)
{
    return t.setPlugged(kAnna, false)
        && t.waitFor([&] { return t.modeTitle() == QLatin1String("Please Connect Your iOS Device."); });
}

// Plugged in slowly, so that the connecting state is on show for its
// picture, which the step takes itself; then connected again.
bool ModeConnecting(TourContext& t, const QString& stepName)
{
    t.core()->SetPace(2.0);
    t.core()->PlugDevice(kAnna);
    const bool connecting = t.waitFor([&] { return t.modeTitle() == QLatin1String("Connecting Your Device."); });
    if (connecting)
        t.snapshot(stepName);
    t.core()->SetPace(0.0);
    return connecting && t.waitForModeConnected();
}

// A full restore asked for from the restore-mode page; true once the
// progress page shows a stage.
bool StartFullRestore(TourContext& t, double pace)
{
    if (!OpenModePage(t, kRoutes[0]))
        return false;
    t.core()->SetPace(pace);
    const bool started = t.clickButton(QStringLiteral("Diretly Restore"))
        && t.waitFor([&] { return ResultTitleStarts(t, "Restoring"); }, 8000);
    if (!started)
        t.core()->SetPace(0.0);
    return started;
}

void AddResultSteps(Tour& tour)
{
    for (const ModeRoute& route : kRoutes) {
        const QString prefix = QStringLiteral("restore-mode-%1-").arg(QLatin1String(route.name));
        tour.addStep(prefix + QStringLiteral("connected"), [route](TourContext& t) { return OpenModePage(t, route); });
        tour.addStep(prefix + QStringLiteral("no-device"), [](TourContext& t) { return ModeNoDevice(t); });
        const QString connecting = prefix + QStringLiteral("connecting");
        tour.addStep(connecting, [connecting](TourContext& t) { return ModeConnecting(t, connecting); });
    }

    tour.addStep(QStringLiteral("help-dialog"), [](TourContext& t) {
        if (!ModeNoDevice(t))
            return false;
        // The dialog's only button is its image-only close button.
        t.answerNextModal(QStringLiteral("help-dialog"), QString());
        const bool shown = t.clickButton(QStringLiteral("Device is connected but unrecognized?"))
            && t.waitFor([&] { return t.modalsAnswered(); });
        return t.setPlugged(kAnna, true) && shown && t.waitForModeConnected();
    });

    // The progress page at a stage, the success page, and the failure page
    // of a device lost during a restore (the main window's -10).
    tour.addStep(QStringLiteral("restore-progress"), [](TourContext& t) {
        if (!StartFullRestore(t, 0.3))
            return false;
        t.snapshot(QStringLiteral("restore-progress"));
        return true;
    });
    tour.addStep(QStringLiteral("restore-success"), [](TourContext& t) {
        const bool done = t.waitFor([&] { return ResultTitleStarts(t, "The full backup has been restored"); }, 20000);
        t.core()->SetPace(0.0);
        return done;
    });
    tour.addStep(QStringLiteral("restore-failure-device-lost"), [](TourContext& t) {
        if (!t.clickButton(QStringLiteral("Done")))
            return false;
        t.settle();
        // Paced, so that the phone can go while the restore still runs.
        if (!StartFullRestore(t, 1.0))
            return false;
        t.core()->SetPace(0.0);
        if (!t.setPlugged(kAnna, false))
            return false;
        return t.waitFor([&] { return ResultTitleStarts(t, "A connection error (-10)"); });
    });
    // A full restore has no preview to go back to: Try Again leads to the list.
    tour.addStep(QStringLiteral("restore-try-again"), [](TourContext& t) {
        return t.setPlugged(kAnna, true) && t.clickButton(QStringLiteral("Try Again")) && t.backToList();
    });

    // Every other layout of the result page, once.
    tour.addStep(QStringLiteral("result-gallery"), [](TourContext& t) {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/salvo-result-gallery");
        if (!QFileInfo::exists(program)) {
            t.fail(QStringLiteral("%1 is not built (it is built with tessel-host)").arg(program));
            return false;
        }
        QProcess gallery;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gallery.setProcessEnvironment(env);
        gallery.setWorkingDirectory(QCoreApplication::applicationDirPath());
        gallery.start(program, {t.directory().path(), QStringLiteral("gallery-")});
        return gallery.waitForFinished(60000) && gallery.exitStatus() == QProcess::NormalExit
            && gallery.exitCode() == 0;
    });
}

const bool registered = Tour::registerProvider(70, &AddResultSteps);

} // namespace
