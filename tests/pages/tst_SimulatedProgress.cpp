#include <QtTest>

#include <QTimer>

#include <climits>

#include "SimulatedProgress.h"

// The one law of the simulated progress bars of the scan page and the
// restore progress page.
class tst_SimulatedProgress : public QObject
{
    Q_OBJECT

private slots:
    void slowsDownFromFiftyAndHoldsAt99_data();
    void slowsDownFromFiftyAndHoldsAt99();
    void intervalsStayWithinAnInt();
    void startStopAndReset();
};

void tst_SimulatedProgress::slowsDownFromFiftyAndHoldsAt99_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("factor");
    const int table[][2] = { { 0, 1 },   { 49, 1 },  { 50, 4 },  { 74, 4 },  { 75, 8 },
                             { 84, 8 },  { 85, 16 }, { 94, 16 }, { 95, 32 }, { 99, 32 } };
    for (const auto& row : table)
        QTest::addRow("%d%%", row[0]) << row[0] << row[1];
}

// Each tick shows the value, then sets the next interval from it; the value
// never passes 99, and 99 is shown after 519 base intervals.
void tst_SimulatedProgress::slowsDownFromFiftyAndHoldsAt99()
{
    QFETCH(int, shown);
    QFETCH(int, factor);
    QObject owner;
    SimulatedProgress progress(&owner, QStringLiteral("timer"));
    QTimer* timer = progress.Start(100);
    QCOMPARE(timer->interval(), 100);

    qint64 elapsed = timer->interval();
    for (int value = 0; value < shown; ++value) {
        QCOMPARE(progress.Tick(), value);
        elapsed += timer->interval();
    }
    QCOMPARE(progress.Tick(), shown);
    QCOMPARE(timer->interval(), factor * 100);
    QCOMPARE(SimulatedProgress::IntervalAfter(100, shown), factor * 100);
    if (shown == 99) {
        QCOMPARE(elapsed, 519 * 100);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(progress.Tick(), 99);
        QCOMPARE(timer->interval(), 3200);
        QVERIFY(timer->isActive());
    }
}

void tst_SimulatedProgress::intervalsStayWithinAnInt()
{
    QCOMPARE(SimulatedProgress::IntervalAfter(INT_MAX, 99), INT_MAX);
    QCOMPARE(SimulatedProgress::IntervalAfter(INT_MAX / 20, 96), INT_MAX);
    QCOMPARE(SimulatedProgress::IntervalAfter(INT_MAX / 32, 95), INT_MAX / 32 * 32);
    QObject owner;
    SimulatedProgress progress(&owner, QStringLiteral("timer"));
    // A zero or negative base would spin the event loop.
    QCOMPARE(progress.Start(0)->interval(), 1);
    QCOMPARE(progress.Start(-5)->interval(), 1);
}

void tst_SimulatedProgress::startStopAndReset()
{
    QObject owner;
    SimulatedProgress progress(&owner, QStringLiteral("copyTimer"));
    QVERIFY(!progress.IsRunning());
    progress.Stop();
    QCOMPARE(progress.Tick(), 0);

    QPointer<QTimer> first = progress.Start(10);
    QCOMPARE(owner.findChild<QTimer*>("copyTimer", Qt::FindDirectChildrenOnly), first.data());
    QVERIFY(first->isActive() && !first->isSingleShot());
    for (int i = 0; i < 60; ++i)
        progress.Tick();

    // A new start releases the old timer and begins at 0 again.
    QTimer* second = progress.Start(20);
    QVERIFY(!first->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(owner.findChildren<QTimer*>("copyTimer").size(), 1);
    QCOMPARE(progress.Tick(), 0);

    // Stop keeps the value; Reset starts it over.
    progress.Tick();
    QPointer<QTimer> stopped = second;
    progress.Stop();
    QVERIFY(!progress.IsRunning());
    QCOMPARE(progress.Tick(), 2);
    progress.Reset();
    QCOMPARE(progress.Tick(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!stopped);
}

QTEST_MAIN(tst_SimulatedProgress)
#include "tst_SimulatedProgress.moc"
