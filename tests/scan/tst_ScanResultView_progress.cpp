/*
 * Checks the simulated progress display of a ScanResultView and its scan animation: how the
 * timer's interval is derived, how the shown value climbs and holds, and what starting and
 * finishing leave behind. Most tests call StartProgress and then run the page's timer slot by
 * hand, so no real time has to pass. The timer and the widgets are found by their object names.
 */
#include <QtTest>

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QTimer>

#include <climits>

#include "RestoreType.h"
#include "ScanResultView.h"
#include "VLScanResultAnalyze.h"

namespace {

// One category is enough, as these tests look at the progress widgets and the animation and not at
// the rows.
SScanRequest MessageRequest()
{
    SScanRequest request;
    request.categories.append({ QStringLiteral("Messages"), 1 });
    return request;
}

// Returns null while the page has no timer, which some tests check for.
QTimer* ProgressTimer(ScanResultView& page)
{
    return page.findChild<QTimer*>(QStringLiteral("progressTimer"), Qt::FindDirectChildrenOnly);
}

// Calls the slot by name and, within one thread, runs it before returning. A failure here marks
// the test as failed but leaves only this helper, so the caller goes on.
void Tick(ScanResultView& page)
{
    QVERIFY(QMetaObject::invokeMethod(&page, "UpdateProgressBar"));
}

// No event loop runs inside these tests, so objects passed to deleteLater() go away only when
// their pending delete events are sent like this.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_ScanResultView_progress : public QObject
{
    Q_OBJECT

private slots:
    void baseInterval_data();
    void baseInterval();
    void slowsDownAndHoldsAt99();
    void longestIntervalDoesNotOverflow();
    void startsOnlyOnce();
    void finishWithoutOrAfterTimer();
    void animationPanel();
};

// The values fit 100 + 10 * scanTime milliseconds, held between 1 and INT_MAX: 480 gives 100 +
// 4800 = 4900, and -10 gives 0, which is raised to 1.
void tst_ScanResultView_progress::baseInterval_data()
{
    QTest::addColumn<int>("scanTime");
    QTest::addColumn<int>("interval");
    QTest::newRow("0 s") << 0 << 100;
    QTest::newRow("480 s (iCloud)") << 480 << 4900;
    QTest::newRow("huge estimate clamps") << INT_MAX << INT_MAX;
    QTest::newRow("-10 s gives the 1 ms floor") << -10 << 1;
    QTest::newRow("most negative") << INT_MIN << 1;
}

void tst_ScanResultView_progress::baseInterval()
{
    QFETCH(int, scanTime);
    QFETCH(int, interval);
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    page.StartProgress(scanTime);
    QTimer* timer = ProgressTimer(page);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), interval);
}

// Each tick shows the simulated value (the law itself is the simulated
// progress's own test); the display never reaches 100.
void tst_ScanResultView_progress::slowsDownAndHoldsAt99()
{
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    page.StartProgress(0);
    QTimer* timer = ProgressTimer(page);
    auto* label = page.findChild<QLabel*>("label_ProgressValue");
    auto* bar = page.findChild<QProgressBar*>("progressBar");
    // The first tick shows 0, so it takes 100 ticks to reach 99.
    for (int shown = 0; shown <= 99; ++shown) {
        Tick(page);
        QCOMPARE(label->text(), QString("%1%").arg(shown));
        QCOMPARE(bar->value(), shown);
        if (shown == 50)
            QCOMPARE(timer->interval(), 400);
    }
    // Further ticks must hold the display at 99, with the interval at 32 times the base of 100.
    // The timer keeps running, since only the end of the scan stops it.
    for (int i = 0; i < 20; ++i)
        Tick(page);
    QCOMPARE(label->text(), QString("99%"));
    QCOMPARE(timer->interval(), 3200);
    QVERIFY(timer->isActive());
}

void tst_ScanResultView_progress::longestIntervalDoesNotOverflow()
{
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    // This gives a base of 1073741920 ms, and merely doubling it would pass INT_MAX. The slowed
    // interval must therefore be clamped instead of wrapping to a negative number.
    page.StartProgress(INT_MAX / 20);
    const int base = ProgressTimer(page)->interval();
    QVERIFY(base > INT_MAX / 32);
    for (int i = 0; i <= 96; ++i)
        Tick(page);
    QCOMPARE(ProgressTimer(page)->interval(), INT_MAX);
}

void tst_ScanResultView_progress::startsOnlyOnce()
{
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    page.StartProgress(0);
    QTimer* first = ProgressTimer(page);
    Tick(page);
    Tick(page);
    // The second start must change nothing: a restart would set the interval to 4900 and lose the
    // 1% reached after two ticks.
    page.StartProgress(480);
    QCOMPARE(page.findChildren<QTimer*>("progressTimer").size(), 1);
    QCOMPARE(ProgressTimer(page), first);
    QCOMPARE(first->interval(), 100);
    QCOMPARE(page.findChild<QLabel*>("label_ProgressValue")->text(), QString("1%"));

    // A page whose scan is already over, by flag or by OnScanFinished, must not get a timer at
    // all.
    ScanResultView ended(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    ended.SetScanEnded(true);
    ended.StartProgress(0);
    QVERIFY(!ProgressTimer(ended));

    ScanResultView finished(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    finished.OnScanFinished();
    finished.StartProgress(0);
    QVERIFY(!ProgressTimer(finished));
}

// Finishing must work without a start, more than once, and after the timer is gone.
void tst_ScanResultView_progress::finishWithoutOrAfterTimer()
{
    ScanResultView never(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    never.OnScanFinished();
    never.OnScanFinished();
    QVERIFY(!ProgressTimer(never));

    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    page.StartProgress(0);
    // A QPointer turns null when its object is deleted, so it can be tested after the page has let
    // the timer go.
    QPointer<QTimer> timer = ProgressTimer(page);
    page.OnScanFinished();
    // The timer may be deleted at once or only stopped with its deletion pending; both are
    // accepted here, but it must not tick any more.
    QVERIFY(!timer || !timer->isActive());
    DeleteLater();
    QVERIFY(!timer);
    page.OnScanFinished();
    DeleteLater();
    QVERIFY(page.findChild<QWidget*>("widget_top_progress")->isHidden());
}

// The panel shares the preview area with the viewers and exists from construction on.
void tst_ScanResultView_progress::animationPanel()
{
    ScanResultView page(RESTORE_PARTIAL_BACKUP, ScanResultView::SOURCE_ITUNES_BACKUP, MessageRequest());
    VLScanResultAnalyze* panel = page.ScanAnimation();
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), page.findChild<QWidget*>("WidgetPreview"));
    QVERIFY(panel->GetMovie());
    QVERIFY(panel->GetMovie()->fileName().endsWith("/GIF/Scan.gif"));
    // A second call must keep the existing panel instead of stacking another on it.
    page.CreateScanAnimation();
    QCOMPARE(page.ScanAnimation(), panel);
    QCOMPARE(page.findChildren<VLScanResultAnalyze*>().size(), 1);

    page.OnScanFinished();
    QVERIFY(panel->isHidden());
    // Hiding alone is not enough: the movie must stop too, or it would go on decoding frames
    // nobody sees.
    QCOMPARE(panel->GetMovie()->state(), QMovie::NotRunning);
}

QTEST_MAIN(tst_ScanResultView_progress)
#include "tst_ScanResultView_progress.moc"
