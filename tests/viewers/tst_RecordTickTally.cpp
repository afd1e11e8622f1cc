#include <QTest>

#include <vector>

#include "RecordTickTally.h"
#include "contract/ModuleMessage.h"

// The tally must report what counting the records at that moment reports,
// while it counts them only once.
class tst_RecordTickTally : public QObject
{
    Q_OBJECT

private slots:
    void reportsAsACountWould_data();
    void reportsAsACountWould();
    void countsTheRecordsOnce();
};

namespace {
// One letter per place: 'x' a ticked record, '-' an unticked one, '.' a
// place the core left empty.
struct Records
{
    explicit Records(const QString& places) : places(places) {}

    RecordTickTally::Records Reached()
    {
        return {[this] { return int(places.size()); },
                [this](int i) { return places.at(i) != QLatin1Char('.'); },
                [this](int i) {
                    ++reads;
                    return places.at(i) == QLatin1Char('x');
                }};
    }

    QString places;
    int reads = 0;
};

QChar Letter(quint64 report)
{
    switch (report) {
    case MSG_SELECT_ALL: return QLatin1Char('A');
    case MSG_SELECT_NONE: return QLatin1Char('N');
    case MSG_SELECT_PARTIAL: return QLatin1Char('P');
    default: return QLatin1Char('?');
    }
}
} // namespace

void tst_RecordTickTally::reportsAsACountWould_data()
{
    QTest::addColumn<QString>("places");
    // "+i" / "-i" ticks or unticks record i as a row does, "A" / "N" ticks
    // or unticks every record, "?" asks for a report.
    QTest::addColumn<QString>("steps");
    // One letter per report: A all, N none, P partial.
    QTest::addColumn<QString>("reports");

    QTest::newRow("no records is all ticked") << "" << "? A ? N ?" << "AAA";
    QTest::newRow("empty places count neither way") << ".x." << "? -1 ? +1 ?" << "ANA";
    QTest::newRow("one of two") << "xx" << "-0 ? -1 ? +0 ?" << "PNP";
    QTest::newRow("a tick before the first report counts once") << "--" << "+0 ?" << "P";
    QTest::newRow("an untick before the first report counts once") << "xx" << "-1 ? -0 ?" << "PN";
    QTest::newRow("a tick to the same state changes nothing") << "x-" << "? +0 ? -1 ?" << "PPP";
    QTest::newRow("select all, then one untick") << "-.-" << "? A ? -2 ? N ? +0 ?" << "NAPNP";
    QTest::newRow("select all before the first report") << "x-x" << "N ? A ?" << "NA";
}

void tst_RecordTickTally::reportsAsACountWould()
{
    QFETCH(QString, places);
    QFETCH(QString, steps);
    QFETCH(QString, reports);

    Records records(places);
    RecordTickTally tally(records.Reached());
    QString got;
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = step.at(0);
        if (kind == QLatin1Char('?')) {
            got += Letter(tally.SelectionReport());
        } else if (kind == QLatin1Char('A') || kind == QLatin1Char('N')) {
            const bool bChecked = kind == QLatin1Char('A');
            for (QChar& place : records.places) {
                if (place != QLatin1Char('.'))
                    place = bChecked ? QLatin1Char('x') : QLatin1Char('-');
            }
            tally.AllTicked(bChecked);
        } else {
            const int i = step.mid(1).toInt();
            const bool bBefore = records.places.at(i) == QLatin1Char('x');
            const bool bAfter = kind == QLatin1Char('+');
            records.places[i] = bAfter ? QLatin1Char('x') : QLatin1Char('-');
            tally.Ticked(bBefore, bAfter);
        }
    }
    QCOMPARE(got, reports);
}

void tst_RecordTickTally::countsTheRecordsOnce()
{
    Records records(QString(1000, QLatin1Char('x')));
    RecordTickTally tally(records.Reached());
    QCOMPARE(records.reads, 0);
    QCOMPARE(tally.SelectionReport(), quint64(MSG_SELECT_ALL));
    QCOMPARE(records.reads, 1000);

    // Ticks and select-all after the count read no record again.
    for (int i = 0; i < 1000; ++i) {
        records.places[i] = QLatin1Char('-');
        tally.Ticked(true, false);
        tally.SelectionReport();
    }
    QCOMPARE(tally.SelectionReport(), quint64(MSG_SELECT_NONE));
    tally.AllTicked(true);
    QCOMPARE(tally.SelectionReport(), quint64(MSG_SELECT_ALL));
    QCOMPARE(records.reads, 1000);
}

QTEST_MAIN(tst_RecordTickTally)
#include "tst_RecordTickTally.moc"
