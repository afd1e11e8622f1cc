// Tour steps of the iCloud road: the sign-in page, its waiting state and each
// failure, the account's backups, the download with its stop question, and
// the scan of the downloaded backup.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTabWidget>

#include "HostWindow.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const QString kSampleAccount = QStringLiteral("anna.lindqvist@example.com");
const QString kSamplePassword = QStringLiteral("Sample pass 24");

// Looked up anew on each call, so a poll does not hold on to a label whose page has been replaced;
// null while none is visible.
QLabel* waitLabel(TourContext& t)
{
    return t.find<QLabel>(QStringLiteral("label_wait"));
}

// Types the credentials and presses the sign-in button; false when the page
// does not let the user sign in.
bool signIn(TourContext& t, const QString& appleId, const QString& password)
{
    auto* appleIdField = t.find<QLineEdit>(QStringLiteral("lineEdit_Username"));
    auto* passwordField = t.find<QLineEdit>(QStringLiteral("lineEdit_Password"));
    if (appleIdField == nullptr || passwordField == nullptr || !appleIdField->isEnabled())
        return false;
    appleIdField->setText(appleId);
    passwordField->setText(password);
    return t.click(t.find<QWidget>(QStringLiteral("pushButton_login")));
}

// A failing account: its text on the page once the core has answered.
Tour::Step failure(const QString& appleId, const QString& text)
{
    // The strings are captured by value because the step runs long after failure() has returned.
    // Three steps in a row expect the same text, so one left over from the step before would
    // match; the host must be idle as well.
    return [appleId, text](TourContext& t) {
        return signIn(t, appleId, QStringLiteral("any"))
            && t.waitFor([&] { return waitLabel(t) != nullptr && waitLabel(t)->text() == text && !t.host()->IsBusy(); });
    };
}

// Several pages use this object name, so the press goes to whichever is visible; with none on
// show, click() gets null and answers false.
bool clickNext(TourContext& t)
{
    return t.click(t.find<QAbstractButton>(QStringLiteral("pushButton_next")));
}

QWidget* downloadPage(TourContext& t)
{
    return t.find<QWidget>(QStringLiteral("iCloudDownloadView"));
}

bool downloading(TourContext& t)
{
    return downloadPage(t) != nullptr;
}

// Drops the last character before converting: "45%" gives 45. A missing page or label, or text
// that is not a number, gives 0, which keeps a poll for a minimum waiting.
int percentShown(TourContext& t)
{
    QWidget* page = downloadPage(t);
    QLabel* label = page != nullptr ? page->findChild<QLabel*>(QStringLiteral("label_ProgressValue")) : nullptr;
    return label != nullptr ? label->text().chopped(1).toInt() : 0;
}

bool clickStop(TourContext& t)
{
    QWidget* page = downloadPage(t);
    return page != nullptr && t.click(page->findChild<QWidget*>(QStringLiteral("pushButton_stop")));
}

// The steps form a chain: each starts on the page the one before left behind, and the runner's
// stop at the first failure keeps later ones from starting elsewhere. Adding or moving a step
// means checking the page its neighbour expects.
void addICloudSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("icloud-sign-in"), [](TourContext& t) {
        // Entering the tab anew starts the wizard at the local list, wherever earlier steps left it.
        t.host()->Tabs()->setCurrentIndex(t.host()->BackupTabIndex());
        if (!t.waitFor([&] { return t.module()->isHidden(); }))
            return false;
        t.host()->Tabs()->setCurrentIndex(t.host()->RestoreTabIndex());
        // Set from inside the condition below, so it still points to the label once the wait has
        // succeeded.
        QLabel* link = nullptr;
        // The link answers once the local list has loaded.
        if (!t.waitFor([&] {
                link = t.find<QLabel>(QStringLiteral("label_link"));
                return link != nullptr && !t.host()->IsBusy();
            }))
            return false;
        // Aims 8 pixels in from the left edge at half height, since the middle of a label wider
        // than its text may miss the link.
        TourContext::clickAt(link, QPoint(8, link->height() / 2));
        return t.waitFor([&] { return t.find<QLineEdit>(QStringLiteral("lineEdit_Username")) != nullptr; });
    });
    tour.addStep(QStringLiteral("icloud-signing-in"), [](TourContext& t) {
        // The picture is taken before the answer is handled.
        if (!signIn(t, QStringLiteral("wrong.password@example.com"), QStringLiteral("any")))
            return false;
        // No events are processed between the sign-in and this call, which is what keeps the
        // waiting state on the page for the picture.
        t.snapshot(QStringLiteral("icloud-waiting"));
        return t.waitFor([&] { return waitLabel(t)->text() == QStringLiteral("Incorrect Apple ID or password."); });
    });
    tour.addStep(QStringLiteral("icloud-refused"), failure(QStringLiteral("refused@example.com"), QStringLiteral("Verification failed.")));
    tour.addStep(QStringLiteral("icloud-server-error"), failure(QStringLiteral("server.error@example.com"), QStringLiteral("Verification failed.")));
    tour.addStep(QStringLiteral("icloud-two-step"), failure(QStringLiteral("two.step@example.com"), QStringLiteral("Verification failed.")));
    tour.addStep(QStringLiteral("icloud-network-error"), [](TourContext& t) {
        // This failure is told in a modal box instead of on the page, so the answer is set up
        // before signing in.
        t.answerNextModal(QStringLiteral("icloud-network-box"), QStringLiteral("OK"));
        return signIn(t, QStringLiteral("no.network@example.com"), QStringLiteral("any"))
            && t.waitFor([&] { return t.modalsAnswered() && !t.host()->IsBusy(); });
    });
    tour.addStep(QStringLiteral("icloud-account-list"), [](TourContext& t) {
        return signIn(t, kSampleAccount, kSamplePassword)
            && t.waitFor([&] { return t.backupTable() != nullptr && t.backupTable()->rowCount() == 3 && !t.host()->IsBusy(); });
    });
    tour.addStep(QStringLiteral("icloud-data-types"), [](TourContext& t) {
        // Relies on the step before, which ended only once the table was on show with three rows.
        t.backupTable()->setCurrentCell(0, 0);
        return clickNext(t) && t.waitFor([&] { return t.find<QWidget>(QStringLiteral("BackAndNext")) != nullptr; });
    });
    tour.addStep(QStringLiteral("icloud-download-progress"), [](TourContext& t) {
        // Paced, so that the download can be watched and stopped.
        t.core()->SetPace(1.0);
        return clickNext(t) && t.waitFor([&] { return percentShown(t) >= 20; }, 15000);
    });
    tour.addStep(QStringLiteral("icloud-download-continued"), [](TourContext& t) {
        // Announced before the stop button is pressed, because the press may not return until the
        // question is answered. The download page must still be on show afterwards.
        t.answerNextModal(QStringLiteral("icloud-stop-question"), QStringLiteral("Continue"));
        return clickStop(t)
            && t.waitFor([&] { return t.modalsAnswered(); }) && downloading(t);
    });
    tour.addStep(QStringLiteral("icloud-download-stopped"), [](TourContext& t) {
        t.answerNextModal(QStringLiteral("icloud-stop-question-again"), QStringLiteral("Stop"));
        // Two waits in turn: first the question is answered and the download page gone, then the
        // data-type page is back, which the next step needs for its Next button.
        const bool stopped = clickStop(t)
            && t.waitFor([&] { return t.modalsAnswered() && !downloading(t); })
            && t.waitFor([&] { return t.find<QWidget>(QStringLiteral("BackAndNext")) != nullptr; });
        // Reset whether or not the stop worked, and before the last step, which presses Next again
        // and allows 15 seconds for the scan page and an idle host.
        t.core()->SetPace(0.0);
        return stopped;
    });
    tour.addStep(QStringLiteral("icloud-scan-after-download"), [](TourContext& t) {
        return clickNext(t) && t.waitFor([&] {
            return t.scanPage() != nullptr && !t.host()->IsBusy();
        }, 15000);
    });
}

// Number 90 puts these steps after the device steps, registered with 40, in the same set.
const bool registered = Tour::registerProvider(90, &addICloudSteps);

} // namespace
