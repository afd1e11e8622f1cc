// Tour steps of the backup list: the list while the core is still reading
// the backups, the complete list, the source filter, the refusal of an
// encrypted backup, and the full/partial choice page with the way back.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "HostWindow.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

// Each step drives the host's widgets and judges the outcome by the label text and the table rows.
// The steps build on one another: the pace set by the first is reset by the second, the iTunes
// filter stays on until the last step, and the way back needs the choice page that the step before
// it opened.
QString listText(TourContext& t)
{
    QLabel* label = t.find<QLabel>(QStringLiteral("label_text"));
    return label ? label->text() : QString();
}

bool listLoaded(TourContext& t)
{
    // The text alone is not enough: the host must also have stopped being busy.
    return listText(t) == QLatin1String("Choose a backup to restore:") && !t.host()->IsBusy();
}

// Picks a source in the drop-down as its keyboard does, one item at a time.
bool chooseSource(TourContext& t, const QString& source)
{
    QTableWidget* table = t.backupTable();
    auto* combo = table ? table->parentWidget()->findChild<QComboBox*>() : nullptr;
    // A source that is not in the list gives -1, an index the loop below could not reach.
    if (combo == nullptr || combo->findText(source) < 0)
        return false;
    combo->setFocus();
    const int target = combo->findText(source);
    // The direction is worked out anew before each key: from index 0 to target 2, Down is sent
    // twice.
    while (combo->currentIndex() != target) {
        const int key = combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(combo, &press);
    }
    return combo->currentText() == source;
}

void addListSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("list-loading"), [](TourContext& t) {
        // Entering the tab again starts a new enumeration; paced, its rows
        // can be seen arriving before it completes.
        t.core()->SetPace(1.0);
        // Selecting the tab that is already current changes nothing in Qt, so the step leaves it
        // first.
        t.host()->Tabs()->setCurrentIndex(t.host()->BackupTabIndex());
        t.host()->Tabs()->setCurrentIndex(t.host()->RestoreTabIndex());
        // Rows together with the loading text exist only midway through the enumeration, so the
        // picture is taken as soon as both are seen.
        const bool sawLoading = t.waitFor([&] {
            QTableWidget* table = t.backupTable();
            return table && table->rowCount() > 0 && listText(t) == QLatin1String("Loading backup files...");
        });
        if (sawLoading)
            t.snapshot(QStringLiteral("list-loading"));
        return sawLoading;
    });
    tour.addStep(QStringLiteral("list-loaded"), [](TourContext& t) {
        const bool loaded = t.waitFor([&] { return listLoaded(t); }, 10000);
        // Reset before the result is returned, so that a timeout does not leave later steps paced.
        t.core()->SetPace(0.0);
        return loaded && t.backupTable()->rowCount() > 0;
    });
    tour.addStep(QStringLiteral("list-filter-itunes"), [](TourContext& t) {
        if (!chooseSource(t, QStringLiteral("iTunes Backups")))
            return false;
        QTableWidget* table = t.backupTable();
        // Filtered rows may be hidden yet still counted by rowCount, so they are skipped.
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row) && table->item(row, 0)->text() != QLatin1String("iTunes"))
                return false;
        return true;
    });
    tour.addStep(QStringLiteral("list-after-refusal"), [](TourContext& t) {
        // Set up before the backup is opened, so that the answer is ready when the box appears.
        t.answerNextModal(QStringLiteral("list-encrypted-box"), QStringLiteral("OK"));
        if (!t.openBackup(QStringLiteral("iTunes"), QStringLiteral("Ben's iPhone")))
            return false;
        return t.waitFor([&] { return t.modalsAnswered(); }) && listLoaded(t);
    });
    tour.addStep(QStringLiteral("choice-page"), [](TourContext& t) {
        if (!t.openBackup(QStringLiteral("iTunes"), QStringLiteral("Anna's iPhone")))
            return false;
        return t.waitFor([&] { return t.find<QWidget>(QStringLiteral("RestoreFullBackupGuideView")) != nullptr; });
    });
    tour.addStep(QStringLiteral("list-back-from-choice"), [](TourContext& t) {
        QWidget* choice = t.find<QWidget>(QStringLiteral("RestoreFullBackupGuideView"));
        // The button is looked up inside the choice page because other pages use the same object
        // name.
        if (choice == nullptr || !t.click(choice->findChild<QWidget*>(QStringLiteral("pushButton_back"))))
            return false;
        return t.waitFor([&] { return listLoaded(t); });
    });
    tour.addStep(QStringLiteral("list-all-sources"), [](TourContext& t) {
        return chooseSource(t, QStringLiteral("Backups"));
    });
}

// Runs during static initialization; 20 sorts these steps before the restore walk's 50.
const bool registered = Tour::registerProvider(20, &addListSteps);

} // namespace
