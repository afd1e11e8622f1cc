/*
 * Checks the functions of RecordText: note markup turned into plain lines, breaking text at a
 * pixel width, break chances inside long words, one-line summaries, leading parts and row names.
 * Qt Test fills the table from a slot named X_data and then runs X once for each row, so most
 * tests are a list of inputs with a short comparing body. The breaking tests don't hard-code where
 * lines end. They measure with the same QFontMetrics that they pass in and check rules on the
 * result, so they hold for whatever font the system supplies. Removing the inserted breaks must
 * give the input back.
 */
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
    void lineBreaksKeepWordsWhole_data();
    void lineBreaksKeepWordsWhole();
    void onlyAWordLongerThanALineIsCut();
    void noBreakInFrontOfABlankWithAMark();
    void messageTextAsBubblesAndRowsShowIt_data();
    void messageTextAsBubblesAndRowsShowIt();
    void leadingPartEndsBetweenCharacters_data();
    void leadingPartEndsBetweenCharacters();
    void longWordsGetBreakChances_data();
    void longWordsGetBreakChances();
    void rowNamesSimplifyBeforeFallingBack_data();
    void rowNamesSimplifyBeforeFallingBack();
};

// Rows come as input and expected text, and the row name says which rule failed. The first four
// bodies contain neither a div nor a br tag; the later ones do, and for them tags, entities and
// layout are interpreted.
void tst_RecordText::noteMarkupBecomesPlainLines_data()
{
    QTest::addColumn<QString>("body");   // "{P}" stands for the picture mark
    QTest::addColumn<QString>("text");

    // Bodies without <div> or <br> stand as they are, entities and all.
    QTest::newRow("plain") << "milk\neggs  bread" << "milk\neggs  bread";
    QTest::newRow("other tags alone") << "<b>one</b> line &amp; more" << "<b>one</b> line &amp; more";
    QTest::newRow("angle brackets") << "a < b > c" << "a < b > c";
    // The tag name begins with "div" but goes on, so comparing just the first letters would take
    // this body for markup and lose the word.
    QTest::newRow("divider word") << "<divider>" << "<divider>";

    // Three blocks give two line breaks: a block starts a new line, but there is no break before
    // the first or after the last.
    QTest::newRow("blocks become lines") << "<div>Shopping</div><div>milk</div><div>eggs</div>" << "Shopping\nmilk\neggs";
    // The break inside the middle block stands for that block's empty line and adds no second one,
    // so one blank line shows between a and b.
    QTest::newRow("empty block with a break is a blank line") << "<div>a</div><div><br></div><div>b</div>" << "a\n\nb";
    QTest::newRow("first line before the first block") << "Title<div>body</div>" << "Title\nbody";
    // A line break within running text is kept, while the row below drops the break and indent
    // that stand between two blocks.
    QTest::newRow("text line breaks stay") << "one\ntwo<div>three</div>" << "one\ntwo\nthree";
    QTest::newRow("markup layout is no text") << "<div>a</div>\n  <div>b</div>\n" << "a\nb";
    QTest::newRow("breaks") << "a<br>b<BR/>c<br />d" << "a\nb\nc\nd";
    // A > inside a quoted attribute value doesn't end the tag. Ending it there would leave b'>A as
    // text.
    QTest::newRow("attributes, case, quoted >") << "<DIV class=\"x\" title='a>b'>A</DIV><div style=\"c\">B</div>" << "A\nB";
    QTest::newRow("inline tags go, their text stays") << "<div><b>bold</b> and <span style=\"x\">plain</span></div>"
                                                      << "bold and plain";
    QTest::newRow("lists and paragraphs") << "<div>List</div><ul><li>one</li><li>two</li></ul><p>end</p>"
                                          << "List\none\ntwo\nend";
    // The entity for a fixed space gives U+00A0 and not an ordinary blank, so the expected text
    // spells it out.
    QTest::newRow("named entities") << "<div>Tom &amp; Jerry &lt;3 &quot;hi&quot; &apos;x&apos;&nbsp;y</div>"
                                    << QString::fromUtf8("Tom & Jerry <3 \"hi\" 'x'\u00A0y");
    // Decimal 233 is é and hex 41 is A, with the x accepted in both cases. 1F600 lies above FFFF
    // and has to become two UTF-16 units.
    QTest::newRow("numeric entities") << "<div>caf&#233; &#x1F600; &#X41;</div>" << QString::fromUtf8("café 😀 A");
    // Numbers that name no usable character stay as typed: 0 would put a NUL in the text, and
    // 55357 is D83D, half of a surrogate pair.
    QTest::newRow("unknown or broken entities stay") << "<div>&foo; &#xZZ; &#0; & alone &#55357;</div>"
                                                     << "&foo; &#xZZ; &#0; & alone &#55357;";
    // For title, style, script and comments the content goes along with the tags; removing the
    // tags alone would leave "T" and the style rule in the text.
    QTest::newRow("head, style, script and comments go")
        << "<!DOCTYPE html><html><head><title>T</title><style>div{color:red}</style></head><body>"
           "<!-- note --><div>kept</div><script>x()</script></body></html>"
        << "kept";
    QTest::newRow("picture marks stay in place") << "<div>before</div><div>{P}</div><div>after {P}</div>" << "before\n{P}\nafter {P}";
    // Without a closing > the last piece can't be a tag, so it is kept as typed. It still starts a
    // new line because the block before it has ended.
    QTest::newRow("an unclosed tag is text") << "<div>a</div><div b" << "a\n<div b";
    QTest::newRow("unclosed tags one after another") << "<div>a</div><a <a <a" << "a\n<a <a <a";
    QTest::newRow("an unclosed <! is text") << "<div>a</div><!x <!y" << "a\n<!x <!y";
    // The quote after title= never closes, so the span opening is text. Scanning goes on right
    // behind it: the closing span is dropped as a tag and the div starts the line with c.
    QTest::newRow("an unclosed quote leaves later tags tags")
        << "<div>a</div><span title=\"x>b</span><div>c</div>" << "a\n<span title=\"x>b\nc";
    // None of the 3000 openings has an end. A search to the end of the body for each of them would
    // cost time that grows with the square of the length.
    QTest::newRow("a long run of unclosed tags") << "<div>x</div>" + QString("<a").repeated(3000) << "x\n" + QString("<a").repeated(3000);
    QTest::newRow("lone ampersands") << "<div>&&&& &amp;</div>" << "&&&& &";
    // A comment ends at --> and not at the first >, so the > after c closes nothing and the whole
    // rest is text.
    QTest::newRow("an unclosed comment is text") << "<div>a</div><!-- b <!-- c >" << "a\n<!-- b <!-- c >";
    // Unlike an unclosed comment, an unclosed script takes everything after it along, including
    // the complete block with b.
    QTest::newRow("an unclosed script hides the rest") << "<div>a</div><script>x<div>b</div>" << "a";
    // A single break with no text around it gives an empty text, not a line break.
    QTest::newRow("only markup") << "<div><br></div>" << "";
}

void tst_RecordText::noteMarkupBecomesPlainLines()
{
    QFETCH(QString, body);
    QFETCH(QString, text);
    // The mark is U+FFFC, Unicode's object replacement character, which is hard to see in source.
    // The rows write a token that is swapped in both the input and the expected text.
    const QString token = QStringLiteral("{P}");
    const QString mark(QChar(0xFFFC));
    QCOMPARE(RecordText::NoteBodyText(body.replace(token, mark)), text.replace(token, mark));
}

// None of these texts contains a blank, so the breaker has to cut inside a word and each row tests
// where such a cut may fall.
void tst_RecordText::lineBreaksKeepCharactersWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("emoji address") << QString::fromUtf8("😀😃😄😁😆😅🤣😂🙂🙃😉😊😇🥰😍🤩😘😗😚😙@example.org").repeated(2);
    // In the last group two marks follow the o, so neither the place before the first mark nor the
    // place between the two may get a break.
    QTest::newRow("combining marks") << QString::fromUtf8("e\u0301a\u0308o\u0302\u0323").repeated(30);
    // One visible character spans several code points here: a flag is two regional letters, the
    // family is three people held by joiners, and the hand carries a skin tone.
    QTest::newRow("flags and families") << QString::fromUtf8("🇸🇪🇫🇮👨‍👩‍👧👍🏽").repeated(12);
    QTest::newRow("CJK") << QString::fromUtf8("東京都渋谷区神南一丁目").repeated(4);
    QTest::newRow("ASCII") << QStringLiteral("firstverylongaddressthatkeepsgoing@example.org");
}

void tst_RecordText::lineBreaksKeepCharactersWhole()
{
    QFETCH(QString, text);
    // Where this font isn't installed Qt measures with a substitute. That is fine, since nothing
    // below depends on a particular glyph width.
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(13);
    const QFontMetrics metrics(font);
    const int width = 195;

    const QString broken = RecordText::BreakLines(text, width, metrics);
    // Without at least one break the checks below would pass on the unbroken text and prove
    // nothing about cuts.
    QVERIFY(broken.count(QLatin1Char('\n')) > 0);
    QCOMPARE(QString(broken).remove(QLatin1Char('\n')), text);
    // Every break falls between two characters of the text.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Counts units of the unbroken text: line sizes are added without the inserted breaks. After
    // lines of 10 and 8 units it is 18, the offset of the second break in the input.
    int position = 0;
    for (const QString& line : broken.split(QLatin1Char('\n'))) {
        position += line.size();
        finder.setPosition(position);
        QVERIFY2(finder.isAtBoundary(), qPrintable(line));
        // The emptiness test has to stand first, because at(0) and back() need a line with at
        // least one unit.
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
    // Adds up the advance of each unit by itself. Measuring the line as one string can differ
    // through kerning, and the comparisons at the limit below would then be off by a few pixels.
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
    // The last line is left out: it ends because the text ends, so it says nothing about the
    // width.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY2(measured(lines[i]) < width, qPrintable(lines[i]));
        // Says that the next letter would not have fitted. With a line of 94 pixels 6 are left, so
        // a next letter of 8 pixels confirms the break, while one of 5 pixels would mean it came
        // too early.
        QVERIFY2(width - measured(lines[i]) <= metrics.horizontalAdvance(lines[i + 1].at(0)), qPrintable(lines[i]));
    }
    // Never before a blank or a line break; the text's breaks restart the count.
    const QString spaced = QStringLiteral("aaaa bbbb cccc dddd\neeee ffff\r\ngggg hhhh iiii");
    const QString spacedBroken = RecordText::BreakLines(spaced, width, metrics);
    // The input has breaks of its own, so they are removed on both sides before comparing.
    QCOMPARE(QString(spacedBroken).remove(QLatin1Char('\n')), QString(spaced).remove(QLatin1Char('\n')));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n ")));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n\n")));
    // A break put between the text and its CR LF would show up as LF followed by CR.
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n\r")));
    QCOMPARE(RecordText::BreakLines(QStringLiteral("short\nlines"), width, metrics), QStringLiteral("short\nlines"));
}

namespace {

// One font for the word tests below, so that the widths they compute and the breaks they get come
// from the same metrics.
QFontMetrics BubbleMetrics()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(14);
    return QFontMetrics(font);
}

// A line as the breaker measures it: character by character.
int Measured(const QFontMetrics& metrics, const QString& line)
{
    int width = 0;
    for (QChar c : line)
        width += metrics.horizontalAdvance(c);
    return width;
}

} // namespace

void tst_RecordText::lineBreaksKeepWordsWhole_data()
{
    QTest::addColumn<QString>("text");
    // A break at the last character that fits would split these as
    // "tomor / row?", "nig / ht?" and "co / ming"; the lines end between words.
    QTest::newRow("lunch") << "Are we still on for lunch tomorrow?";
    QTest::newRow("match") << "Did you see the match last night?";
    QTest::newRow("weekend") << "Photos from the weekend coming up";
    // The whole run of blanks has to stay at the end of the line. A break in the middle of a run
    // would start the next line with a blank.
    QTest::newRow("runs of blanks") << "one  two   three    four five six seven eight nine ten";
}

// Tries many widths for each text, since a wrong rule may show at just a few of them, and checks
// two things at each break: it falls between words, and it comes no earlier than needed.
void tst_RecordText::lineBreaksKeepWordsWhole()
{
    QFETCH(QString, text);
    const QFontMetrics metrics = BubbleMetrics();
    // Runs of blanks would otherwise yield empty words.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int widest = 0;
    for (const QString& word : words)
        widest = qMax(widest, Measured(metrics, word));
    // Starts one pixel above the widest word because a line has to stay strictly below the width,
    // so here no word needs cutting. The end lies past the width of the whole text, which covers
    // the case without a break.
    for (int width = widest + 1; width < Measured(metrics, text) + 20; width += 3) {
        const QString broken = RecordText::BreakLines(text, width, metrics);
        QCOMPARE(QString(broken).remove(QLatin1Char('\n')), text);
        const QStringList lines = broken.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString where = QStringLiteral("%1 px, line %2: \"%3\"").arg(width).arg(i).arg(lines[i]);
            // Measured without the blanks at the ends, since trailing blanks may reach past the
            // width.
            QVERIFY2(Measured(metrics, lines[i].trimmed()) < width, qPrintable(where));
            if (i + 1 == lines.size())
                break;
            // Between words, and only when the next word would reach the width.
            QVERIFY2(lines[i].endsWith(QLatin1Char(' ')) && !lines[i + 1].startsWith(QLatin1Char(' ')), qPrintable(where));
            const QString next = lines[i + 1].section(QLatin1Char(' '), 0, 0);
            // Proves that the next word had no room. At width 100 a line of 80 pixels with its
            // blanks and a next word of 25 give 105, so the break is right; a word of 15 should
            // have stayed.
            QVERIFY2(Measured(metrics, lines[i]) + Measured(metrics, next) >= width, qPrintable(where));
        }
    }
}

void tst_RecordText::onlyAWordLongerThanALineIsCut()
{
    const QFontMetrics metrics = BubbleMetrics();
    const int width = 100;
    const QString word = QStringLiteral("abcdefghij").repeated(4);
    // Precondition for the line count below: more than 200 pixels in pieces under 100 each need at
    // least three lines.
    QVERIFY(Measured(metrics, word) > 2 * width);

    // The short words stay whole; the long one starts a line and is cut
    // where its next character would reach the width.
    const QStringList lines = RecordText::BreakLines(QStringLiteral("see ") + word + QStringLiteral(" now"), width, metrics)
                                  .split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("see "));
    QCOMPARE(lines.mid(1).join(QString()), word + QStringLiteral(" now"));
    // One line for "see " and at least three for the word.
    QVERIFY(lines.size() >= 4);
    // Stops at the first line with a blank, because there the word has ended and the rule for cuts
    // inside a word no longer applies.
    for (int i = 1; i + 1 < lines.size() && !lines[i].contains(QLatin1Char(' ')); ++i) {
        QVERIFY2(Measured(metrics, lines[i]) < width, qPrintable(lines[i]));
        QVERIFY2(Measured(metrics, lines[i]) + metrics.horizontalAdvance(lines[i + 1].at(0)) >= width, qPrintable(lines[i]));
    }

    // A label that wraps at words gets break chances inside that word only.
    const QString breakable = RecordText::BreakableLongWords(QStringLiteral("see ") + word + QStringLiteral(" now"), width, metrics);
    const QString chance(QChar(0x200B));
    // Splitting at an empty string gives single letters, and joining them puts U+200B, the
    // zero-width space, between each two. The short words on both sides must stay without one.
    QCOMPARE(breakable, QStringLiteral("see ") + QStringList(word.split(QString(), Qt::SkipEmptyParts)).join(chance)
                            + QStringLiteral(" now"));
    const QString words = QStringLiteral("Are we still on for lunch tomorrow?");
    QVERIFY(Measured(metrics, QStringLiteral("tomorrow?")) < 2 * width);
    // At twice the width even "tomorrow?" fits on a line, so the text comes back unchanged.
    QCOMPARE(RecordText::BreakableLongWords(words, 2 * width, metrics), words);
}

void tst_RecordText::noBreakInFrontOfABlankWithAMark()
{
    // A blank that carries a combining mark is a blank all the same.
    const QFontMetrics metrics = BubbleMetrics();
    const QString text = QString::fromUtf8("aaaa \u0301bbbb cc \u0308dddd e \u0301\u0302ffff ").repeated(6);
    // Moves on by one pixel at a time, so that the limit passes over the places around the blanks
    // and their marks.
    for (int width = 15; width < 260; ++width) {
        const QString broken = RecordText::BreakLines(text, width, metrics);
        QCOMPARE(QString(broken).remove(QLatin1Char('\n')), text);
        // Skips the first line, which starts with the text itself and not after a break.
        for (const QString& line : broken.split(QLatin1Char('\n')).mid(1)) {
            const QString where = QStringLiteral("%1 px: \"%2\"").arg(width).arg(line);
            QVERIFY2(!line.at(0).isSpace(), qPrintable(where));
            QVERIFY2(line.at(0).category() != QChar::Mark_NonSpacing, qPrintable(where));
        }
    }
}

void tst_RecordText::messageTextAsBubblesAndRowsShowIt_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("tip");       // the red-packet tip's text
    QTest::addColumn<QString>("summary");   // what a conversation row shows

    const QString icon = QStringLiteral("<img src=\"SystemMessages_HongbaoIcon.png\"/>");
    QTest::newRow("the core's icon element goes") << icon + " Ann opened your Red Packet" << "Ann opened your Red Packet"
                                                  << "Ann opened your Red Packet";
    // The tip folds the two blanks into one; the row summary takes out just the icon element and
    // keeps them.
    QTest::newRow("inside the text") << "Ann " + icon + "opened  it" << "Ann opened it" << "Ann opened  it";
    QTest::newRow("other markup is text") << "I <3 you > ok <b>bold</b> <img src=\"other.png\"/>"
                                          << "I <3 you > ok <b>bold</b> <img src=\"other.png\"/>"
                                          << "I <3 you > ok <b>bold</b> <img src=\"other.png\"/>";
    // The element is matched with its exact case, so this one stays visible in both results.
    QTest::newRow("an icon element in other case is text") << "<IMG src=\"SystemMessages_HongbaoIcon.png\"> x"
                                                           << "<IMG src=\"SystemMessages_HongbaoIcon.png\"> x"
                                                           << "<IMG src=\"SystemMessages_HongbaoIcon.png\"> x";
    QTest::newRow("an unclosed icon element is text") << "<img src=\"SystemMessages_HongbaoIcon.png\" x"
                                                      << "<img src=\"SystemMessages_HongbaoIcon.png\" x"
                                                      << "<img src=\"SystemMessages_HongbaoIcon.png\" x";
    // The tip joins both lines with a blank, while the row stops at the first line and trims it.
    QTest::newRow("the first line") << "  one\ntwo" << "one two" << "one";
    // 1800 characters go in. The row is cut to its length first and trimmed afterwards, so it may
    // end up shorter than RowSummaryLength.
    QTest::newRow("a long line") << QString("ab ").repeated(600) << QString("ab ").repeated(600).trimmed()
                                 << QString("ab ").repeated(600).left(RecordText::RowSummaryLength).trimmed();
    QTest::newRow("empty") << "" << "" << "";
}

void tst_RecordText::messageTextAsBubblesAndRowsShowIt()
{
    QFETCH(QString, content);
    QFETCH(QString, tip);
    QFETCH(QString, summary);
    QCOMPARE(RecordText::RedPacketTipText(content), tip);
    QCOMPARE(RecordText::RowSummary(content), summary);
}

void tst_RecordText::leadingPartEndsBetweenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("part");
    QTest::newRow("within") << "short" << 10 << 3 << "short";
    QTest::newRow("cut") << "abcdefghij" << 4 << 3 << "abcd";
    // The length counts UTF-16 units. The emoji takes units 2 and 3, so a cut at 3 would split it
    // and moves back to 2.
    QTest::newRow("not inside a pair") << QString::fromUtf8("ab😀c") << 3 << 3 << "ab";
    // A cut at 3 would leave the e without its accent, so the e goes too.
    QTest::newRow("not before its mark") << QString::fromUtf8("abe\u0301c") << 3 << 3 << "ab";
    // With 2 lines allowed the break after "two" is dropped together with the third line.
    QTest::newRow("lines") << "one\ntwo\nthree" << 100 << 2 << "one\ntwo";
    QTest::newRow("empty") << "" << 0 << 1 << "";
}

void tst_RecordText::leadingPartEndsBetweenCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, lines);
    QFETCH(QString, part);
    QCOMPARE(RecordText::LeadingPart(text, length, lines), part);
}

void tst_RecordText::longWordsGetBreakChances_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("breakable");   // "|" stands for the break chance

    // Line break and tab end a word as a blank does. Taken together, the last three words would be
    // 17 characters long and pass the limit of 10.
    QTest::newRow("short words stay") << "bring the slides\nand\tcoffee" << "bring the slides\nand\tcoffee";
    QTest::newRow("a word at the limit stays") << "abcdefghij" << "abcdefghij";
    // Eleven letters are one over the limit and get ten chances, one between each two, with none
    // next to the blanks.
    QTest::newRow("a long word") << "see abcdefghijk now" << "see a|b|c|d|e|f|g|h|i|j|k now";
    QTest::newRow("at the ends") << "abcdefghijk abcdefghijk" << "a|b|c|d|e|f|g|h|i|j|k a|b|c|d|e|f|g|h|i|j|k";
    // Eleven emoji get chances between the surrogate pairs and not inside them. The second word is
    // below the limit and stays, accents included.
    QTest::newRow("characters stay whole") << QString::fromUtf8("😀😃😄😁😆😅🤣😂🙂🙃😉 e\u0301e\u0301")
                                           << QString::fromUtf8("😀|😃|😄|😁|😆|😅|🤣|😂|🙂|🙃|😉 e\u0301e\u0301");
    QTest::newRow("empty") << "" << "";
}

void tst_RecordText::longWordsGetBreakChances()
{
    QFETCH(QString, text);
    QFETCH(QString, breakable);
    // The limit of 10 belongs to the rows: they contain words of ten and of eleven letters.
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
    // The name isn't empty as given, just after simplifying, so the test for the fallback has to
    // come second.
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

// Creates the application object before the tests run; Qt needs one for the fonts measured here.
QTEST_MAIN(tst_RecordText)
#include "tst_RecordText.moc"
