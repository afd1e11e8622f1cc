#include <QFontMetrics>
#include <QTest>
#include <QTextBoundaryFinder>

#include "RecordText.h"

class tst_RecordText : public QObject
{
    Q_OBJECT

private slots:
    void noteMarkupBecomesPlainLines_data();
    void noteMarkupBecomesPlainLines();
    void lineBreaksKeepCharactersWhole_data();
    void lineBreaksKeepCharactersWhole();
    void lineBreaksFollowTheWidthRule();
    void longWordsGetBreakChances_data();
    void longWordsGetBreakChances();
    void rowNamesSimplifyBeforeFallingBack_data();
    void rowNamesSimplifyBeforeFallingBack();
};

void tst_RecordText::noteMarkupBecomesPlainLines_data()
{
    QTest::addColumn<QString>("body");   // "{P}" stands for the picture mark
    QTest::addColumn<QString>("text");

    // Bodies without <div> or <br> stand as they are, entities and all.
    QTest::newRow("plain") << "milk\neggs  bread" << "milk\neggs  bread";
    QTest::newRow("other tags alone") << "<b>one</b> line &amp; more" << "<b>one</b> line &amp; more";
    QTest::newRow("angle brackets") << "a < b > c" << "a < b > c";
    QTest::newRow("divider word") << "<divider>" << "<divider>";

    QTest::newRow("blocks become lines") << "<div>Shopping</div><div>milk</div><div>eggs</div>" << "Shopping\nmilk\neggs";
    QTest::newRow("empty block with a break is a blank line") << "<div>a</div><div><br></div><div>b</div>" << "a\n\nb";
    QTest::newRow("first line before the first block") << "Title<div>body</div>" << "Title\nbody";
    QTest::newRow("text line breaks stay") << "one\ntwo<div>three</div>" << "one\ntwo\nthree";
    QTest::newRow("markup layout is no text") << "<div>a</div>\n  <div>b</div>\n" << "a\nb";
    QTest::newRow("breaks") << "a<br>b<BR/>c<br />d" << "a\nb\nc\nd";
    QTest::newRow("attributes, case, quoted >") << "<DIV class=\"x\" title='a>b'>A</DIV><div style=\"c\">B</div>" << "A\nB";
    QTest::newRow("inline tags go, their text stays") << "<div><b>bold</b> and <span style=\"x\">plain</span></div>"
                                                      << "bold and plain";
    QTest::newRow("lists and paragraphs") << "<div>List</div><ul><li>one</li><li>two</li></ul><p>end</p>"
                                          << "List\none\ntwo\nend";
    QTest::newRow("named entities") << "<div>Tom &amp; Jerry &lt;3 &quot;hi&quot; &apos;x&apos;&nbsp;y</div>"
                                    << QString::fromUtf8("Tom & Jerry <3 \"hi\" 'x'\u00A0y");
    QTest::newRow("numeric entities") << "<div>caf&#233; &#x1F600; &#X41;</div>" << QString::fromUtf8("café 😀 A");
    QTest::newRow("unknown or broken entities stay") << "<div>&foo; &#xZZ; &#0; & alone &#55357;</div>"
                                                     << "&foo; &#xZZ; &#0; & alone &#55357;";
    QTest::newRow("head, style, script and comments go")
        << "<!DOCTYPE html><html><head><title>T</title><style>div{color:red}</style></head><body>"
           "<!-- note --><div>kept</div><script>x()</script></body></html>"
        << "kept";
    QTest::newRow("picture marks stay in place") << "<div>before</div><div>{P}</div><div>after {P}</div>" << "before\n{P}\nafter {P}";
    QTest::newRow("an unclosed tag is text") << "<div>a</div><div b" << "a\n<div b";
    QTest::newRow("only markup") << "<div><br></div>" << "";
}

void tst_RecordText::noteMarkupBecomesPlainLines()
{
    QFETCH(QString, body);
    QFETCH(QString, text);
    const QString token = QStringLiteral("{P}");
    const QString mark(QChar(0xFFFC));
    QCOMPARE(RecordText::NoteBodyText(body.replace(token, mark)), text.replace(token, mark));
}

void tst_RecordText::lineBreaksKeepCharactersWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("emoji address") << QString::fromUtf8("😀😃😄😁😆😅🤣😂🙂🙃😉😊😇🥰😍🤩😘😗😚😙@example.org").repeated(2);
    QTest::newRow("combining marks") << QString::fromUtf8("e\u0301a\u0308o\u0302\u0323").repeated(30);
    QTest::newRow("flags and families") << QString::fromUtf8("🇸🇪🇫🇮👨‍👩‍👧👍🏽").repeated(12);
    QTest::newRow("CJK") << QString::fromUtf8("東京都渋谷区神南一丁目").repeated(4);
    QTest::newRow("ASCII") << QStringLiteral("firstverylongaddressthatkeepsgoing@example.org");
}

void tst_RecordText::lineBreaksKeepCharactersWhole()
{
    QFETCH(QString, text);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(13);
    const QFontMetrics metrics(font);
    const int width = 195;

    const QString broken = RecordText::BreakLines(text, width, metrics);
    QVERIFY(broken.count(QLatin1Char('\n')) > 0);
    QCOMPARE(QString(broken).remove(QLatin1Char('\n')), text);
    // Every break falls between two characters of the text.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int position = 0;
    for (const QString& line : broken.split(QLatin1Char('\n'))) {
        position += line.size();
        finder.setPosition(position);
        QVERIFY2(finder.isAtBoundary(), qPrintable(line));
        QVERIFY2(!line.isEmpty() && !line.at(0).isLowSurrogate() && !line.back().isHighSurrogate(), qPrintable(line));
        QVERIFY2(line.at(0).category() != QChar::Mark_NonSpacing, qPrintable(line));
    }
}

void tst_RecordText::lineBreaksFollowTheWidthRule()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(14);
    const QFontMetrics metrics(font);
    const int width = 100;
    const auto measured = [&](const QString& line) {
        int w = 0;
        for (QChar c : line)
            w += metrics.horizontalAdvance(c);
        return w;
    };

    QCOMPARE(RecordText::BreakLines(QString(), width, metrics), QString());
    // Each line ends where its next character would reach the width.
    const QString word = QStringLiteral("abcdefghij").repeated(6);
    const QStringList lines = RecordText::BreakLines(word, width, metrics).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 3);
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY2(measured(lines[i]) < width, qPrintable(lines[i]));
        QVERIFY2(width - measured(lines[i]) <= metrics.horizontalAdvance(lines[i + 1].at(0)), qPrintable(lines[i]));
    }
    // Never before a blank or a line break; the text's breaks restart the count.
    const QString spaced = QStringLiteral("aaaa bbbb cccc dddd\neeee ffff\r\ngggg hhhh iiii");
    const QString spacedBroken = RecordText::BreakLines(spaced, width, metrics);
    QCOMPARE(QString(spacedBroken).remove(QLatin1Char('\n')), QString(spaced).remove(QLatin1Char('\n')));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n ")));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n\n")));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n\r")));
    QCOMPARE(RecordText::BreakLines(QStringLiteral("short\nlines"), width, metrics), QStringLiteral("short\nlines"));
}

void tst_RecordText::longWordsGetBreakChances_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("breakable");   // "|" stands for the break chance

    QTest::newRow("short words stay") << "bring the slides\nand\tcoffee" << "bring the slides\nand\tcoffee";
    QTest::newRow("a word at the limit stays") << "abcdefghij" << "abcdefghij";
    QTest::newRow("a long word") << "see abcdefghijk now" << "see a|b|c|d|e|f|g|h|i|j|k now";
    QTest::newRow("at the ends") << "abcdefghijk abcdefghijk" << "a|b|c|d|e|f|g|h|i|j|k a|b|c|d|e|f|g|h|i|j|k";
    QTest::newRow("characters stay whole") << QString::fromUtf8("😀😃😄😁😆😅🤣😂🙂🙃😉 e\u0301e\u0301")
                                           << QString::fromUtf8("😀|😃|😄|😁|😆|😅|🤣|😂|🙂|🙃|😉 e\u0301e\u0301");
    QTest::newRow("empty") << "" << "";
}

void tst_RecordText::longWordsGetBreakChances()
{
    QFETCH(QString, text);
    QFETCH(QString, breakable);
    QCOMPARE(RecordText::BreakableWords(text, 10), breakable.replace(QLatin1Char('|'), QChar(0x200B)));
}

void tst_RecordText::rowNamesSimplifyBeforeFallingBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a name") << "Ann Lee" << "x" << "Ann Lee";
    QTest::newRow("runs and line breaks") << "  Ann \n\t Lee  " << "x" << "Ann Lee";
    QTest::newRow("empty") << "" << "+1 555 0101" << "+1 555 0101";
    QTest::newRow("only blanks") << " \t\n\r " << "+1 555 0101" << "+1 555 0101";
    QTest::newRow("blanks without fallback") << "   " << "" << "";
}

void tst_RecordText::rowNamesSimplifyBeforeFallingBack()
{
    QFETCH(QString, name);
    QFETCH(QString, fallback);
    QFETCH(QString, shown);
    QCOMPARE(RecordText::RowName(name, fallback), shown);
}

QTEST_MAIN(tst_RecordText)
#include "tst_RecordText.moc"
