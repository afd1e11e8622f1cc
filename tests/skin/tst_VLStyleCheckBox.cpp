/*
 * Checks composite check boxes, whose picture is drawn by an inner widget, and a check box styled
 * through a sheet. Mouse and hover events go to the inner widget, while state and signals are read
 * from the outer box. A log of signal names, kept in order, shows what a click emits compared with
 * a state set by code. States are 0 for unchecked, 1 for partial and 2 for checked, and the
 * pictures are told apart by rendering and comparing pixels.
 */
#include <QLabel>
#include <QtTest>
#include <QTemporaryDir>

#include "CSkin.h"
#include "KitTestHelpers.h"
#include "VLCheckBox.h"
#include "VLStyleCheckBox.h"
#include "VLStyleCheckBoxJQ.h"
#include "VLStyleCheckBoxSubImageWidget.h"

namespace {

// Records every signal of a composite box in order.
QStringList* Record(VLStyleCheckBox* box, QStringList* log)
{
    // The lambdas keep the raw log pointer, so the list must stay alive for as long as the box can
    // emit.
    QObject::connect(box, &VLStyleCheckBox::stateChanged, box, [log](int s) { *log << QString("state %1").arg(s); });
    // clicked has two overloads, with and without the checked value. QOverload picks one for each
    // connection, and both are logged so that their order can be compared.
    QObject::connect(box, QOverload<>::of(&VLStyleCheckBox::clicked), box, [log] { *log << "clicked"; });
    QObject::connect(box, QOverload<bool>::of(&VLStyleCheckBox::clicked), box,
                     [log](bool c) { *log << QString("clicked(%1)").arg(c ? "true" : "false"); });
    QObject::connect(box, &VLStyleCheckBox::clickedId, box,
                     [log](bool c, int id) { *log << QString("clickedId(%1,%2)").arg(c ? "true" : "false").arg(id); });
    return log;
}

VLStyleCheckBoxSubImageWidget* PictureBox(QWidget* box)
{
    // The lookup goes by object name and gives null if the inner widget is renamed, which the
    // callers do not check.
    return box->findChild<VLStyleCheckBoxSubImageWidget*>("widgetCheckBoxButton");
}

void Hover(QWidget* widget, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class tst_VLStyleCheckBox : public QObject
{
    Q_OBJECT
private slots:
    void clickSequences_data();
    void clickSequences();
    void pressLeaveReleaseOutsideChangesNothing();
    void setStateEmitsNoClick();
    void pictures();
    void jqTakesStandardPicturesAndFlags();
    void indicatorStyleSheet();
    void textAndIcon();
};

void tst_VLStyleCheckBox::clickSequences_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("useId");
    QTest::addColumn<int>("end");
    QTest::addColumn<QStringList>("expected");
    // The state signal comes before the click signals, so a slot on clicked already reads the new
    // state.
    QTest::newRow("unchecked") << 0 << false << 2 << QStringList{"state 2", "clicked", "clicked(true)"};
    // A click on a partial box checks it, just as on an unchecked one. No click leads to state 1;
    // that comes only from code.
    QTest::newRow("partial") << 1 << false << 2 << QStringList{"state 2", "clicked", "clicked(true)"};
    QTest::newRow("checked") << 2 << false << 0 << QStringList{"state 0", "clicked", "clicked(false)"};
    // With an id set, clickedId takes the place of clicked(bool), while the plain clicked is still
    // emitted.
    QTest::newRow("with id") << 2 << true << 0 << QStringList{"state 0", "clicked", "clickedId(false,7)"};
    QTest::newRow("with id, partial") << 1 << true << 2 << QStringList{"state 2", "clicked", "clickedId(true,7)"};
}

void tst_VLStyleCheckBox::clickSequences()
{
    QFETCH(int, start);
    QFETCH(bool, useId);
    QFETCH(int, end);
    QFETCH(QStringList, expected);
    VLStyleCheckBox box;
    // The start state and the id are set before Record connects, so their signals do not enter the
    // log.
    box.SetCheckState(start);
    if (useId)
        box.SetId(7, true);
    QStringList log;
    Record(&box, &log);
    QTest::mouseClick(PictureBox(&box), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(box.GetCheckState(), end);
    QCOMPARE(log, expected);

    // The right button does nothing.
    log.clear();
    QTest::mouseClick(PictureBox(&box), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(box.GetCheckState(), end);
    QVERIFY(log.isEmpty());
}

void tst_VLStyleCheckBox::pressLeaveReleaseOutsideChangesNothing()
{
    VLStyleCheckBox box;
    QStringList log;
    Record(&box, &log);
    VLStyleCheckBoxSubImageWidget* picture = PictureBox(&box);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(5, 5));
    // The pointer leaves while the button is held, then releases outside: state 0 stays and no
    // signal is emitted.
    Hover(picture, false);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 5));
    QCOMPARE(box.GetCheckState(), 0);
    QVERIFY(log.isEmpty());
    // A release without a press first is no click either.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(log.isEmpty());
    // The abandoned press and the stray release leave nothing behind; a full click still takes the
    // state from 0 to 2.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(box.GetCheckState(), 2);
}

void tst_VLStyleCheckBox::setStateEmitsNoClick()
{
    VLStyleCheckBox box;
    QStringList log;
    Record(&box, &log);
    box.SetCheckState(1);
    // Setting the same state again emits stateChanged again, so a slot that sets the state in
    // response could call itself without end.
    box.SetCheckState(1);
    // SetChecked maps true to 2 and false to 0. None of these calls logs a clicked entry.
    box.SetChecked(true);
    box.SetChecked(false);
    QCOMPARE(log, (QStringList{"state 1", "state 1", "state 2", "state 0"}));
}

void tst_VLStyleCheckBox::pictures()
{
    QTemporaryDir dir;
    const QColor colours[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::magenta, Qt::blue, Qt::gray};
    QStringList paths;
    for (int i = 0; i < 7; ++i)
        paths << WriteSolidPicture(dir.path(), QString("%1.png").arg(i), colours[i]);
    VLStyleCheckBox box;
    // The order is three pictures by state, the same three for hover, then one for disabled.
    box.SetPixmaps(paths[0], paths[1], paths[2], paths[3], paths[4], paths[5], paths[6]);
    VLStyleCheckBoxSubImageWidget* picture = PictureBox(&box);
    // Renders afresh on each call, so it reflects the state at that moment.
    const auto shown = [&] { return CentreColour(picture); };

    for (int state = 0; state < 3; ++state) {
        box.SetCheckState(state);
        // The previous round left the picture hovered, so it has to be left before the normal
        // picture can be checked.
        Hover(picture, false);
        QCOMPARE(shown(), colours[state]);
        Hover(picture, true);
        // The hover pictures sit three places further on: state 1 uses index 4, magenta.
        QCOMPARE(shown(), colours[state + 3]);
    }
    box.setEnabled(false);
    // State 2 and hover are both still set here, yet the single disabled picture is shown.
    QCOMPARE(shown(), colours[6]);
    box.setEnabled(true);

    Hover(picture, false);
    // With hover turned off, the enter event below leaves the normal picture of state 0 in place.
    picture->SetHoverEnabled(false);
    box.SetCheckState(0);
    Hover(picture, true);
    QCOMPARE(shown(), colours[0]);

    // A state outside 0 to 2 paints nothing.
    box.SetCheckState(5);
    QCOMPARE(shown().alpha(), 0);
}

void tst_VLStyleCheckBox::jqTakesStandardPicturesAndFlags()
{
    VLStyleCheckBoxJQ box;
    QCOMPARE(box.GetItemId(), 0);
    QVERIFY(!box.IsCheckInitialized());
    QVERIFY(box.IsAvailable());
    // 1 << 40 does not fit in 32 bits, so a narrower id anywhere on the way would lose it. The
    // macro makes the constant 64 bits wide before the shift.
    box.SetItemId(Q_INT64_C(1) << 40);
    box.SetCheckInitialized(true);
    box.SetAvailable(false);
    QCOMPARE(box.GetItemId(), Q_INT64_C(1) << 40);
    QVERIFY(box.IsCheckInitialized());
    QVERIFY(!box.IsAvailable());

    const QString folder = g_skin.GetImagePath() + "Application/";
    // Both pictures are brought to ARGB32 so that the comparison below is about pixels and not
    // about file formats.
    const QImage checked = QImage(folder + "checkbox_Checked.png").convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = QImage(folder + "checkbox_Unchecked_disabled.png").convertToFormat(QImage::Format_ARGB32);
    // A missing file loads as a null image; stopping here reports that instead of a confusing
    // picture mismatch.
    QVERIFY(!checked.isNull() && !disabled.isNull());

    box.resize(24, 24);
    box.SetCheckState(2);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Cutting both sides to 24 by 24 leaves out any part of the widget beyond the picture.
    QCOMPARE(Render(PictureBox(&box)).copy(0, 0, 24, 24), checked.copy(0, 0, 24, 24));
    box.setEnabled(false);
    // The state is still 2, but the expected picture is the unchecked disabled one: a disabled box
    // does not show that it was checked.
    QCOMPARE(Render(PictureBox(&box)).copy(0, 0, 24, 24), disabled.copy(0, 0, 24, 24));
}

void tst_VLStyleCheckBox::indicatorStyleSheet()
{
    VLCheckBox box;
    const QString folder = g_skin.GetImagePath() + "Application/";
    const QString sheet = box.styleSheet();
    const QString partial = "QCheckBox::indicator:indeterminate {image: url(\"" + folder
                            + "checkbox_PartiallyChecked.png\");}";
    // The message prints the whole sheet on failure, because a missing rule is hard to find from a
    // plain false.
    QVERIFY2(sheet.contains(partial), qPrintable(sheet));
    // Hover reuses the normal partial picture, so a partial indicator does not change under the
    // mouse.
    QVERIFY(sheet.contains("QCheckBox::indicator:indeterminate:hover {image: url(\"" + folder
                           + "checkbox_PartiallyChecked.png\");}"));
    QVERIFY(sheet.startsWith("QCheckBox::indicator:unchecked {image: url(\"" + folder + "checkbox_Unchecked.png\");}"));

    // The indicator really shows the picture, as a person sees it.
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
    box.resize(40, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage painted = Render(&box);
    const QImage expected(folder + "checkbox_PartiallyChecked.png");
    QColor accent(0x2f, 0x78, 0xfa);
    bool sawAccent = false;
    // One pixel of exactly this colour is enough. The scan goes column by column, stops at the
    // first hit, and is limited to the picture's width plus 4 so that it stays near the indicator.
    for (int x = 0; x < qMin(painted.width(), expected.width() + 4) && !sawAccent; ++x)
        for (int y = 0; y < painted.height() && !sawAccent; ++y)
            sawAccent = painted.pixelColor(x, y) == accent;
    QVERIFY(sawAccent);
}

void tst_VLStyleCheckBox::textAndIcon()
{
    VLStyleCheckBox box;
    // isVisible is false for children of a hidden box, so the box is shown first; otherwise the
    // checks for hidden labels would prove nothing.
    box.show();
    auto* text = box.findChild<QLabel*>("labelText");
    auto* icon = box.findChild<QLabel*>("labelIcon");
    QVERIFY(!text->isVisible() && !icon->isVisible());
    box.SetText("<i>Bob</i>");
    QVERIFY(text->isVisible());
    // Plain text makes the label show the tags as characters instead of turning the name italic.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(text->font().pixelSize(), 13);
    box.SetText("");
    QVERIFY(!text->isVisible());
    box.SetIcon(g_skin.GetImagePath() + "AppIcon/Message.png");
    QVERIFY(icon->isVisible());
    box.SetIcon("");
    QVERIFY(!icon->isVisible());
}

QTEST_MAIN(tst_VLStyleCheckBox)
#include "tst_VLStyleCheckBox.moc"
