/*
 * Checks a search index over rows of texts against a plain case-insensitive search of the same
 * rows. IndexOver wires an index to a vector of rows through two callbacks, one that hands over a
 * row's texts and one that searches a row directly. Matches then takes a row count and a filter
 * and returns a predicate that the tests ask row by row. The tests cover unusual letters, rows
 * that may not show, a list that grows between searches, and an index prepared before the first
 * search.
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
};

namespace {
// The texts are searched one by one, never joined; a row whose canShow is false must not match any
// filter, not even the empty one.
struct Row
{
    QStringList texts;
    bool canShow = true;
};

// Both callbacks hold a reference to the caller's vector, so the vector has to outlive the index,
// and rows added later are seen by it.
RecordFilterIndex IndexOver(const std::vector<Row>& rows)
{
    return RecordFilterIndex(
        [&rows](int row, const RecordFilterIndex::Add& add) {
            // The texts are handed over even for a row that cannot show; the returned flag is what
            // keeps such a row out.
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
} // namespace

void tst_RecordFilterIndex::matchesAsCaseInsensitiveContains_data()
{
    QTest::addColumn<QString>("filter");

    // Some literals are split because a hex escape swallows every hex digit after it: without the
    // break, the "e" of "elvin" would become part of the escape.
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
    RecordFilterIndex index = IndexOver(rows);
    const auto matches = index.Matches(int(rows.size()), filter);
    for (size_t row = 0; row < rows.size(); ++row) {
        bool expected = false;
        // The expected answer comes from Qt's own search of each text, so no results are written
        // down by hand. A row without texts expects false for every filter.
        for (const QString& text : rows[row].texts)
            expected = expected || text.contains(filter, Qt::CaseInsensitive);
        QCOMPARE(matches(int(row)), expected);
    }
}

void tst_RecordFilterIndex::rowsThatCannotShowNeverMatch()
{
    // The two rows have the same text, so a difference in the answers can come from canShow alone.
    const std::vector<Row> rows = {{{QStringLiteral("Dentist")}, true}, {{QStringLiteral("Dentist")}, false}};
    RecordFilterIndex index = IndexOver(rows);
    // Before a search, during one and back from it.
    for (const QString& filter : {QString(), QStringLiteral("dent"), QString()}) {
        // The empty filter matches each row that can show, so all three rounds expect the same:
        // row 0 yes, row 1 no.
        const auto matches = index.Matches(2, filter);
        QVERIFY2(matches(0), qPrintable(filter));
        QVERIFY2(!matches(1), qPrintable(filter));
        // Rows past the list are no rows.
        QVERIFY(!index.Matches(2, QStringLiteral("dent"))(2));
    }
}

void tst_RecordFilterIndex::aLongerListIsFoldedAgain()
{
    std::vector<Row> rows = {{{QStringLiteral("one")}}};
    RecordFilterIndex index = IndexOver(rows);
    QVERIFY(!index.Matches(1, QStringLiteral("two"))(0));
    // The filter stays the same and only the count changes, so an index that kept its answer for
    // "two" would miss the new row.
    rows.push_back({{QStringLiteral("two")}});
    const auto matches = index.Matches(2, QStringLiteral("two"));
    QVERIFY(!matches(0));
    QVERIFY(matches(1));
}

void tst_RecordFilterIndex::aFoldAheadAnswersAsAFoldAtTheKeystroke()
{
    std::vector<Row> rows;
    // Every seventh row is a "Garden" and every fifth, from row 4 on, cannot show, so row 14 has
    // the word and must still stay out. "row 29" is found in 111 rows (29, 290 to 299, 2900 to
    // 2999), of which 88 can show.
    for (int i = 0; i < 3000; ++i)
        rows.push_back({{QStringLiteral("Row %1").arg(i), i % 7 ? QStringLiteral("Plain") : QStringLiteral("Garden")},
                        i % 5 != 4});
    const auto shownFor = [&rows](RecordFilterIndex& index, const QString& filter) {
        const auto matches = index.Matches(int(rows.size()), filter);
        std::vector<int> shown;
        for (int row = 0; row < int(rows.size()); ++row) {
            if (matches(row))
                shown.push_back(row);
        }
        return shown;
    };
    RecordFilterIndex atKeystroke = IndexOver(rows);
    RecordFilterIndex ahead = IndexOver(rows);
    // The searches follow at once, without waiting for this to finish, and must give the same rows
    // as the index that was not prepared.
    ahead.FoldAhead(int(rows.size()), 0);
    for (const QString& filter : {QStringLiteral("garden"), QStringLiteral("row 29"), QString()})
        QCOMPARE(shownFor(ahead, filter), shownFor(atKeystroke, filter));

    // A viewer that goes before the fold is done takes it down with it.
    {
        RecordFilterIndex gone = IndexOver(rows);
        gone.FoldAhead(int(rows.size()), 0);
    }
}

// No widgets are involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_RecordFilterIndex)
#include "tst_RecordFilterIndex.moc"
