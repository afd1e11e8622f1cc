/*
 * Checks the skin's pictures from three sides: the painter's table, the names the kit's widgets
 * use, and the picture names quoted in the module's sources. The first two load files from
 * g_skin's image folder, so the pictures must have been painted before the test runs. The third
 * compares names with the table without opening a picture, but it reads the source tree under
 * SALVO_SOURCE_DIR at run time.
 */
#include <QtTest>

#include <algorithm>
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

#include "../../tools/skin-painter/SkinPictureTable.h"
#include "CSkin.h"

class tst_CSkin_pictures : public QObject
{
    Q_OBJECT
private slots:
    void everyPaintedPictureLoads();
    void kitPicturesExist_data();
    void kitPicturesExist();
    void everyPictureTheModuleNamesIsPainted();
};

void tst_CSkin_pictures::everyPaintedPictureLoads()
{
    const QString folder = g_skin.GetImagePath();
    for (const SkinPicture& picture : SkinPictureTable) {
        const QString name = QString::fromUtf8(picture.name);
        QImageReader reader(folder + name);
        // Decoding the picture, and not just finding the file, also catches damaged files; the
        // size is then held against the table.
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(name + ": " + reader.errorString()));
        QCOMPARE(image.size(), QSize(picture.width, picture.height));
        // A GIF passes with more than one frame or with a reader that reports animation. The
        // second question goes to a new reader, since this one has already read a frame.
        if (name.endsWith(".gif"))
            QVERIFY2(reader.imageCount() > 1 || QImageReader(folder + name).supportsAnimation(), qPrintable(name));
    }
}

void tst_CSkin_pictures::kitPicturesExist_data()
{
    // Joined exactly as the kit's widgets join them to the skin folder.
    QTest::addColumn<QString>("name");
    // Some names begin with a slash although the folder ends with one. The doubled slash, as in
    // "Skin//ok_105_21_1.png", still leads to the same file, so the names are kept as they are.
    const char* names[] = {
        "Application/lumen_tool_bar.png", "Application/PopClose_Normal.png", "Application/PopClose_Hover.png",
        "/Application/Button_Normal.png", "/Application/Button_Hover.png",
        "/ok_105_21_1.png", "/ok_105_21_2.png", "/ok_105_21_3.png",
        "Application/checkbox_Unchecked.png", "Application/checkbox_PartiallyChecked.png",
        "Application/checkbox_Checked.png", "Application/checkbox_Unchecked_disabled.png",
        "Application/ComBox_DropDown.png", "/ComboBox/DropDownSelect.png",
        "Application/back.png", "Application/button_next_default.png", "Application/button_next_hover.png",
        "Application/button_next_disable.png"};
    for (const char* name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_CSkin_pictures::kitPicturesExist()
{
    QFETCH(QString, name);
    QVERIFY2(!QImage(g_skin.GetImagePath() + name).isNull(), qPrintable(name));
}

// A picture name in the module's sources that the painter does not paint
// shows as nothing at run time; names may be tails joined to a folder.
void tst_CSkin_pictures::everyPictureTheModuleNamesIsPainted()
{
    QStringList painted;
    // The slash in front lets a name in the top folder match too: "/ok_105_21_1.png" can only be
    // found if the table's entry gets one.
    for (const SkinPicture& picture : SkinPictureTable)
        painted << QStringLiteral("/") + QString::fromUtf8(picture.name);

    // Captures what stands between two quotes if it ends in a picture extension. Capitals in the
    // extension are accepted here, but the comparison with the table further down is
    // case-sensitive.
    const QRegularExpression literal(QStringLiteral("\"([^\"]*\\.(?:png|gif|jpg))\""),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList unpainted;
    int names = 0;
    for (const char* folder : {"skin", "shell", "pages", "scan", "viewers", "version"}) {
        QDirIterator it(QStringLiteral(SALVO_SOURCE_DIR "/") + folder, {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = literal.globalMatch(text); match.hasNext();) {
                QString name = match.next().captured(1);
                if (name.startsWith(QLatin1String(":/")))
                    continue;  // Qt resources are not skin pictures
                // Drops everything up to and including the skin folder, so
                // "x/Resources/Skin/ok.png" becomes "/ok.png". Names without that folder stay as
                // they are.
                name.remove(QRegularExpression(QStringLiteral("^.*/Resources/Skin")));
                // A name with a folder starts at a folder; a bare one may be the
                // tail of a name built at run time ("/scanresult/" + kind + "Checked.png").
                if (name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('/')))
                    name.prepend(QLatin1Char('/'));
                // Counted after Qt resources are left out, so the total covers only names that are
                // really compared.
                ++names;
                // Comparing ends lets a tail such as "Checked.png" match any painted picture that
                // ends so, while "/Application/back.png" must match from a folder boundary on.
                const bool found = std::any_of(painted.cbegin(), painted.cend(),
                                               [&](const QString& p) { return p.endsWith(name); });
                // Misses are collected with their source file, so that one run reports them all
                // instead of stopping at the first.
                if (!found)
                    unpainted << QFileInfo(file).fileName() + QStringLiteral(": ") + name;
            }
        }
    }
    // Without this check a wrong source path would find nothing to compare and the test would
    // pass.
    QVERIFY2(names > 0, "no picture names found in the sources");
    QVERIFY2(unpainted.isEmpty(), qPrintable(unpainted.join(QStringLiteral("\n"))));
}

QTEST_MAIN(tst_CSkin_pictures)
#include "tst_CSkin_pictures.moc"
