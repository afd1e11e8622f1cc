/*
 * Feeds byte counts into an iCloudDownloadView and checks the percentage label, the progress bar
 * and the id sent when the user stops a download. Each test builds its own Page, which owns and
 * shows one view and looks up its child widgets by object name. StartDownload has to come before
 * the reports, since it is what makes the next non-zero report count as a new total.
 */
#include "ModalSeam.h"
#include "VLMessageBox.h"
#include "VLStyleButton.h"
#include "iCloudDownloadView.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The data table stores its cells by meta type, and the reports column holds this list type.
Q_DECLARE_METATYPE(QList<qulonglong>)

namespace {
struct Page
{
    // The view has to be shown for the simulated clicks on the stop button; it goes away with the
    // Page at the end of the test.
    explicit Page(int id = 2) : view(id, nullptr) { view.resize(811, 636); view.show(); }
    QString percent() { return view.findChild<QLabel*>(QStringLiteral("label_ProgressValue"))->text(); }
    int bar() { return view.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(); }
    VLStyleButton* stop() { return view.findChild<VLStyleButton*>(QStringLiteral("pushButton_stop")); }
    iCloudDownloadView view;
};
} // namespace

class tst_iCloudDownloadView : public QObject
{
    Q_OBJECT

private slots:
    // ModalSeam is used without an object, so its answers and records are emptied here to keep one
    // test from influencing the next.
    void init() { ModalSeam::clearAnswers(); ModalSeam::clearShown(); }

    // The first non-zero report is the total, later ones add up.
    void percentageFromReports_data()
    {
        QTest::addColumn<QList<qulonglong>>("reports");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("bar");
        QTest::newRow("zeros ignored, half") << QList<qulonglong>{ 0, 1000000, 0, 500000 } << "50%" << 50;
        QTest::newRow("under one percent") << QList<qulonglong>{ 1000000, 5000 } << "0%" << 0;
        QTest::newRow("two increments") << QList<qulonglong>{ 1000000, 250000, 250000 } << "50%" << 50;
        QTest::newRow("99 shown") << QList<qulonglong>{ 1024000, 1023000 } << "99%" << 99;
        QTest::newRow("reaching the total keeps the last") << QList<qulonglong>{ 1000000, 500000, 500000 } << "50%" << 50;
        // The expected 29, not 30, fits whole units of 1024: 300000 gives 292, 1000000 gives 976,
        // and 292 * 100 / 976 is 29.9, cut to 29. The third report would pass the total, so 29
        // stays.
        QTest::newRow("passing the total keeps the last") << QList<qulonglong>{ 1000000, 300000, 5000000 } << "29%" << 29;
        QTest::newRow("total under 1024") << QList<qulonglong>{ 1000, 500, 400 } << "0%" << 0;
        // In whole units of 1024 a total of 1023 is 0, so this row also covers a zero divisor.
        QTest::newRow("total 1023, huge increment") << QList<qulonglong>{ 1023, 1ull << 40 } << "0%" << 0;
        QTest::newRow("only the total") << QList<qulonglong>{ 1000000 } << "0%" << 0;
        QTest::newRow("nothing but zeros") << QList<qulonglong>{ 0, 0 } << "0%" << 0;
        // Both sizes are multiples of 2^32 and would become 0 in 32 bits.
        QTest::newRow("64-bit sizes") << QList<qulonglong>{ 1ull << 42, 1ull << 41 } << "50%" << 50;
    }

    void percentageFromReports()
    {
        QFETCH(QList<qulonglong>, reports);
        QFETCH(QString, shown);
        QFETCH(int, bar);
        Page p;
        p.view.StartDownload(2);
        for (qulonglong report : reports)
            p.view.slotProgressBarValue(report);
        QCOMPARE(p.percent(), shown);
        QCOMPARE(p.bar(), bar);
    }

    void newDownloadStartsOver()
    {
        Page p;
        p.view.StartDownload(1);
        p.view.slotProgressBarValue(1024000);
        p.view.slotProgressBarValue(614400);
        QCOMPARE(p.percent(), QStringLiteral("60%"));
        p.view.StartDownload(2);
        QCOMPARE(p.percent(), QStringLiteral("0%"));
        QCOMPARE(p.bar(), 0);
        p.view.slotProgressBarValue(2048000); // the new total
        p.view.slotProgressBarValue(512000);
        QCOMPARE(p.percent(), QStringLiteral("25%"));
    }

    void stopReportsTheCurrentBackup()
    {
        Page p(1);
        QSignalSpy stop(&p.view, &iCloudDownloadView::signalStopDownload);
        p.view.StartDownload(1);
        QTest::mouseClick(p.stop(), Qt::LeftButton);
        // The view was built with id 1; the second stop must report 5, the id of the latest
        // StartDownload.
        p.view.StartDownload(5); // the page reused for backup 5
        QTest::mouseClick(p.stop(), Qt::LeftButton);
        QCOMPARE(stop.count(), 2);
        QCOMPARE(stop.at(0).first().toInt(), 1);
        QCOMPARE(stop.at(1).first().toInt(), 5);
        QCOMPARE(p.view.GetDownloadId(), 5);
    }
};

QTEST_MAIN(tst_iCloudDownloadView)
#include "tst_iCloudDownloadView.moc"
