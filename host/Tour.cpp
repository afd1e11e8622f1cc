#include "Tour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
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

std::vector<std::pair<int, Tour::Provider>>& providers()
{
    static std::vector<std::pair<int, Tour::Provider>> list;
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
    waitFor([this] { return core()->WaitIdle(0); }, timeoutMs);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TourContext::click(QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return true;
    }
    const QPoint centre = widget->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
    return true;
}

bool TourContext::clickButton(const QString& text)
{
    for (QWidget* top : topLevels())
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
            if (button->isVisible() && plainText(button->text()) == text)
                return click(button);
    return false;
}

void TourContext::answerNextModal(const QString& name, const QString& buttonText)
{
    ++m_pendingAnswers;
    // Polls from inside the modal's own event loop, as a person looking at
    // the screen would, then answers it.
    auto* poll = new QTimer(m_pHost);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, m_pHost, [this, poll, name, buttonText] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        poll->stop();
        poll->deleteLater();
        snapshot(name);
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && plainText(button->text()) == buttonText) {
                --m_pendingAnswers;
                button->click();
                return;
            }
        }
        qWarning("Tour: no button \"%s\" on the modal box; closing it", qPrintable(buttonText));
        --m_pendingAnswers;
        modal->close();
    });
    poll->start();
}

QString TourContext::snapshot(const QString& name)
{
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr)
        target = m_pHost;
    const QString path = m_directory.filePath(QStringLiteral("%1-%2.png").arg(++m_nShot, 2, 10, QLatin1Char('0')).arg(name));
    if (!target->grab().save(path))
        qWarning("Tour: could not save %s", qPrintable(path));
    return path;
}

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
    for (const Entry& entry : m_steps) {
        const bool passed = entry.step(context);
        context.settle();
        const QString path = context.snapshot(entry.name);
        if (!passed) {
            qWarning("Tour: step \"%s\" failed (picture %s)", qPrintable(entry.name), qPrintable(path));
            return 1;
        }
        qInfo("Tour: %s", qPrintable(path));
    }
    return 0;
}

bool Tour::registerProvider(int order, Provider provider)
{
    providers().emplace_back(order, provider);
    return true;
}

Tour Tour::fromProviders()
{
    auto list = providers();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Tour tour;
    for (const auto& entry : list)
        entry.second(tour);
    return tour;
}
