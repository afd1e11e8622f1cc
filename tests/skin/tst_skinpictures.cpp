/*
 * Checks the pictures in the skin folder against two lists. One slot walks SkinPictureTable and
 * requires each picture to decode at its listed size; the other runs once for each name that
 * kitPicturesExist_data supplies and requires only that it loads. Both append the name to
 * g_skin.GetImagePath() unchanged.
 */
#include <QtTest>
#include <QImageReader>

#include "../../tools/skin-painter/SkinPictureTable.h"
#include "CSkin.h"

class TestSkinPictures : public QObject
{
    Q_OBJECT
private slots:
    void everyPaintedPictureLoads();
    void kitPicturesExist_data();
    void kitPicturesExist();
};

void TestSkinPictures::everyPaintedPictureLoads()
{
    const QString folder = g_skin.GetImagePath();
    // A failed check leaves the slot, so the first bad picture ends the walk; the data-driven slot
    // below reports each of its names separately.
    for (const SkinPicture& picture : SkinPictureTable) {
        const QString name = QString::fromUtf8(picture.name);
        QImageReader reader(folder + name);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(name + ": " + reader.errorString()));
        QCOMPARE(image.size(), QSize(picture.width, picture.height));
        // Passes if the reader counts several frames or the format supports animation. A fresh
        // reader answers the second question because the first has already read an image.
        if (name.endsWith(".gif"))
            QVERIFY2(reader.imageCount() > 1 || QImageReader(folder + name).supportsAnimation(), qPrintable(name));
    }
}

void TestSkinPictures::kitPicturesExist_data()
{
    // Joined exactly as the kit's widgets join them to the skin folder.
    QTest::addColumn<QString>("name");
    const char* names[] = {
        "Application/lumen_tool_bar.png", "Application/PopClose_Normal.png", "Application/PopClose_Hover.png",
        "/Application/Button_Normal.png", "/Application/Button_Hover.png",
        "/ok_105_21_1.png", "/ok_105_21_2.png", "/ok_105_21_3.png",
        "Application/checkbox_Unchecked.png", "Application/checkbox_PartiallyChecked.png",
        "Application/checkbox_Checked.png", "Application/checkbox_Unchecked_disabled.png",
        "Application/ComBox_DropDown.png", "/ComboBox/DropDownSelect.png",
        "Application/back.png", "Application/button_next_default.png", "Application/button_next_hover.png",
        "Application/button_next_disable.png"};
    // The name doubles as the row's tag, so the test log shows which picture a row is about.
    for (const char* name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSkinPictures::kitPicturesExist()
{
    QFETCH(QString, name);
    QVERIFY2(!QImage(g_skin.GetImagePath() + name).isNull(), qPrintable(name));
}

QTEST_MAIN(TestSkinPictures)
#include "tst_skinpictures.moc"
