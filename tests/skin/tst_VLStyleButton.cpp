/*
 * Checks picture buttons by colour: every state gets a picture filled with its own colour, and the
 * colour found in the rendered button tells which state it shows. The pictures are written once
 * into a temporary folder and shared by the tests through member paths. Each test makes its own
 * button, sends it hover and mouse events directly, then compares the painted pixel and the signal
 * counts. Covered are a plain style button, a toggling custom button and a large button with a
 * centred picture.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "KitTestHelpers.h"
#include "MainButton.h"
#include "VLCustomButton.h"
#include "VLStyleButton.h"

namespace {

// The four colours must stay different from each other, or one pixel could no longer tell the
// states apart.
const QColor NormalColour(255, 0, 0);
const QColor HoverColour(0, 255, 0);
const QColor PressedColour(0, 0, 255);
const QColor DisabledColour(90, 90, 90);

// The buttons in these tests are not shown and no real pointer moves over them, so hover has to be
// sent by hand. sendEvent delivers at once and does not take ownership, which lets the event live
// on the stack.
void Enter(QWidget* widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

void Leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class tst_VLStyleButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void styleButtonSequences_data();
    void styleButtonSequences();
    void disabledPicture();
    void plainButtonClicksOnLeftReleaseOnly();
    void refreshSkipsDisabled();
    void customButtonToggles();
    void mainButtonPlacesPictureCentred();

private:
    // The folder is deleted with this member, so the picture files last as long as the test
    // object.
    QTemporaryDir m_dir;
    QString m_normal, m_hover, m_pressed, m_disabled;
};

void tst_VLStyleButton::initTestCase()
{
    // Runs once before the other tests. If this check fails, Qt Test skips them all, since no
    // picture could be written.
    QVERIFY(m_dir.isValid());
    m_normal = WriteSolidPicture(m_dir.path(), "n.png", NormalColour);
    m_hover = WriteSolidPicture(m_dir.path(), "h.png", HoverColour);
    m_pressed = WriteSolidPicture(m_dir.path(), "p.png", PressedColour);
    m_disabled = WriteSolidPicture(m_dir.path(), "d.png", DisabledColour);
}

void tst_VLStyleButton::styleButtonSequences_data()
{
    // Steps: e enter, l leave, p press inside, r release inside, o release
    // outside, R right press and release inside.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<int>("clicks");
    QTest::newRow("fresh") << "" << NormalColour << 0;
    QTest::newRow("hover") << "e" << HoverColour << 0;
    QTest::newRow("held down") << "ep" << PressedColour << 0;
    // The pointer is still inside after the release, so the hover picture follows the click, not
    // the normal one.
    QTest::newRow("click") << "epr" << HoverColour << 1;
    QTest::newRow("click and leave") << "eprl" << NormalColour << 1;
    // No leave event is sent here, so the button keeps its hover picture although the release was
    // outside and gave no click.
    QTest::newRow("released outside") << "epo" << HoverColour << 0;
    QTest::newRow("right button") << "eR" << HoverColour << 0;
    QTest::newRow("two clicks") << "eprpr" << HoverColour << 2;
}

void tst_VLStyleButton::styleButtonSequences()
{
    QFETCH(QString, steps);
    QFETCH(QColor, shown);
    QFETCH(int, clicks);
    VLStyleButton button;
    button.resize(40, 20);
    button.SetImages(m_normal, m_hover, m_pressed, m_disabled);
    // The spies are connected after SetImages, so only signals caused by the steps are counted.
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy pressed(&button, &QPushButton::pressed);
    const QPoint inside(10, 10);
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'e': Enter(&button); break;
        case 'l': Leave(&button); break;
        case 'p': QTest::mousePress(&button, Qt::LeftButton, {}, inside); break;
        case 'r': QTest::mouseRelease(&button, Qt::LeftButton, {}, inside); break;
        // (60, 30) lies outside the 40 by 20 button on both axes.
        case 'o': QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 30)); break;
        case 'R': QTest::mouseClick(&button, Qt::RightButton, {}, inside); break;
        }
    }
    QCOMPARE(CentreColour(&button), shown);
    QCOMPARE(clicked.count(), clicks);
    // The button is not checkable, so clicked must carry false each time, also on the second click
    // of "eprpr".
    for (const QList<QVariant>& args : clicked)
        QCOMPARE(args.value(0).toBool(), false);
    // No sequence emits pressed, not even one with a left press, so code using this button has to
    // listen to clicked.
    QCOMPARE(pressed.count(), 0);
}

void tst_VLStyleButton::disabledPicture()
{
    VLStyleButton withPicture;
    withPicture.resize(40, 20);
    withPicture.SetImages(m_normal, m_hover, m_pressed, m_disabled);
    Enter(&withPicture);
    // Disabling comes after the enter event, which shows that the disabled picture wins over the
    // hover state.
    withPicture.setEnabled(false);
    QCOMPARE(CentreColour(&withPicture), DisabledColour);
    QSignalSpy clicked(&withPicture, &QPushButton::clicked);
    QTest::mouseClick(&withPicture, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 0);

    // Without a disabled picture the picture of the state stays.
    VLStyleButton without;
    without.resize(40, 20);
    // The fourth picture is left out here, so there is none to switch to when the button is
    // disabled.
    without.SetImages(m_normal, m_hover, m_pressed);
    Enter(&without);
    without.setEnabled(false);
    QCOMPARE(CentreColour(&without), HoverColour);
    // SetImages goes back to the normal picture even under the mouse.
    without.setEnabled(true);
    without.SetImages(m_normal, m_hover, m_pressed);
    QCOMPARE(CentreColour(&without), NormalColour);
}

// Covers the button without pictures, where a left release inside is enough for a click.
void tst_VLStyleButton::plainButtonClicksOnLeftReleaseOnly()
{
    VLStyleButton button;
    button.setText("Plain");
    button.resize(60, 24);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // No press came before this release, and it still counts as one click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // x 100 is beyond the 60 pixel width, so this release adds no click. The right click before it
    // adds none either, and the count stays at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(100, 5));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button.isDown());
}

void tst_VLStyleButton::refreshSkipsDisabled()
{
    VLStyleButton button;
    QSignalSpy updates(&button, &VLStyleButton::signalUpdate);
    // The first Refresh emits signalUpdate while the button is enabled; the second comes after
    // disabling and adds nothing, so the total is 1.
    button.Refresh();
    button.setEnabled(false);
    button.Refresh();
    QCOMPARE(updates.count(), 1);

    // The custom button keeps the same rule: disabled from the start, its Refresh emits nothing.
    VLCustomButton custom;
    QSignalSpy customUpdates(&custom, &VLCustomButton::signalUpdate);
    custom.setEnabled(false);
    custom.Refresh();
    QCOMPARE(customUpdates.count(), 0);
}

void tst_VLStyleButton::customButtonToggles()
{
    VLCustomButton button;
    button.resize(40, 20);
    button.SetImages(m_normal, m_hover, m_pressed);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy entered(&button, &VLCustomButton::mouseEnter);
    Enter(&button);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(CentreColour(&button), NormalColour);   // no hover picture
    // Each click swaps the pressed and the normal picture, so after three clicks the button rests
    // on pressed.
    const QList<QColor> expected{PressedColour, NormalColour, PressedColour};
    for (const QColor& colour : expected) {
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(CentreColour(&button), colour);
    }
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // x 90 is outside the 40 pixel width. An abandoned press must neither toggle the picture nor
    // emit clicked, so the colour stays pressed and the count stays 3.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(90, 10));
    QCOMPARE(CentreColour(&button), PressedColour);
    QCOMPARE(clicked.count(), 3);

    // Icon images keep their own size at (1, 1), the text beside them.
    VLCustomButton icon;
    icon.resize(100, 30);
    icon.SetIconImages(m_normal, m_hover, m_pressed);
    const QImage painted = Render(&icon);
    QCOMPARE(painted.pixelColor(1, 1), NormalColour);
    // The picture reaches (24, 24) but not (26, 26), which shows that it is not stretched over the
    // 100 by 30 button.
    QCOMPARE(painted.pixelColor(24, 24), NormalColour);
    QVERIFY(painted.pixelColor(26, 26) != NormalColour);
}

void tst_VLStyleButton::mainButtonPlacesPictureCentred()
{
    QPixmap picture(120, 50);
    picture.fill(PressedColour);
    MainButton button;
    button.resize(300, 260);
    // Both pictures are the same, so the result does not depend on which of them is painted.
    button.SetPixmaps(picture, picture);
    button.SetPixmapTop(20);
    button.setDescription("Restore all data");
    // The description can also be read as a Qt property, so code that only has a QObject pointer
    // can get it by name.
    QCOMPARE(button.property("description").toString(), QStringLiteral("Restore all data"));
    const QImage painted = Render(&button);
    // The left edge is (300 - 120) / 2 = 90 and the last column 90 + 120 - 1 = 209. From top 20
    // the last row is 20 + 50 - 1 = 69. The checks below probe one pixel left, right and above.
    QCOMPARE(painted.pixelColor(90, 20), PressedColour);
    QCOMPARE(painted.pixelColor(209, 69), PressedColour);
    QVERIFY(painted.pixelColor(89, 40) != PressedColour);
    QVERIFY(painted.pixelColor(210, 40) != PressedColour);
    QVERIFY(painted.pixelColor(150, 19) != PressedColour);
}

QTEST_MAIN(tst_VLStyleButton)
#include "tst_VLStyleButton.moc"
