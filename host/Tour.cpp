/*
 * Drives the host's window as a user would and judges the outcome step by step. Tour gathers steps
 * from providers registered during static initialisation and runs them against one TourContext,
 * stopping at the first failure. TourContext finds visible widgets, sends clicks and polls
 * conditions while it keeps events flowing. Steps and the runner share its state: the recorded
 * faults, the names of saved pictures and the count of modal boxes still awaited. A box must be
 * announced before the click that opens it, because that click may not return until the box
 * closes.
 */
#include "Tour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "HostWindow.h"
#include "SimulatedCore.h"

namespace {

QString plainText(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The set name is kept as a bare pointer, so it must outlive the list; a string literal does.
struct ProviderEntry
{
    int order;
    Tour::Provider provider;
    const char* set;
};

// A function-local static is built on first use, so a registration made while another source file
// initialises its globals finds the list ready.
std::vector<ProviderEntry>& providers()
{
    static std::vector<ProviderEntry> list;
    return list;
}

} // namespace

TourContext::TourContext(HostWindow* host, const QDir& directory)
    : m_pHost(host), m_directory(directory)
{
}

SimulatedCore* TourContext::core() const
{
    return m_pHost->Core();
}

QWidget* TourContext::module() const
{
    return m_pHost->ModuleWidget();
}

// The condition is tested before the clock, so one that already holds returns true without any
// event being processed. A modal box opened from processEvents runs its own loop inside that call,
// and the timeout is not looked at again until it returns.
bool TourContext::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(5);
    }
    return true;
}

void TourContext::settle(int timeoutMs)
{
    // Running out of time is not reported here; a caller that depends on a certain state has to
    // check for it. The extra rounds below deliver events that were queued while earlier ones were
    // handled.
    waitFor([this] { return core()->WaitIdle(0); }, timeoutMs);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString TourContext::labelText(QWidget* parent, const QString& labelName)
{
    if (parent == nullptr)
        return QString();
    for (QLabel* label : parent->findChildren<QLabel*>(labelName))
        if (label->isVisible())
            return label->text();
    return QString();
}

QWidget* TourContext::child(QWidget* page, const char* name)
{
    return page == nullptr ? nullptr : page->findChild<QWidget*>(QLatin1String(name));
}

bool TourContext::click(QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    // Calling click() on a button spares it the mouse events, and with them the question whether
    // its middle can be hit.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return true;
    }
    clickAt(widget, widget->rect().center());
    return true;
}

// The events go straight to the widget's handlers through sendEvent, which does not take
// ownership, so they can live on the stack. The release reports no button held, since the left one
// has just gone up.
void TourContext::clickAt(QWidget* widget, const QPoint& point)
{
    const QPoint global = widget->mapToGlobal(point);
    QMouseEvent move(QEvent::MouseMove, point, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// A disabled match does not end the search, because another page or box may hold an enabled button
// with the same text. The flag only picks which of the two faults is recorded.
bool TourContext::clickButton(const QString& text)
{
    bool disabled = false;
    for (QWidget* top : topLevels())
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || plainText(button->text()) != text)
                continue;
            if (click(button))
                return true;
            disabled = true;
        }
    fail(disabled ? QStringLiteral("the button \"%1\" is disabled").arg(text)
                  : QStringLiteral("no button \"%1\" on show").arg(text));
    return false;
}

QTableWidget* TourContext::backupTable() const
{
    return find<QTableWidget>(QStringLiteral("tableWidget_BackupList"));
}

bool TourContext::clickBackupRow(const QString& typeName, const QString& owner)
{
    QTableWidget* table = backupTable();
    for (int row = 0; table != nullptr && row < table->rowCount(); ++row) {
        QTableWidgetItem* type = table->item(row, 0);
        QTableWidgetItem* name = table->item(row, 1);
        if (table->isRowHidden(row) || !type || !name || type->text() != typeName || name->text() != owner)
            continue;
        // The item's rectangle is in viewport coordinates, so the row is scrolled into view first;
        // otherwise the click could land outside the visible part of the table.
        table->scrollToItem(name);
        clickAt(table->viewport(), table->visualItemRect(name).center());
        return table->currentRow() == row;
    }
    fail(QStringLiteral("no shown row \"%1\" of \"%2\" on the backup list").arg(typeName, owner));
    return false;
}

bool TourContext::openBackup(const QString& typeName, const QString& owner)
{
    return clickBackupRow(typeName, owner) && clickButton(QStringLiteral("Next"));
}

bool TourContext::openRestoreMode(const QString& typeName, const QString& owner, const QString& tileName)
{
    if (!openBackup(typeName, owner))
        return false;
    if (!tileName.isEmpty()) {
        QWidget* tile = nullptr;
        // The condition also stores the tile it finds, so the pointer is set once the wait
        // succeeds. A tile that refuses the click shows up as a timeout in the wait for the
        // connected device.
        if (!waitFor([&] { return (tile = page(tileName)) != nullptr; }, 3000))
            return false;
        click(tile);
    }
    return waitForModeConnected();
}

bool TourContext::listShown() const
{
    QTableWidget* table = backupTable();
    return table != nullptr && table->rowCount() > 0 && !m_pHost->IsBusy();
}

// Presses back at most three times, since a restore-mode page may return to the choice page before
// the list. With neither page on show there is no button, so the loop ends early and the last wait
// decides.
bool TourContext::backToList()
{
    for (int i = 0; i < 3 && !listShown(); ++i) {
        QWidget* back = nullptr;
        for (const char* name : {"Full_ParticalRestoreView", "RestoreFullBackupGuideView"})
            if (QWidget* shown = page(QLatin1String(name)); shown != nullptr && back == nullptr)
                back = shown->findChild<QWidget*>(QStringLiteral("pushButton_back"));
        if (!click(back))
            break;
        settle();
    }
    return waitFor([this] { return listShown(); });
}

QString TourContext::modeTitle() const
{
    return labelText(page(QStringLiteral("Full_ParticalRestoreView")), QStringLiteral("label_title"));
}

bool TourContext::waitForModeConnected(int timeoutMs)
{
    // The title is empty while the page is not on show, so a hidden page never counts as
    // connected.
    return waitFor([this] { return modeTitle().contains(QLatin1String("has been connected.")); }, timeoutMs);
}

QString TourContext::resultTitle() const
{
    return labelText(page(QStringLiteral("ExportRestoreCommonView")), QStringLiteral("label_title"));
}

QWidget* TourContext::scanPage() const
{
    return page(QStringLiteral("ScanResultView"));
}

bool TourContext::waitForScanEnd(int timeoutMs)
{
    return waitFor([this] {
        QWidget* next = child(scanPage(), "pushButton_next");
        return next != nullptr && next->isVisible() && next->isEnabled() && !m_pHost->IsBusy();
    }, timeoutMs);
}

bool TourContext::isPlugged(const QString& serial) const
{
    for (const SimulatedCore::DeviceInfo& device : core()->Devices())
        if (device.serial == serial)
            return device.plugged;
    return false;
}

bool TourContext::setPlugged(const QString& serial, bool plugged)
{
    if (isPlugged(serial) == plugged)
        return true;
    if (plugged)
        core()->PlugDevice(serial);
    else
        core()->UnplugDevice(serial);
    return waitFor([&] { return isPlugged(serial) == plugged; });
}

// An empty object name accepts whichever modal comes up. If the button is missing, the fault is
// recorded and the box closed, so that its event loop ends and the tour can go on to report it.
void TourContext::answerNextModal(const QString& name, const QString& buttonText)
{
    handleNextModal(name, QString(), [this, buttonText](QWidget* modal) {
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && plainText(button->text()) == buttonText) {
                button->click();
                return;
            }
        }
        fail(QStringLiteral("no button \"%1\" on the modal box").arg(buttonText));
        modal->close();
    });
}

// Call this before the action that opens the modal. The timer belongs to the host window, and the
// count of pending answers stays raised until a matching modal has been seen.
void TourContext::handleNextModal(const QString& name, const QString& objectName, std::function<void(QWidget*)> action)
{
    ++m_pendingAnswers;
    // Polls from inside the modal's own event loop, as a person looking at
    // the screen would, then answers it.
    auto* poll = new QTimer(m_pHost);
    poll->setInterval(20);
    m_watchers << poll;
    QObject::connect(poll, &QTimer::timeout, m_pHost, [this, poll, name, objectName, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || (!objectName.isEmpty() && modal->objectName() != objectName))
            return;
        // Stopped before the picture and the action, so that events processed during either cannot
        // fire it again for the same modal. It is running its own slot, hence deleteLater.
        poll->stop();
        m_watchers.removeOne(poll);
        poll->deleteLater();
        if (!name.isEmpty())
            snapshot(name);
        --m_pendingAnswers;
        action(modal);
    });
    poll->start();
}

void TourContext::forgetModals()
{
    for (QObject* watcher : m_watchers)
        watcher->deleteLater();
    m_watchers.clear();
    m_pendingAnswers = 0;
}

QString TourContext::snapshot(const QString& name)
{
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr)
        target = m_pHost;
    // The number goes up before saving, so a failed save uses one up too: with m_nShot at 4, the
    // name "list" gives "05-list.png".
    const QString path = m_directory.filePath(QStringLiteral("%1-%2.png").arg(++m_nShot, 2, 10, QLatin1Char('0')).arg(name));
    if (!target->grab().save(path))
        fail(QStringLiteral("could not save %1").arg(path));
    m_shots << name;
    return path;
}

// Forgets all saved names, not just the one asked for; run() also calls it with an empty name
// purely to clear them.
bool TourContext::takeShotOf(const QString& name)
{
    const bool taken = m_shots.contains(name);
    m_shots.clear();
    return taken;
}

void TourContext::continueNumberingAfter(int number)
{
    // The count never goes down: at 3, a call with 12 makes the next picture 13, while a call with
    // 2 leaves it 4.
    m_nShot = std::max(m_nShot, number);
}

void TourContext::fail(const QString& problem)
{
    m_failures << problem;
}

QStringList TourContext::takeFailures()
{
    QStringList failures;
    failures.swap(m_failures);
    return failures;
}

// The host comes first, even when hidden, so searches prefer its widgets to those of other
// windows.
QList<QWidget*> TourContext::topLevels() const
{
    QList<QWidget*> tops{m_pHost};
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != m_pHost && top->isVisible())
            tops << top;
    return tops;
}

void Tour::addStep(const QString& name, Step step)
{
    m_steps.append({name, std::move(step)});
}

int Tour::run(TourContext& context)
{
    QElapsedTimer total;
    total.start();
    for (const Entry& entry : m_steps) {
        QElapsedTimer clock;
        clock.start();
        context.takeShotOf(QString());
        const bool passed = entry.step(context);
        QStringList failures = context.takeFailures();
        // A step can return true although a box it announced never appeared; that counts as a
        // failure too.
        if (passed && !context.modalsAnswered())
            failures << QStringLiteral("a box the step waited for never opened");
        // Asked before settling, so only pictures saved by the step itself count. A failed step
        // gets a closing picture even if it saved its own.
        const bool ownShot = context.takeShotOf(entry.name);
        context.settle();
        QString path;
        if (!passed || !failures.isEmpty() || !ownShot)
            path = context.snapshot(entry.name);
        context.takeShotOf(QString());
        if (!passed || !failures.isEmpty()) {
            for (const QString& failure : failures)
                qWarning("Tour: %s", qPrintable(failure));
            qWarning("Tour: step \"%s\" failed (picture %s)", qPrintable(entry.name), qPrintable(path));
            context.forgetModals();
            return 1;
        }
        qInfo("Tour: %-40s %6lld ms", qPrintable(entry.name), static_cast<long long>(clock.elapsed()));
    }
    qInfo("Tour: %d steps in %.1f s", static_cast<int>(m_steps.size()), total.elapsed() / 1000.0);
    return 0;
}

// Returns a value so that a namespace-scope constant can be initialised with the call, which
// registers the provider without any code naming it.
bool Tour::registerProvider(int order, Provider provider, const char* set)
{
    providers().push_back({order, provider, set});
    return true;
}

Tour Tour::fromProviders(const QString& set)
{
    // Works on a copy, leaving the registered list as it was. Equal numbers keep their
    // registration order, which across source files is not fixed, so providers that depend on each
    // other need different numbers.
    auto list = providers();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    Tour tour;
    for (const auto& entry : list)
        if (set == QLatin1String(entry.set))
            entry.provider(tour);
    return tour;
}
