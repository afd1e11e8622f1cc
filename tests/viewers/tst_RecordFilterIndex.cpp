/*
 * Checks the rows an index returns for a filter against a plain case-insensitive search or a
 * worked-out list. Each test builds its rows, wraps them in an index through IndexOver and mostly
 * reads the answer through ShownFor, which turns the callback of a request into a return value.
 * The same questions are put to indexes that differ in when and on which thread they fold. The
 * rows are shared by reference, so each test declares them before the index that reads them.
 */
#include <QTest>

#include <vector>

#include "RecordFilterIndex.h"

// The folded index must tell what a case-insensitive contains over the same
// texts tells, for any filter.
class tst_RecordFilterIndex : public QObject
{
    Q_OBJECT

private slots:
    void matchesAsCaseInsensitiveContains_data();
    void matchesAsCaseInsensitiveContains();
    void rowsThatCannotShowNeverMatch();
    void aLongerListIsFoldedAgain();
    void aFoldAheadAnswersAsAFoldAtTheKeystroke();
    void onlyTheLatestRequestArrives();
};

namespace {
struct Row
{
    QStringList texts;
    bool canShow = true;
};

// Both callbacks hold a reference to rows, so the vector must outlive the index, and rows added
// later are seen by it. The first hands over a row's texts and returns whether the row can show;
// the second answers for one row directly, without folded text.
RecordFilterIndex IndexOver(const std::vector<Row>& rows)
{
    return RecordFilterIndex(
        [&rows](int row, const RecordFilterIndex::Add& add) {
            for (const QString& text : rows[size_t(row)].texts)
                add(text);
            return rows[size_t(row)].canShow;
        },
        [&rows](int row, const QString& filter) {
            if (!rows[size_t(row)].canShow)
                return false;
            for (const QString& text : rows[size_t(row)].texts) {
                if (text.contains(filter, Qt::CaseInsensitive))
                    return true;
            }
            return false;
        });
}
// The rows a request hands over, once they arrive.
std::vector<int> ShownFor(RecordFilterIndex& index, int nCount, const QString& filter)
{
    bool bDone = false;
    std::vector<int> shown;
    index.Request(nCount, filter, [&](std::vector<int> rows) {
        shown = std::move(rows);
        bDone = true;
    });
    // Processes events while waiting, so rows delivered through the event loop can arrive; after
    // 10 seconds it warns and the list stays empty.
    if (!QTest::qWaitFor([&] { return bDone; }, 10000))
        qWarning("no rows for %s", qPrintable(filter));
    return shown;
}

std::vector<Row> GardenRows()
{
    std::vector<Row> rows;
    // Every seventh row is a garden, and rows with i % 5 == 4 cannot show: row 7 matches "garden",
    // while row 14 has the text but stays hidden.
    for (int i = 0; i < 30000; ++i)
        rows.push_back({{QStringLiteral("Row %1").arg(i), i % 7 ? QStringLiteral("Plain") : QStringLiteral("Garden")},
                        i % 5 != 4});
    return rows;
}
} // namespace

// Qt Test runs this before the test of the same name, which then runs once per filter.
void tst_RecordFilterIndex::matchesAsCaseInsensitiveContains_data()
{
    QTest::addColumn<QString>("filter");

    // Some literals are split because a hex escape takes in every hex digit after it: the "e" of
    // "elvin" would otherwise join the escape.
    for (const char* filter : {"a", "ANNA", "nna b", "x", "ßtraße", "STRASSE", "\xC7\x85", "\xE2\x84\xAA" "elvin",
                               "kelvin", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8" "x", "ab", "bc", "a\xEF\xBF\xBF" "b",
                               "\xEF\xBF\xBF", "555-0", "-01", "Ünïcödé", "ÜNÏCÖDÉ", "e\xCC\x81", " "})
        QTest::newRow(filter) << QString::fromUtf8(filter);
}

void tst_RecordFilterIndex::matchesAsCaseInsensitiveContains()
{
    QFETCH(QString, filter);
    const std::vector<Row> rows = {
        {{QStringLiteral("Anna Berg"), QStringLiteral("555-0100")}},
        // A match must not run from one text into the next.
        {{QStringLiteral("a"), QStringLiteral("b")}},
        {{QStringLiteral("x a"), QStringLiteral("bc")}},
        {{QString::fromUtf8("Stra\xC3\x9F" "e"), QStringLiteral("STRASSE")}},
        {{QString::fromUtf8("\xC7\x84 and \xC7\x86"), QStringLiteral("KELVIN")}},
        // A letter beyond the first plane, upper and lower.
        {{QString::fromUtf8("\xF0\x90\x90\x80x"), QString::fromUtf8("\xF0\x90\x90\xA8")}},
        // The index's own end mark inside a text.
        {{QString::fromUtf8("a\xEF\xBF\xBF" "b")}},
        {{QString::fromUtf8("\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9"), QString::fromUtf8("e\xCC\x81")}},
        {{}},
        {{QString(), QStringLiteral("2024-01-01 10:00")}},
        // Long enough for Qt's other search path.
        {{QString(600, QLatin1Char('y')) + QString::fromUtf8("\xE2\x84\xAA" "elvin \xC3\x9CN\xC3\x8F" "C\xC3\x96" "D\xC3\x89")}},
    };
    // Ascending row numbers, each listed once however many of its texts match; QCOMPARE checks the
    // order too. Filter "bc" expects only row 2, and "ab" expects none, since row 1 holds "a" and
    // "b" as separate texts.
    std::vector<int> expected;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (const QString& text : rows[row].texts) {
            if (text.contains(filter, Qt::CaseInsensitive)) {
                expected.push_back(int(row));
                break;
            }
        }
    }
    // On the GUI thread and on the index's own.
    RecordFilterIndex index = IndexOver(rows);
    QCOMPARE(ShownFor(index, int(rows.size()), filter), expected);
    RecordFilterIndex threaded = IndexOver(rows);
    threaded.SetThreadFrom(1);
    QCOMPARE(ShownFor(threaded, int(rows.size()), filter), expected);
}

void tst_RecordFilterIndex::rowsThatCannotShowNeverMatch()
{
    const std::vector<Row> rows = {{{QStringLiteral("Dentist")}, true}, {{QStringLiteral("Dentist")}, false}};
    RecordFilterIndex index = IndexOver(rows);
    // Before a search, during one and back from it.
    for (const QString& filter : {QString(), QStringLiteral("dent"), QString()})
        QCOMPARE(ShownFor(index, 2, filter), std::vector<int>{0});
    QVERIFY(index.CanShow(0));
    QVERIFY(!index.CanShow(1));
}

void tst_RecordFilterIndex::aLongerListIsFoldedAgain()
{
    std::vector<Row> rows = {{{QStringLiteral("one")}}};
    RecordFilterIndex index = IndexOver(rows);
    QCOMPARE(ShownFor(index, 1, QStringLiteral("two")), std::vector<int>{});
    // The index reads through its reference to the vector, so only the count passed with the next
    // request tells it of the new row.
    rows.push_back({{QStringLiteral("two")}});
    QCOMPARE(ShownFor(index, 2, QStringLiteral("two")), std::vector<int>{1});
}

void tst_RecordFilterIndex::aFoldAheadAnswersAsAFoldAtTheKeystroke()
{
    const std::vector<Row> rows = GardenRows();
    RecordFilterIndex atKeystroke = IndexOver(rows);
    // A threshold of 30001 is out of reach for 30000 rows, so this index does not move to its
    // thread.
    atKeystroke.SetThreadFrom(int(rows.size()) + 1);
    RecordFilterIndex ahead = IndexOver(rows);
    ahead.FoldAhead(int(rows.size()));
    for (const QString& filter : {QStringLiteral("garden"), QStringLiteral("row 29"), QString()})
        QCOMPARE(ShownFor(ahead, int(rows.size()), filter), ShownFor(atKeystroke, int(rows.size()), filter));

    // A viewer that goes before the fold or its search is done takes them
    // down with it, and nothing arrives.
    {
        RecordFilterIndex gone = IndexOver(rows);
        gone.FoldAhead(int(rows.size()));
        gone.Request(int(rows.size()), QStringLiteral("garden"), [](std::vector<int>) { QFAIL("rows arrived"); });
    }
    // Gives a stray callback time to run and fail the test.
    QTest::qWait(50);
}

void tst_RecordFilterIndex::onlyTheLatestRequestArrives()
{
    const std::vector<Row> rows = GardenRows();
    RecordFilterIndex index = IndexOver(rows);
    index.FoldAhead(int(rows.size()));
    QStringList arrived;
    // No events are processed between these requests, so each is overtaken before it can deliver.
    // The filter is captured by value because the loop variable is gone by the time a callback
    // could run.
    for (const QString& filter : {QStringLiteral("g"), QStringLiteral("ga"), QStringLiteral("gar")})
        index.Request(int(rows.size()), filter, [&arrived, filter](std::vector<int>) { arrived << filter; });
    const std::vector<int> last = ShownFor(index, int(rows.size()), QStringLiteral("row 2999"));
    QTest::qWait(50);
    QVERIFY2(arrived.isEmpty(), qPrintable(arrived.join(QLatin1Char(','))));
    // Rows 2999, 29994 and 29999 contain the text too but cannot show, as each leaves 4 when
    // divided by 5. The parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(last, (std::vector<int>{29990, 29991, 29992, 29993, 29995, 29996, 29997, 29998}));
}

// Needs no GUI, but the core application it creates supplies the event loop the waits depend on.
QTEST_GUILESS_MAIN(tst_RecordFilterIndex)
#include "tst_RecordFilterIndex.moc"
