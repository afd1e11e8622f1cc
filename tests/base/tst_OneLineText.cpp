/*
 * Pins down how OneLineText cleans text from outside. Safe makes one bounded line of a name, and
 * Lines keeps the line breaks and the full length. The tables pair raw input with the exact
 * characters expected, and both functions must leave their own output unchanged. One test also
 * lays the result out, to check where characters really land beside the text that follows them.
 */
#include <QtTest>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "OneLineText.h"

namespace {

// The direction marks as the table writes them: ^ is LRM, < > are FSI and
// PDI, { } RLI and the PDI closing it, [ LRI, ! the replacement character.
QString Marks(QString text)
{
    text.replace(QLatin1Char('^'), QChar(0x200E));
    text.replace(QLatin1Char('<'), QChar(0x2068));
    text.replace(QLatin1Char('>'), QChar(0x2069));
    text.replace(QLatin1Char('{'), QChar(0x2067));
    text.replace(QLatin1Char('}'), QChar(0x2069));
    text.replace(QLatin1Char('['), QChar(0x2066));
    text.replace(QLatin1Char('!'), QChar(0xFFFD));
    return text;
}

QString Repeated(const QString& piece, int nTimes)
{
    return piece.repeated(nTimes);
}

const QString Ellipsis(QChar(0x2026));
// Four Hebrew letters, a plain right-to-left text for the direction tests.
const QString Shalom = QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD");

} // namespace

class tst_OneLineText : public QObject
{
    Q_OBJECT
private slots:
    void hostileNames_data();
    void hostileNames();
    void shownTwiceStaysTheSame_data() { hostileNames_data(); }
    void shownTwiceStaysTheSame();
    void overrideCannotReorderTheTextAfterIt();
    void linesKeepTheirBreaks_data();
    void linesKeepTheirBreaks();
};

// A left-to-right name without direction marks comes back bare. Once right-to-left letters or
// isolates remain, the result starts with LRM and is enclosed in FSI and PDI, unless a single
// isolate already spans it all, as in "unclosed LRE".
void tst_OneLineText::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Ann Lee" << "Ann Lee";
    QTest::newRow("empty") << "" << "";
    // CR LF and runs of blanks shrink to one blank, and blanks at either end go.
    QTest::newRow("line breaks") << "My\nPhone\r\nBackup" << "My Phone Backup";
    QTest::newRow("tabs and runs of blanks") << "  Ann\t\t Lee \n" << "Ann Lee";
    QTest::newRow("NEL, line and paragraph separators")
        << QStringLiteral(u"a\u0085b\u2028c\u2029d") << "a b c d";
    QTest::newRow("vertical tab and form feed") << "a\vb\fc" << "a b c";
    QTest::newRow("only white space") << " \t\r\n " << "";
    // The length 7 is passed because the NUL would otherwise end the string after "Ann".
    QTest::newRow("NUL") << QString::fromUtf16(u"Ann\0Lee", 7) << Marks("Ann!Lee");
    // The literal is split after \x1B because a hex escape would take the digits 31 as part of
    // itself.
    QTest::newRow("C0 controls") << "a\x01\x1B" "31mb\x07" << Marks("a!!31mb!");
    QTest::newRow("DEL and C1 controls") << QStringLiteral(u"a\u007F\u0090\u009Bb") << Marks("a!!!b");
    QTest::newRow("only an override") << QStringLiteral(u"\u202E") << "";
    QTest::newRow("RLO file name spoof") << QStringLiteral(u"photo\u202Egpj.exe") << "photogpj.exe";
    QTest::newRow("LRO with PDF") << QStringLiteral(u"a\u202Db\u202Cc") << "abc";
    QTest::newRow("RLO closed at a line break") << QStringLiteral(u"a\u202Eb\nc") << "ab c";
    // The embedding RLE turns into the isolate RLI and its PDF into PDI; the letter outside it on
    // either side makes the outer FSI necessary.
    QTest::newRow("RLE with PDF becomes an isolate")
        << QStringLiteral(u"a\u202B") + Shalom + QStringLiteral(u"\u202Cb") << Marks("^<a{" + Shalom + "}b>");
    QTest::newRow("unclosed LRE") << QStringLiteral(u"\u202Aab") << Marks("^[ab}");
    QTest::newRow("stray PDF") << QStringLiteral(u"a\u202Cb") << "ab";
    QTest::newRow("stray PDI") << QStringLiteral(u"a\u2069b") << "ab";
    // PDF ends embeddings and overrides but not isolates, so it is dropped and the isolate is
    // closed at the end.
    QTest::newRow("PDF does not close an isolate") << QStringLiteral(u"\u2067a\u202Cb") << Marks("^{ab}");
    QTest::newRow("balanced isolate kept") << QStringLiteral(u"a \u2067b\u2069 c") << Marks("^<a {b} c>");
    QTest::newRow("FSI closed at a line break") << QStringLiteral(u"a\u2068b\nc") << Marks("^<a<b> c>");
    // The PDI belongs to the RLI, so the embedding still open inside is closed first and two PDIs
    // stand before the c.
    QTest::newRow("PDI closes the embedding inside its isolate")
        << QStringLiteral(u"\u2067a\u202Bb\u2069c") << Marks("^<{a{b}}c>");
    QTest::newRow("right-to-left name") << Shalom + QStringLiteral(u" \u05E2\u05D5\u05DC\u05DD\n")
                                        << Marks("^<" + Shalom + QStringLiteral(u" \u05E2\u05D5\u05DC\u05DD>"));
    QTest::newRow("Arabic with its marks")
        << QStringLiteral(u"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F")
        << Marks(QStringLiteral(u"^<\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F>"));
    QTest::newRow("combining marks stay") << QStringLiteral(u"e\u0301le\u0300ve") << QStringLiteral(u"e\u0301le\u0300ve");
    QTest::newRow("surrogate pair stays") << QStringLiteral(u"a\U0001F600b") << QStringLiteral(u"a\U0001F600b");
    QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << Marks("a!b");
    QTest::newRow("lone low surrogate at the end") << QStringLiteral("a") + QChar(0xDC00) << Marks("a!");
    // A low surrogate before a high one forms no pair, so each gets its own replacement character.
    QTest::newRow("pair in the wrong order") << QString(QChar(0xDC00)) + QChar(0xD800) << Marks("!!");
    // The limit is 256 UTF-16 units with the ellipsis counted: 300 letters become 255 and "…",
    // while exactly 256 stay as they are.
    QTest::newRow("long name") << Repeated("a", 300) << Repeated("a", 255) + Ellipsis;
    QTest::newRow("just long enough") << Repeated("a", 256) << Repeated("a", 256);
    // A cut after 255 units would part the e from its accent, so it moves back to 254 and drops
    // the letter whole.
    QTest::newRow("long name not cut inside a letter with its mark")
        << Repeated("a", 254) + QStringLiteral(u"e\u0301") + Repeated("b", 10) << Repeated("a", 254) + Ellipsis;
    // Each character takes two units; 255 would split the 128th, so 127 of them, 254 units,
    // remain.
    QTest::newRow("long name not cut inside a surrogate pair")
        << Repeated(QStringLiteral(u"\U0001F600"), 300) << Repeated(QStringLiteral(u"\U0001F600"), 127) + Ellipsis;
    // Here the first letter and its marks alone pass the limit. Going back to the letter's start
    // would leave nothing, so the cut falls among the marks: 1 + 254 units and the ellipsis.
    QTest::newRow("one letter under hundreds of marks")
        << "e" + Repeated(QStringLiteral(u"\u0301"), 400) << "e" + Repeated(QStringLiteral(u"\u0301"), 254) + Ellipsis;
    // Direction marks do not count towards the limit: 255 letters remain, the inner isolate is
    // closed before the ellipsis and the outer one after it.
    QTest::newRow("long embedding cut stays closed")
        << QStringLiteral(u"\u202B") + Repeated("a", 300) << Marks("^<{" + Repeated("a", 255) + "}") + Ellipsis + Marks(">");
    QTest::newRow("long run of NULs") << QString(100000, QChar(0)) << Repeated(Marks("!"), 255) + Ellipsis;
}

void tst_OneLineText::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(OneLineText::Safe(name), shown);
}

// Runs on the rows of hostileNames. A second pass must not wrap the marks again or shorten a name
// that already ends in "…".
void tst_OneLineText::shownTwiceStaysTheSame()
{
    // A row name goes through once for the row and once where it is set.
    QFETCH(QString, name);
    const QString once = OneLineText::Safe(name);
    QCOMPARE(OneLineText::Safe(once), once);
}

// The names end in an open override, an open embedding, an open isolate and bare right-to-left
// letters, each of which could pull the following date out of place.
void tst_OneLineText::overrideCannotReorderTheTextAfterIt()
{
    // Laid out as one left-to-right line with a date after it, the date
    // reads left to right and stands right of every character of the name.
    const QStringList names{QStringLiteral(u"Eve\u202E"), QStringLiteral(u"\u202B") + Shalom,
                            QStringLiteral(u"\u2067") + Shalom, Shalom};
    for (const QString& name : names) {
        const QString shown = OneLineText::Safe(name);
        const QString line = shown + QStringLiteral(" 12:30 today");
        QTextLayout layout(line, QFont());
        QTextOption option;
        // A fixed direction keeps the layout from deriving the line's direction from its first
        // letters.
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        // Wide enough that the text does not wrap, so all positions are on one line.
        textLine.setLineWidth(10000);
        layout.endLayout();
        // Skips the name and the blank after it.
        const int dateStart = shown.size() + 1;
        // The name's characters may be laid out from right to left, so the greatest position is
        // searched for and not taken from the last index.
        qreal nameRight = 0;
        for (int i = 0; i < shown.size(); ++i)
            nameRight = qMax(nameRight, textLine.cursorToX(i));
        qreal previous = nameRight;
        for (int i = dateStart + 1; i < line.size(); ++i) {
            const qreal x = textLine.cursorToX(i);
            // Strictly greater: equal positions fail too. Starting from nameRight, one loop checks
            // both that the date is right of the name and that it runs left to right.
            QVERIFY2(x > previous, qPrintable(QStringLiteral("%1: character %2 of the line").arg(name).arg(i)));
            previous = x;
        }
        // Rich text takes its line's direction from the first letter it
        // meets; the name's must not turn the sentence around.
        QTextDocument document;
        document.setHtml(QStringLiteral("<font color=red>%1</font> has been connected.").arg(shown.toHtmlEscaped()));
        QCOMPARE(document.begin().textDirection(), Qt::LeftToRight);
    }
}

// Unlike Safe, Lines leaves tabs, runs of blanks and trailing blanks alone, does not cut, and adds
// no outer LRM or isolate.
void tst_OneLineText::linesKeepTheirBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain lines stay") << "Hi  there\n\tindented \n" << "Hi  there\n\tindented \n";
    QTest::newRow("CR LF, CR, NEL, separators, VT, FF")
        << QStringLiteral(u"a\r\nb\rc\u0085d\u2028e\u2029f\vg\fh") << "a\nb\nc\nd\ne\nf\ng\nh";
    QTest::newRow("RLO dropped") << QStringLiteral(u"Evil \u202Egnp.exe and forced LTR") << "Evil gnp.exe and forced LTR";
    QTest::newRow("LRO with PDF dropped") << QStringLiteral(u"a\u202Db\u202Cc") << "abc";
    // The override ends at the break, so the PDF on the next line has nothing to close and is
    // dropped.
    QTest::newRow("override ends with its line")
        << QStringLiteral(u"a\u202Eb\nc\u202Cd") << "ab\ncd";
    // The closing PDI stands before the line feed, which keeps z out of the isolate.
    QTest::newRow("RLE becomes an isolate closed at the line's end")
        << QStringLiteral(u"x\u202By\nz") << Marks("x{y}\nz");
    QTest::newRow("LRE with PDF") << QStringLiteral(u"\u202Aab\u202Cc") << Marks("[ab}c");
    QTest::newRow("stray PDF and PDI") << QStringLiteral(u"a\u202Cb\u2069c") << "abc";
    QTest::newRow("NUL") << QString::fromUtf16(u"Before\0After", 12) << Marks("Before!After");
    QTest::newRow("other controls") << "a\x01\x1B" "31mb\x7F" << Marks("a!!31mb!");
    QTest::newRow("C1 controls") << QStringLiteral(u"a\u0090\u009Bb") << Marks("a!!b");
    // The high and low surrogates have a line feed between them and do not pair up across it.
    QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xD800) + "\n" + QChar(0xDC00) << Marks("a!\n!");
    QTest::newRow("surrogate pair stays") << QStringLiteral(u"\U0001F600\n") << QStringLiteral(u"\U0001F600\n");
    // Output of Safe is already balanced, so its marks pass through Lines untouched.
    QTest::newRow("a row's safe name stays")
        << OneLineText::Safe(QStringLiteral(u"\u202B") + Shalom) + "\n" << OneLineText::Safe(QStringLiteral(u"\u202B") + Shalom) + "\n";
    QTest::newRow("long text is not cut") << Repeated("a", 20000) << Repeated("a", 20000);
}

void tst_OneLineText::linesKeepTheirBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The check after this runs one way: text that IsCleanLines accepts must equal its result, but
    // text it refuses may also come out unchanged.
    QCOMPARE(OneLineText::Lines(text), shown);
    // What the quick check passes needs no change.
    if (OneLineText::IsCleanLines(text))
        QCOMPARE(shown, text);
    QCOMPARE(OneLineText::Lines(shown), shown);
}

// Fonts and text layout need a GUI application object, which QTEST_MAIN creates in a build with
// Qt's GUI module.
QTEST_MAIN(tst_OneLineText)
#include "tst_OneLineText.moc"
