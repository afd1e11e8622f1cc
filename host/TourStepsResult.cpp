// Tour steps of the restore-mode page, the progress, success and failure
// pages and the device prompts, reached by driving the wizard as a person
// would; then a gallery of the result page's layouts, among them those the
// wizard never shows, saved by a small program beside the host.
#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>

#include "HostWindow.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const QString kAnna = QStringLiteral("F17GQ2LMXKP4");

// Once the wizard cannot reach the result pages, the remaining steps of
// this group say so and keep out of the way of the rest of the tour.
bool g_bUnreachable = false;

bool Unreachable(const char* what)
{
    if (!g_bUnreachable)
        qWarning("Tour: the wizard does not reach %s; skipping the result pages", what);
    g_bUnreachable = true;
    return true;
}

QWidget* ModePage(TourContext& t)
{
    return t.find<QWidget>(QStringLiteral("Full_ParticalRestoreView"));
}

QString ModeTitle(TourContext& t)
{
    QWidget* page = ModePage(t);
    auto* title = page ? page->findChild<QLabel*>(QStringLiteral("label_title")) : nullptr;
    return title ? title->text() : QString();
}

// The result page on show whose title reads text (progress: any title).
QWidget* ResultPage(TourContext& t, const QString& titleStart = QString())
{
    QWidget* top = t.host();
    for (QWidget* page : top->findChildren<QWidget*>(QStringLiteral("ExportRestoreCommonView"))) {
        if (!page->isVisible())
            continue;
        for (QLabel* title : page->findChildren<QLabel*>(QStringLiteral("label_title")))
            if (title->isVisible() && title->text().startsWith(titleStart))
                return page;
    }
    return nullptr;
}

bool DevicePlugged(TourContext& t, const QString& serial, bool plugged)
{
    for (const SimulatedCore::DeviceInfo& device : t.core()->Devices())
        if (device.serial == serial)
            return device.plugged == plugged;
    return false;
}

void SetPlugged(TourContext& t, const QString& serial, bool plugged)
{
    if (DevicePlugged(t, serial, plugged))
        return;
    if (plugged)
        t.core()->PlugDevice(serial);
    else
        t.core()->UnplugDevice(serial);
    t.waitFor([&] { return DevicePlugged(t, serial, plugged); });
}

// The backup list, then the row of that type and owner, then Next.
bool ChooseBackup(TourContext& t, const QString& typeName, const QString& owner)
{
    for (int i = 0; i < 4 && !t.find<QTableWidget>(QStringLiteral("tableWidget_BackupList")); ++i) {
        QWidget* back = nullptr;
        for (QWidget* page : {ModePage(t), t.find<QWidget>(QStringLiteral("RestoreFullBackupGuideView"))})
            if (page && !back)
                back = page->findChild<QWidget*>(QStringLiteral("pushButton_back"));
        if (!t.click(back))
            break;
        t.settle();
    }
    QTableWidget* table = nullptr;
    if (!t.waitFor([&] {
            table = t.find<QTableWidget>(QStringLiteral("tableWidget_BackupList"));
            return table != nullptr && table->rowCount() > 0;
        }))
        return false;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* type = table->item(row, 0);
        QTableWidgetItem* name = table->item(row, 1);
        if (table->isRowHidden(row) || !type || !name || type->text() != typeName || name->text() != owner)
            continue;
        table->scrollToItem(type);
        const QPoint centre = table->visualItemRect(type).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, table->viewport()->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, table->viewport()->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &press);
        QApplication::sendEvent(table->viewport(), &release);
        return t.clickButton(QStringLiteral("Next"));
    }
    return false;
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

bool OpenModePage(TourContext& t, const ModeRoute& route)
{
    SetPlugged(t, kAnna, true);
    if (!ChooseBackup(t, QLatin1String(route.typeName), QString::fromUtf8(route.owner)))
        return false;
    if (route.tile) {
        QWidget* tile = nullptr;
        if (!t.waitFor([&] { return (tile = t.find<QWidget>(QLatin1String(route.tile))) != nullptr; }, 3000))
            return false;
        t.click(tile);
    }
    return t.waitFor([&] { return ModeTitle(t).contains(QLatin1String("has been connected.")); }, 3000);
}

bool Connected(TourContext& t)
{
    return t.waitFor([&] { return ModeTitle(t).contains(QLatin1String("has been connected.")); }, 8000);
}

// One restore type's page in the three device states; false when the
// wizard does not get there.
bool VisitModePage(TourContext& t, const ModeRoute& route)
{
    const QString prefix = QStringLiteral("restore-mode-%1-").arg(QLatin1String(route.name));
    if (!OpenModePage(t, route))
        return false;
    t.settle();
    t.snapshot(prefix + QStringLiteral("connected"));

    SetPlugged(t, kAnna, false);
    t.waitFor([&] { return ModeTitle(t) == QLatin1String("Please Connect Your iOS Device."); });
    t.settle();
    t.snapshot(prefix + QStringLiteral("no-device"));

    // Slowed down so that the connecting state is still on show for its picture.
    t.core()->SetPace(5.0);
    t.core()->PlugDevice(kAnna);
    if (t.waitFor([&] { return ModeTitle(t) == QLatin1String("Connecting Your Device."); }))
        t.snapshot(prefix + QStringLiteral("connecting"));
    t.core()->SetPace(0.0);
    return Connected(t);
}

// A full restore asked for from the restore-mode page; true once the
// progress page shows a stage.
bool StartFullRestore(TourContext& t)
{
    if (!OpenModePage(t, kRoutes[0]))
        return false;
    t.core()->SetPace(1.0);
    t.clickButton(QStringLiteral("Diretly Restore"));
    const bool started = t.waitFor([&] { return ResultPage(t, QStringLiteral("Restoring")) != nullptr; }, 8000);
    if (!started)
        t.core()->SetPace(0.0);
    return started;
}

void AddResultSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("restore-mode-pages"), [](TourContext& t) {
        for (const ModeRoute& route : kRoutes)
            if (!VisitModePage(t, route))
                return Unreachable("the restore-mode page");

        SetPlugged(t, kAnna, false);
        t.waitFor([&] { return ModeTitle(t) == QLatin1String("Please Connect Your iOS Device."); });
        t.answerNextModal(QStringLiteral("help-dialog"), QString());
        t.clickButton(QStringLiteral("Device is connected but unrecognized?"));
        SetPlugged(t, kAnna, true);
        return t.modalsAnswered();
    });

    // The progress page at a stage, the success page, and the failure page
    // of a device lost during a restore (the main window's -10).
    tour.addStep(QStringLiteral("restore-run"), [](TourContext& t) {
        if (g_bUnreachable)
            return true;
        if (!StartFullRestore(t))
            return Unreachable("the progress page");
        t.snapshot(QStringLiteral("restore-progress"));
        const bool done = t.waitFor(
            [&] { return ResultPage(t, QStringLiteral("The full backup has been restored")) != nullptr; }, 20000);
        t.core()->SetPace(0.0);
        if (!done)
            return false;
        t.snapshot(QStringLiteral("restore-success"));
        t.clickButton(QStringLiteral("Done"));
        t.settle();

        if (!StartFullRestore(t))
            return false;
        t.core()->SetPace(0.0);
        SetPlugged(t, kAnna, false);
        if (!t.waitFor([&] { return ResultPage(t, QStringLiteral("A connection error (-10)")) != nullptr; }))
            return false;
        t.settle();
        t.snapshot(QStringLiteral("restore-failure-device-lost"));
        SetPlugged(t, kAnna, true);
        t.clickButton(QStringLiteral("Try Again"));
        return true;
    });

    // The connect prompt: a restore asked for on the scan page with no
    // usable device; plugging one in ends it.
    tour.addStep(QStringLiteral("connect-prompt"), [](TourContext& t) {
        if (g_bUnreachable)
            return true;
        SetPlugged(t, kAnna, true);
        if (!OpenModePage(t, kRoutes[2]))
            return Unreachable("the WeChat restore");
        t.clickButton(QStringLiteral("Diretly Restore"));
        t.settle();
        SetPlugged(t, kAnna, false);
        bool shown = false;
        auto* poll = new QTimer(t.host());
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, t.host(), [&t, &shown, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("ConnectDevicePop"))
                return;
            poll->stop();
            poll->deleteLater();
            shown = true;
            t.snapshot(QStringLiteral("connect-prompt"));
            t.core()->PlugDevice(kAnna);
        });
        poll->start();
        t.clickButton(QStringLiteral("Restore"));
        const bool ended = t.waitFor([&] { return shown && QApplication::activeModalWidget() == nullptr; });
        if (!shown) {
            poll->stop();
            poll->deleteLater();
        }
        return ended || Unreachable("the connect prompt");
    });

    // Every other layout of the result page, once.
    tour.addStep(QStringLiteral("result-gallery"), [](TourContext& t) {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/salvo-result-gallery");
        if (!QFileInfo::exists(program)) {
            qWarning("Tour: %s is not built; no gallery", qPrintable(program));
            return true;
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
