/*
 * Runs CBackupThread on a folder, on a plain count and with no job, and compares the number it
 * reports through Signal_ScanTime. The input is set before start(), and the spy is read only after
 * wait() returns; QSignalSpy records on the emitting thread, so no event loop is needed. The last
 * case deletes the object mid-run and demands silence.
 */
#include <QtTest>

#include "CBackupThread.h"
#include "TestFiles.h"
#include "TestWait.h"

#include <atomic>

namespace {

// Being qint64, it lifts the products below to 64 bits: 5 * 1024 * kMiB is 5368709120, more than
// an int holds.
const qint64 kMiB = 1024 * 1024;

} // namespace

class tst_CBackupThread : public QObject
{
    Q_OBJECT

private slots:
    void estimatesFromTheFolderSize_data();
    void estimatesFromTheFolderSize();
    void estimatesFromACount_data();
    void estimatesFromACount();
    void withoutAJobEmitsNothing();
    void destroyingARunningEstimateStopsIt();
};

void tst_CBackupThread::estimatesFromTheFolderSize_data()
{
    QTest::addColumn<QList<qint64>>("files");
    QTest::addColumn<int>("estimate");

    // The estimate is one per full 10 MiB of the total: 5120 MiB gives 512, and 40 MiB less one
    // byte gives 3, not 4.
    QTest::newRow("empty folder") << QList<qint64>() << 0;
    QTest::newRow("under 10 MiB") << QList<qint64>{6 * kMiB, 4 * kMiB - 1} << 0;
    QTest::newRow("10 MiB") << QList<qint64>{6 * kMiB, 4 * kMiB} << 1;
    QTest::newRow("5 GiB in one file") << QList<qint64>{5 * 1024 * kMiB} << 512;
    QTest::newRow("remainders drop") << QList<qint64>{39 * kMiB + kMiB - 1} << 3;
}

void tst_CBackupThread::estimatesFromTheFolderSize()
{
    QFETCH(QList<qint64>, files);
    QFETCH(int, estimate);

    QTemporaryDir root;
    // Each file lies in its own subfolder, so the sizes add up only if the walk descends below the
    // root.
    for (int i = 0; i < files.size(); ++i)
        QVERIFY(TestFiles::WriteSparse(root.filePath(QStringLiteral("sub%1/file").arg(i)), files.at(i)));

    CBackupThread thread;
    QSignalSpy spy(&thread, &CBackupThread::Signal_ScanTime);
    thread.SetFolder(root.path().toStdString());
    thread.start();
    QVERIFY(thread.wait(kTestWaitMs));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), estimate);

    // It runs once and then has nothing left to do.
    thread.start();
    QVERIFY(thread.wait(kTestWaitMs));
    QCOMPARE(spy.count(), 1);
}

void tst_CBackupThread::estimatesFromACount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("estimate");
    // The rows fit integer division by 12 that cuts toward zero: 25 gives 2, -25 gives -2 rather
    // than -3, and 11 gives 0.
    QTest::newRow("25") << 25 << 2;
    QTest::newRow("-25") << -25 << -2;
    QTest::newRow("11") << 11 << 0;
}

void tst_CBackupThread::estimatesFromACount()
{
    QFETCH(int, count);
    QFETCH(int, estimate);
    CBackupThread thread;
    QSignalSpy spy(&thread, &CBackupThread::Signal_ScanTime);
    thread.SetCount(count);
    thread.start();
    QVERIFY(thread.wait(kTestWaitMs));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), estimate);
}

void tst_CBackupThread::withoutAJobEmitsNothing()
{
    CBackupThread thread;
    QSignalSpy spy(&thread, &CBackupThread::Signal_ScanTime);
    thread.start();
    QVERIFY(thread.wait(kTestWaitMs));
    QCOMPARE(spy.count(), 0);

    // A folder that does not exist is measured: 0.
    thread.SetFolder("/nonexistent/salvo/backup");
    thread.start();
    QVERIFY(thread.wait(kTestWaitMs));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
}

void tst_CBackupThread::destroyingARunningEstimateStopsIt()
{
    // Enough folders that the walk is still going when the owner lets go;
    // in memory where possible, as thousands of folders are slow on disk.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir root(QFileInfo(shm).isWritable() ? shm + "/salvo-XXXXXX" : QString());
    QVERIFY(root.isValid());
    QDir dir(root.path());
    for (int i = 0; i < 3000; ++i)
        QVERIFY(dir.mkpath(QStringLiteral("%1/%2").arg(i % 30).arg(i)));

    std::atomic<int> reports{0};
    auto* thread = new CBackupThread;
    // The direct connection counts a report on the emitting thread, without an event loop here;
    // hence the atomic.
    connect(thread, &CBackupThread::Signal_ScanTime, thread, [&reports] { ++reports; }, Qt::DirectConnection);
    thread->SetFolder(root.path().toStdString());
    thread->start();
    // A QThread destroyed while still running aborts the program, so the destructor has to end the
    // run first.
    delete thread;
    QCOMPARE(reports.load(), 0);
}

QTEST_MAIN(tst_CBackupThread)
#include "tst_CBackupThread.moc"
