/*
 * Turns each file found below the corpus folder into one row of a data-driven test, then hands
 * that file's raw bytes to the readers in turn. A reader that returns text reports a broken rule
 * with it, and an empty string means the input passed.
 */
#include <QtTest>

#include "FuzzReaders.h"
#include "FuzzRecordText.h"

// Replays the fuzzers' saved inputs (found crashes included) through every
// reader and the record-text functions with their invariants, so they stay
// fixed without clang.
class tst_FuzzReaders : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void tst_FuzzReaders::replay_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator files(SALVO_SOURCE_DIR "/tests/fuzz/corpus", QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QTest::newRow(qPrintable(QDir(SALVO_SOURCE_DIR "/tests/fuzz/corpus").relativeFilePath(path))) << path;
        ++count;
    }
    // A missing or empty corpus folder gives no rows at all, so the count makes that a named
    // failure.
    QVERIFY2(count > 0, "no saved fuzz inputs found");
}

void tst_FuzzReaders::replay()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    // Nothing is taken back from these two calls, unlike the ones after them, whose returned text
    // becomes the failure message.
    FuzzReaders::Settings(input);
    FuzzReaders::DeviceTypeTable(input);
    QString fault = FuzzReaders::IniProfile(input);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = FuzzReaders::InstallerTrailer(input);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = FuzzReaders::Lab(input);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = FuzzReaders::PictureHeader(input);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = FuzzRecordText::Check(input);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_FuzzReaders)
#include "tst_FuzzReaders.moc"
