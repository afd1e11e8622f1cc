#ifndef SIMULATEDPROGRESS_H
#define SIMULATEDPROGRESS_H

#include <QString>

class QObject;
class QTimer;

// A percentage that advances by itself while the core reports none: one
// step per tick of a repeating timer, the ticks four, eight, sixteen and
// thirty-two times the base interval apart once 50, 75, 85 and 95 are shown,
// and 99 held until the real end. The first tick shows 0.
//
// The timer is a child of the owner (so it goes with the page) and carries
// the given object name; the owner connects its timeout to its own slot,
// which calls Tick() and shows the value.
class SimulatedProgress
{
public:
    SimulatedProgress(QObject* pOwner, const QString& strTimerName);
    SimulatedProgress(const SimulatedProgress&) = delete;
    SimulatedProgress& operator=(const SimulatedProgress&) = delete;

    // Starts again at 0 with a new timer at the base interval (at least
    // 1 ms); a previous timer is released first.
    QTimer* Start(int nBaseInterval);
    // The value to show now; slows the timer as the law says and moves on.
    int Tick();
    // Stops and releases the timer; the value is kept.
    void Stop();
    // The next tick shows 0 again.
    void Reset() { m_nValue = 0; }

    bool IsRunning() const { return m_pTimer != nullptr; }

    // The interval after showing a value: the base interval below 50,
    // slowed down from there; never past the largest int.
    static int IntervalAfter(int nBaseInterval, int nValueShown);

private:
    QObject* m_pOwner;
    QString m_strTimerName;
    QTimer* m_pTimer = nullptr;
    int m_nBaseInterval = 1;
    int m_nValue = 0;
};

#endif // SIMULATEDPROGRESS_H
