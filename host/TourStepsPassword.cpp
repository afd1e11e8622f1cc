// Tour steps of the iTunes backup password asked for before a full restore
// when the phone encrypts its backups and runs an iOS older than 10: the
// dialog, a wrong password and its box, the right one and the restore.
// The module works with the first device of the core's list, which in the
// sample lab stays Anna's phone, so these steps run in a second host with
// a lab of their own (sample/lab-password.json) and save their pictures
// into the main tour's folder, numbered on from it.
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "HostWindow.h"
#include "contract/ICoreDataEntry.h"
#include "SampleLab.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const char kPasswordSet[] = "password";
const QString kBen = QStringLiteral("DNPR83KAGRY6"); // 9.3.5, backups encrypted
// The lab's passwords (sample/README.md), typed as Ben would.
const QString kWrongPassword = QStringLiteral("ben-backup-2015");
const QString kRightPassword = QStringLiteral("ben-backup-2016");
const QString kDialog = QStringLiteral("CITunesPasswordWindow");

QWidget* ChoicePage(TourContext& t)
{
    return t.page(QStringLiteral("RestoreFullBackupGuideView"));
}

// Types the password into the dialog key by key and presses Continue.
void EnterPassword(TourContext& t, QWidget* dialog, const QString& password, const QString& pictureName)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("LineEditPassword"));
    QWidget* onward = dialog->findChild<QWidget*>(QStringLiteral("ButtonContinue"));
    if (field == nullptr || onward == nullptr) {
        t.fail(QStringLiteral("the password dialog has no field or no Continue button"));
        dialog->close();
        return;
    }
    QTest::keyClicks(field, password);
    if (field->text() != password)
        t.fail(QStringLiteral("the password field did not take the typed text"));
    if (!pictureName.isEmpty())
        t.snapshot(pictureName);
    t.click(onward);
}

// The Full tile of the choice page, which asks for the password first.
bool ChooseFullRestore(TourContext& t)
{
    return t.click(t.page(QStringLiteral("widget_fullRestore")));
}

void AddPasswordSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("password-choice-page"), [](TourContext& t) {
        // The module takes the first device of the list: it must be Ben's.
        ICoreDataEntry* first = t.core()->GetEntryCount() > 0 ? t.core()->GetEntry(0) : nullptr;
        if (first == nullptr || first->GetKind() != EntryKind::Device || first->GetSerialNumber() != kBen) {
            t.fail(QStringLiteral("the lab's first entry is not the phone %1").arg(kBen));
            return false;
        }
        return t.waitFor([&] { return t.listShown(); })
            && t.openBackup(QStringLiteral("iTunes"), QStringLiteral("Ben's iPhone"))
            && t.waitFor([&] { return ChoicePage(t) != nullptr; });
    });
    // The dialog as it opens, then a wrong password and the box that
    // refuses it; the wizard stays on the choice page.
    tour.addStep(QStringLiteral("password-dialog"), [](TourContext& t) {
        t.handleNextModal(QStringLiteral("password-dialog"), kDialog, [&t](QWidget* dialog) {
            t.answerNextModal(QStringLiteral("password-wrong-box"), QStringLiteral("OK"));
            EnterPassword(t, dialog, kWrongPassword, QString());
        });
        return ChooseFullRestore(t) && t.waitFor([&] { return t.modalsAnswered(); })
            && t.waitFor([&] { return ChoicePage(t) != nullptr && t.page(QStringLiteral("Full_ParticalRestoreView")) == nullptr; });
    });
    // Again with the right password: the core turns the encryption off and
    // the restore-mode page opens.
    tour.addStep(QStringLiteral("password-mode-page"), [](TourContext& t) {
        t.handleNextModal(QString(), kDialog, [&t](QWidget* dialog) {
            EnterPassword(t, dialog, kRightPassword, QStringLiteral("password-typed"));
        });
        return ChooseFullRestore(t) && t.waitFor([&] { return t.modalsAnswered(); }) && t.waitForModeConnected();
    });
    // No second question: the restore starts; paced so its progress shows.
    tour.addStep(QStringLiteral("password-restore-progress"), [](TourContext& t) {
        t.core()->SetPace(0.5);
        const bool started = t.clickButton(QStringLiteral("Diretly Restore"))
            && t.waitFor([&] { return t.resultTitle().startsWith(QLatin1String("Restoring")); }, 8000);
        if (started)
            t.snapshot(QStringLiteral("password-restore-progress"));
        else
            t.core()->SetPace(0.0);
        return started;
    });
    tour.addStep(QStringLiteral("password-restore-success"), [](TourContext& t) {
        const bool done = t.waitFor([&] { return t.resultTitle().startsWith(QLatin1String("The full backup has been restored")); },
                                    15000);
        t.core()->SetPace(0.0);
        return done;
    });
}

// The main tour runs the steps above in a host of their own.
void AddPasswordLabStep(Tour& tour)
{
    tour.addStep(QStringLiteral("password-lab"), [](TourContext& t) {
        QProcess host;
        host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host.setWorkingDirectory(QCoreApplication::applicationDirPath());
        host.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--lab"), SampleLabFile(QStringLiteral("lab-password.json")),
                    QStringLiteral("--tour"), t.directory().path(),
                    QStringLiteral("--tour-steps"), QLatin1String(kPasswordSet),
                    QStringLiteral("--tour-numbers-after"), QString::number(t.lastPictureNumber())});
        if (!host.waitForFinished(60000)) {
            host.kill();
            host.waitForFinished(3000);
            t.fail(QStringLiteral("the password tour did not end within a minute"));
            return false;
        }
        const QRegularExpressionMatch last =
            QRegularExpression(QStringLiteral("^last picture: (\\d+)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(host.readAllStandardOutput()));
        if (last.hasMatch())
            t.continueNumberingAfter(last.captured(1).toInt());
        if (host.exitStatus() != QProcess::NormalExit || host.exitCode() != 0) {
            t.fail(QStringLiteral("the password tour failed (exit %1)").arg(host.exitCode()));
            return false;
        }
        return true;
    });
}

const bool registered = Tour::registerProvider(10, &AddPasswordSteps, kPasswordSet)
    && Tour::registerProvider(75, &AddPasswordLabStep);

} // namespace
