/*
 * Produces a percentage from a repeating timer instead of from real reports. Start creates the
 * timer, the owner's timeout slot calls Tick, and Tick returns the value to show while moving on
 * to the next.
 */
#include "SimulatedProgress.h"

#include <QTimer>

#include <climits>

SimulatedProgress::SimulatedProgress(QObject* pOwner, const QString& strTimerName)
    : m_pOwner(pOwner)
    , m_strTimerName(strTimerName)
{
}

QTimer* SimulatedProgress::Start(int nBaseInterval)
{
    Stop();
    m_nValue = 0;
    // Never 0: a zero interval would spin the event loop.
    m_nBaseInterval = qMax(1, nBaseInterval);
    m_pTimer = new QTimer(m_pOwner);
    m_pTimer->setObjectName(m_strTimerName);
    m_pTimer->start(m_nBaseInterval);
    return m_pTimer;
}

int SimulatedProgress::IntervalAfter(int nBaseInterval, int nValueShown)
{
    int nFactor = 1;
    if (nValueShown >= 95)
        nFactor = 32;
    else if (nValueShown >= 85)
        nFactor = 16;
    else if (nValueShown >= 75)
        nFactor = 8;
    else if (nValueShown >= 50)
        nFactor = 4;
    // Multiplied in 64 bits: a base of 100,000,000 ms times 32 would overflow an int, so it is
    // capped at INT_MAX.
    return static_cast<int>(qMin<qint64>(static_cast<qint64>(nBaseInterval) * nFactor, INT_MAX));
}

int SimulatedProgress::Tick()
{
    const int nShown = m_nValue;
    // Below 50 the timer keeps its pace and is not restarted.
    if (m_pTimer && nShown >= 50)
        m_pTimer->start(IntervalAfter(m_nBaseInterval, nShown));
    if (m_nValue < 99)
        ++m_nValue;
    return nShown;
}

void SimulatedProgress::Stop()
{
    if (!m_pTimer)
        return;
    m_pTimer->stop();
    m_pTimer->disconnect();
    // Deleted later, not at once, because Stop may be called from the timer's own timeout slot.
    m_pTimer->deleteLater();
    m_pTimer = nullptr;
}
