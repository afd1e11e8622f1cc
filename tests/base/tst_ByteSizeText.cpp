/*
 * Checks how ByteSizeText turns byte counts into text, how it divides values down and how it names
 * units. The table tests get their rows from the slot of the same name ending in _data, and QTEST
 * compares a result with the named column. The last test installs a translator on the application,
 * which the others run without.
 */
#include <QtTest>

#include <QTranslator>

#include "ByteSizeText.h"

namespace {

// Answers in one context only, so a test sees which context a unit name
// was translated in.
class OneContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "RestoreBackupListView") == 0)
            return QStringLiteral("<%1>").arg(QLatin1String(sourceText));
        // The null string matters: Qt then goes on to the next translator and at last to the
        // source text. An empty but non-null string would count as the translation.
        return QString();
    }
    // No translation file is loaded, so the base class would call itself empty, and
    // installTranslator reports failure for an empty translator.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_ByteSizeText : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void reduce_data();
    void reduce();
    void scaleStopsAtGigabytes_data();
    void scaleStopsAtGigabytes();
    void unitNames();
    void unitNamesInTheCallersContext();
};

void tst_ByteSizeText::text_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    const quint64 KiB = 1024, MiB = KiB * KiB, GiB = MiB * KiB;
    QTest::newRow("0") << quint64(0) << "0.00Byte";
    QTest::newRow("1023") << KiB - 1 << "1023.00Byte";
    // A unit is taken only past 1024 of the one below.
    QTest::newRow("1024") << KiB << "1024.00Byte";
    // 1025 / 1024 is 1.00098, which prints as 1.00.
    QTest::newRow("1025") << KiB + 1 << "1.00KB";
    // 1048576 / 1024 is exactly 1024, not past the bound, so the text stays in KB.
    QTest::newRow("1 MiB") << MiB << "1024.00KB";
    QTest::newRow("1.5 MiB + 1") << MiB * 3 / 2 + 1 << "1.50MB";
    QTest::newRow("1535 rounds to two decimals") << quint64(1535) << "1.50KB";
    QTest::newRow("5.5 MiB") << MiB * 11 / 2 << "5.50MB";
    // Two divisions leave 1536 MB, still past 1024, and the third gives 1.5 GB.
    QTest::newRow("1536 MiB") << MiB * 1536 << "1.50GB";
    QTest::newRow("3.25 GiB") << GiB * 13 / 4 << "3.25GB";
    // Past GB the count stays in GB.
    QTest::newRow("2^41") << (quint64(1) << 41) << "2048.00GB";
    // The largest input: just under 2^64 bytes over 2^30 rounds to 2^34 GB.
    QTest::newRow("2^64-1") << ~quint64(0) << "17179869184.00GB";
}

void tst_ByteSizeText::text()
{
    QFETCH(quint64, bytes);
    QTEST(ByteSizeText::Text(bytes), "text");
    // Without a translator installed a context changes nothing.
    QTEST(ByteSizeText::Text(bytes, "SalvoMainWindow"), "text");
}

// count is the number of divisions made. 1025 KiB takes two: 1049600 to 1025, still past 1024,
// then to about 1.001.
void tst_ByteSizeText::reduce_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("reduced");
    QTest::newRow("small") << 12.0 << 1024.0 << 0 << 12.0;
    QTest::newRow("1024 stays") << 1024.0 << 1024.0 << 0 << 1024.0;
    QTest::newRow("1536") << 1536.0 << 1024.0 << 1 << 1.5;
    QTest::newRow("1025 KiB") << 1025.0 * 1024 << 1024.0 << 2 << 1025.0 / 1024;
    // Not capped at GB.
    QTest::newRow("2 TiB") << 2.0 * 1024 * 1024 * 1024 * 1024 << 1024.0 << 4 << 2.0;
    // The bound is 1024 whatever the base.
    QTest::newRow("base 10") << 5000.0 << 10.0 << 1 << 500.0;
}

void tst_ByteSizeText::reduce()
{
    QFETCH(double, value);
    QFETCH(double, base);
    // The start value is not among the expected results, so an output left unwritten fails.
    double reduced = -1;
    QTEST(ByteSizeText::Reduce(value, base, reduced), "count");
    QTEST(reduced, "reduced");

    // NaN must come back with no division made. It starts from 0 to prove the output is written,
    // and is tested with qIsNaN because NaN equals nothing, itself included.
    reduced = 0;
    QCOMPARE(ByteSizeText::Reduce(qQNaN(), 1024.0, reduced), 0);
    QVERIFY(qIsNaN(reduced));
}

// Units count from 0 for bytes to 3 for GB. The value is in fromUnit: 3 * 1024 * 1024 KB needs two
// steps and ends as 3 in unit 3, while 4 TiB in bytes stops after three steps at 4096.
void tst_ByteSizeText::scaleStopsAtGigabytes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("fromUnit");
    QTest::addColumn<double>("scaled");
    QTest::addColumn<int>("unit");
    QTest::newRow("bytes stay") << 1000.0 << 0 << 1000.0 << 0;
    QTest::newRow("to MB") << 3.0 * 1024 * 1024 << 0 << 3.0 << 2;
    QTest::newRow("from KB") << 3.0 * 1024 * 1024 << 1 << 3.0 << 3;
    QTest::newRow("held at GB") << 4.0 * 1024 * 1024 * 1024 * 1024 << 0 << 4096.0 << 3;
    QTest::newRow("already GB") << 5000.0 << 3 << 5000.0 << 3;
}

void tst_ByteSizeText::scaleStopsAtGigabytes()
{
    QFETCH(double, value);
    QFETCH(int, fromUnit);
    // unit goes in as the starting unit and comes out as the final one, so it is compared after
    // the call to Scale.
    int unit = fromUnit;
    QTEST(ByteSizeText::Scale(value, unit), "scaled");
    QTEST(unit, "unit");
}

void tst_ByteSizeText::unitNames()
{
    // Entry unit + 1 belongs to unit. The first and last entries are the out-of-range units -1 and
    // 4, which are both named GB.
    const QStringList expected{ "GB", "Byte", "KB", "MB", "GB", "GB" };
    for (int unit = -1; unit <= 4; ++unit)
        QCOMPARE(ByteSizeText::UnitName(unit), expected.at(unit + 1));
}

void tst_ByteSizeText::unitNamesInTheCallersContext()
{
    OneContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The number is not translated: 2048 / 1024 prints as 2.00 and just the unit name gets the
    // brackets.
    QCOMPARE(ByteSizeText::Text(2048, "RestoreBackupListView"), QStringLiteral("2.00<KB>"));
    QCOMPARE(ByteSizeText::UnitName(ByteSizeText::UNIT_BYTE, "RestoreBackupListView"), QStringLiteral("<Byte>"));
    // Another context, or none, keeps the plain name.
    QCOMPARE(ByteSizeText::Text(2048, "SalvoMainWindow"), QStringLiteral("2.00KB"));
    QCOMPARE(ByteSizeText::Text(2048), QStringLiteral("2.00KB"));
    // A failed QCOMPARE returns before this line; the destructor of QTranslator then takes the
    // translator out.
    QCoreApplication::removeTranslator(&translator);
}

// Creates the application object that installTranslator needs.
QTEST_MAIN(tst_ByteSizeText)
#include "tst_ByteSizeText.moc"
