/*
 * Checks the fonts, colours, size reduction, unit names, stored settings and e-mail pattern of
 * CSkin. Two constants are worked out before QTEST_MAIN creates the application object, and a
 * later test compares them with the folder Qt reports once it exists. Tests that change settings
 * do so on their own CSkin objects, because the others read g_skin and expect its defaults.
 */
#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>

#include "CSkin.h"
#include "SkinFolder.h"

namespace {
// Worked out during static initialisation, before the application object
// exists, as for the module's own g_skin.
const QString EarlyFolder = DefaultSkinFolder();
// A temporary object is asked instead of g_skin, since C++ does not fix the order in which globals
// of different source files are initialised.
const QString EarlySkinFolder = CSkin().GetImagePath();
}

class tst_CSkin : public QObject
{
    Q_OBJECT
private slots:
    void fontStyles_data();
    void fontStyles();
    void segoeUiIsDrawnWithItsNearestFreeFont_data();
    void segoeUiIsDrawnWithItsNearestFreeFont();
    void colours_data();
    void colours();
    void sizeReduction_data();
    void sizeReduction();
    void unitNames();
    void defaultsAndCopies();
    void imageFolderBeforeApplication();
    void emailPattern();
};

void tst_CSkin::fontStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixels");
    const int n = QFont::Normal;
    const int b = QFont::Bold;
    // Style 2 is the only row with a weight other than Normal or Bold. The numbers -1 and 1000 pin
    // the fallback, a normal font of 15 pixels.
    const struct { int style, weight, pixels; } rows[] = {
        {0, n, 14}, {1, n, 13}, {2, 62, 15}, {3, b, 14}, {4, n, 11}, {5, b, 11}, {6, n, 13}, {7, b, 13},
        {8, n, 14}, {9, b, 14}, {10, n, 15}, {11, b, 15}, {15, b, 17}, {20, n, 20}, {21, b, 20},
        {22, b, 27}, {23, n, 8}, {24, n, 9}, {25, b, 9}, {28, n, 11}, {30, n, 12}, {31, b, 12},
        {32, n, 13}, {34, n, 14}, {35, b, 14}, {38, n, 16}, {54, n, 24}, {55, b, 24}, {56, n, 27},
        {57, n, 15}, {-1, n, 15}, {1000, n, 15}};
    for (const auto& row : rows)
        QTest::addRow("style %d", row.style) << row.style << row.weight << row.pixels;
}

void tst_CSkin::fontStyles()
{
    QFETCH(int, style);
    QFETCH(int, weight);
    QFETCH(int, pixels);
    // The cast lets plain table numbers through, so -1 and 1000 reach GetFontStyle as well.
    const QFont font = g_skin.GetFontStyle(static_cast<CSkin::FontStyle>(style));
    QCOMPARE(font.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(!font.italic());
    // Comparing two truth values checks both directions: style 22 must prefer antialiasing, and
    // the other rows must not.
    QCOMPARE(font.styleStrategy() == QFont::PreferAntialias, style == 22);
}

void tst_CSkin::segoeUiIsDrawnWithItsNearestFreeFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("drawnWith");
    QTest::newRow("Segoe UI") << "Segoe UI" << "Lato";
    QTest::newRow("Segoe UI Semilight") << "Segoe UI Semilight" << "Lato Light";
}

// The mapping holds from the skin's construction on, for the skin's fonts and
// for the forms that name the family themselves.
void tst_CSkin::segoeUiIsDrawnWithItsNearestFreeFont()
{
    QFETCH(QString, family);
    QFETCH(QString, drawnWith);
    // QFont::substitute returns the family itself when it has no replacement, so a lost mapping
    // fails here. This check comes before the skip because it needs no installed font. Lower case
    // is used on both sides so that only the name counts, not its spelling in the table.
    QCOMPARE(QFont::substitute(family).toLower(), drawnWith.toLower());
    if (!QFontDatabase().families().contains(drawnWith))
        QSKIP("the font package of the mapping is not installed (scripts/setup-common.sh installs it)");
    QFont font(family);
    font.setPixelSize(12);
    // QFontInfo tells which font was really matched, while QFont::family would only repeat the
    // requested name.
    QCOMPARE(QFontInfo(font).family(), drawnWith);
    if (family == QLatin1String("Segoe UI"))
        QCOMPARE(QFontInfo(g_skin.GetFontStyle(CSkin::Font_Body12)).family(), drawnWith);
}

void tst_CSkin::colours_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("1") << 1 << QColor(97, 108, 114);
    QTest::newRow("2") << 2 << QColor(120, 120, 120);
    QTest::newRow("5") << 5 << QColor(21, 160, 245);
    QTest::newRow("6") << 6 << QColor(88, 88, 88);
    QTest::newRow("7") << 7 << QColor(85, 179, 104);
    QTest::newRow("8") << 8 << QColor(169, 169, 169);
    // Numbers without a colour of their own, inside and outside the range used above, fall back to
    // opaque white.
    for (int other : {0, 3, 4, 9, -1})
        QTest::addRow("%d is white", other) << other << QColor(255, 255, 255);
}

void tst_CSkin::colours()
{
    QFETCH(int, number);
    QFETCH(QColor, colour);
    const QColor got = g_skin.GetColorStyle(static_cast<CSkin::ColorStyle>(number));
    QCOMPARE(got, colour);
    QCOMPARE(got.alpha(), 255);
}

void tst_CSkin::sizeReduction_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("reduced");
    // The bound itself is not reduced; only a value past 1024 is divided.
    QTest::newRow("1024 stays") << 1024.0 << 0 << 1024.0;
    QTest::newRow("1536") << 1536.0 << 1 << 1.5;
    QTest::newRow("3 GiB") << 3.0 * 1024 * 1024 * 1024 << 3 << 3.0;
    QTest::newRow("small") << 12.0 << 0 << 12.0;
    // 1025 KiB is 1049600; the first division gives 1025, still past 1024, and the second gives
    // about 1.001, so the count is 2.
    QTest::newRow("1025 KiB") << 1025.0 * 1024 << 2 << 1025.0 / 1024;
}

void tst_CSkin::sizeReduction()
{
    QFETCH(double, value);
    QFETCH(int, count);
    QFETCH(double, reduced);
    CSkin skin;
    // A start value that no row expects shows up an output that was never written.
    double rest = -1;
    QCOMPARE(skin.GetDoubleMultiple(value, 1024.0, rest), count);
    QCOMPARE(rest, reduced);

    rest = 0;
    // NaN must end the reduction at once with a count of 0 and be handed on as NaN, not left as
    // the 0 set above.
    QCOMPARE(skin.GetDoubleMultiple(qQNaN(), 1024.0, rest), 0);
    QVERIFY(qIsNaN(rest));
}

void tst_CSkin::unitNames()
{
    CSkin skin;
    // The list starts with the name for unit -1, so each index is the unit plus one. Numbers below
    // 0 and above 3 both give GB.
    const QStringList expected{"GB", "Byte", "KB", "MB", "GB", "GB"};
    for (int units = -1; units <= 4; ++units)
        QCOMPARE(skin.GetTextPostfix(units), expected.at(units + 1));
}

void tst_CSkin::defaultsAndCopies()
{
    CSkin skin;
    // The closing slash is part of the value, because picture names are appended straight to this
    // folder.
    QCOMPARE(skin.GetImagePath(), QCoreApplication::applicationDirPath() + "/Resources/Skin/");
    QVERIFY(skin.GetQssPath().isEmpty());
    QVERIFY(skin.GetBackupPath().isEmpty());
    QVERIFY(skin.GetTempFilePath().isEmpty());
    QVERIFY(skin.GetCurrentLanguage().isEmpty());
    QVERIFY(skin.GetTitleExText().isEmpty());

    skin.SetImagePath("/a/");
    skin.SetQssPath("q");
    skin.SetBackupPath("b");
    skin.SetTempFilePath("t");
    skin.SetCurrentLanguage("de");
    skin.SetTitleExText("x");
    // The font name is checked through the family of a font the copies hand out, so the test also
    // shows that GetFontStyle uses the copied name.
    skin.SetFontName("Tahoma");
    CSkin copy(skin);
    // Built with defaults first, so that the assignment operator is tested apart from the copy
    // constructor and each value below must have come through it.
    CSkin assigned;
    assigned = skin;
    for (CSkin* other : {&copy, &assigned}) {
        QCOMPARE(other->GetImagePath(), QStringLiteral("/a/"));
        QCOMPARE(other->GetQssPath(), QStringLiteral("q"));
        QCOMPARE(other->GetBackupPath(), QStringLiteral("b"));
        QCOMPARE(other->GetTempFilePath(), QStringLiteral("t"));
        QCOMPARE(other->GetCurrentLanguage(), QStringLiteral("de"));
        QCOMPARE(other->GetTitleExText(), QStringLiteral("x"));
        QCOMPARE(other->GetFontStyle(CSkin::Font_Body12).family(), QStringLiteral("Tahoma"));
    }
    // The copies are independent of the original and of g_skin.
    skin.SetImagePath("/b/");
    QCOMPARE(copy.GetImagePath(), QStringLiteral("/a/"));
    // Settings belong to the single object: after all the changes above g_skin must still have its
    // default folder.
    QCOMPARE(g_skin.GetImagePath(), QCoreApplication::applicationDirPath() + "/Resources/Skin/");
}

void tst_CSkin::imageFolderBeforeApplication()
{
    // This path can be asked of Qt only now that the application object exists. The early
    // constants had to find the same folder without it, down to the closing slash.
    const QString expected = QCoreApplication::applicationDirPath() + "/Resources/Skin/";
    QCOMPARE(EarlyFolder, expected);
    QCOMPARE(EarlySkinFolder, expected);
}

void tst_CSkin::emailPattern()
{
    CSkin skin;
    // match() searches for a hit anywhere in the text, so for the two bad addresses not even a
    // part of them may fit the pattern.
    const QRegularExpression pattern(skin.GetCheckEmailFormat());
    QVERIFY(pattern.isValid());
    QVERIFY(pattern.match("some.one_1@mail-host.example.org").hasMatch());
    QVERIFY(!pattern.match("no-at-sign.example.org").hasMatch());
    QVERIFY(!pattern.match("user@").hasMatch());
}

QTEST_MAIN(tst_CSkin)
#include "tst_CSkin.moc"
