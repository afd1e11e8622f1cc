// Tour steps of one whole restore on the sample lab: Anna's iTunes backup
// from the list through the choice, the restore-mode page, the data types,
// the scan and the scan page with its counts to the progress and success
// pages; then a WhatsApp restore that the lab makes fail (the app is missing
// on the device), with the way back to the preview and to the list.
#include <QProgressBar>
#include <QTableWidget>

#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const QString kAnna = QStringLiteral("F17GQ2LMXKP4");

QWidget* Page(TourContext& t, const char* name)
{
    return t.page(QLatin1String(name));
}

// The value of the page's progress bar on show (the device panel has one too), or -1.
int ShownProgress(QWidget* page)
{
    if (page != nullptr)
        for (QProgressBar* bar : page->findChildren<QProgressBar*>())
            if (bar->isVisible())
                return bar->value();
    return -1;
}

// The result page on show, whatever its role.
QWidget* ResultPage(TourContext& t)
{
    return Page(t, "ExportRestoreCommonView");
}

// The restore-mode page's way onward (which of its two buttons it shows).
bool ModePageOnward(TourContext& t)
{
    QWidget* page = Page(t, "Full_ParticalRestoreView");
    for (const char* name : {"btn_Preview_Restore", "btn_DiretlyRestore"}) {
        QWidget* button = TourContext::child(page, name);
        if (button != nullptr && button->isVisible())
            return t.click(button);
    }
    return false;
}

// A restore on the scan page, paced so that its progress can be seen; the
// picture is taken at once, mid-stage.
bool RestoreFromScanPage(TourContext& t, const QString& stepName)
{
    t.core()->SetPace(1.0);
    if (!t.click(TourContext::child(t.scanPage(), "pushButton_next"))
        || !t.waitFor([&] { return ShownProgress(ResultPage(t)) >= 50; }, 15000))
        return false;
    t.snapshot(stepName);
    return true;
}

void AddRestoreSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("walk-list"), [](TourContext& t) {
        return t.setPlugged(kAnna, true) && t.backToList()
            && t.clickBackupRow(QStringLiteral("iTunes"), QStringLiteral("Anna's iPhone"));
    });
    tour.addStep(QStringLiteral("walk-choice"), [](TourContext& t) {
        return t.clickButton(QStringLiteral("Next"))
            && t.waitFor([&] { return Page(t, "RestoreFullBackupGuideView") != nullptr; });
    });
    tour.addStep(QStringLiteral("walk-mode-page"), [](TourContext& t) {
        return t.click(Page(t, "widget_partialRestore")) && t.waitForModeConnected();
    });
    tour.addStep(QStringLiteral("walk-data-types"), [](TourContext& t) {
        return ModePageOnward(t) && t.waitFor([&] { return Page(t, "FileTypeSelectView") != nullptr; });
    });
    tour.addStep(QStringLiteral("walk-scanning"), [](TourContext& t) {
        // Paced: the extraction and the first rows can be watched.
        t.core()->SetPace(1.0);
        if (!t.click(TourContext::child(Page(t, "FileTypeSelectView"), "pushButton_next")))
            return false;
        if (!t.waitFor([&] { return ShownProgress(t.scanPage()) >= 20; }, 10000))
            return false;
        t.snapshot(QStringLiteral("walk-scanning"));
        return true;
    });
    tour.addStep(QStringLiteral("walk-scan-page"), [](TourContext& t) {
        const bool ended = t.waitForScanEnd(15000);
        t.core()->SetPace(0.0);
        return ended;
    });
    tour.addStep(QStringLiteral("walk-progress"), [](TourContext& t) {
        return RestoreFromScanPage(t, QStringLiteral("walk-progress"));
    });
    tour.addStep(QStringLiteral("walk-success"), [](TourContext& t) {
        const bool done = t.waitFor([&] { return t.resultTitle() == QLatin1String("The data has been restored successfully."); },
                                    20000);
        t.core()->SetPace(0.0);
        return done;
    });
    tour.addStep(QStringLiteral("walk-done"), [](TourContext& t) {
        return t.clickButton(QStringLiteral("Done")) && t.waitFor([&] { return t.listShown() && !t.scanPage(); });
    });

    // The failure: Daniel's WhatsApp backup on a device without WhatsApp.
    tour.addStep(QStringLiteral("walk-whatsapp-mode-page"), [](TourContext& t) {
        return t.openBackup(QStringLiteral("WhatsApp"), QStringLiteral("Daniel's iPhone")) && t.waitForModeConnected();
    });
    tour.addStep(QStringLiteral("walk-whatsapp-scan-page"), [](TourContext& t) {
        return ModePageOnward(t) && t.waitForScanEnd(10000);
    });
    tour.addStep(QStringLiteral("walk-whatsapp-progress"), [](TourContext& t) {
        return RestoreFromScanPage(t, QStringLiteral("walk-whatsapp-progress"));
    });
    tour.addStep(QStringLiteral("walk-whatsapp-failure"), [](TourContext& t) {
        const bool failed = t.waitFor([&] { return t.resultTitle().contains(QLatin1String("install WhatsApp")); }, 20000);
        t.core()->SetPace(0.0);
        return failed;
    });
    tour.addStep(QStringLiteral("walk-try-again"), [](TourContext& t) {
        return t.clickButton(QStringLiteral("Try Again")) && t.waitForScanEnd(3000);
    });
    tour.addStep(QStringLiteral("walk-leave-preview"), [](TourContext& t) {
        t.answerNextModal(QStringLiteral("walk-exit-question"), QStringLiteral("OK"));
        if (!t.click(TourContext::child(t.scanPage(), "pushButton_back")))
            return false;
        return t.waitFor([&] { return t.modalsAnswered() && !t.scanPage(); }) && t.waitForModeConnected() && t.backToList();
    });
}

const bool registered = Tour::registerProvider(50, &AddRestoreSteps);

} // namespace
