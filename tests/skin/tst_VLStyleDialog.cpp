#include <QtTest>
#include <QLabel>
#include <QScreen>

#include "KitTestHelpers.h"
#include "VLMessageBox.h"
#include "VLStyleButton.h"
#include "VLStyleDialog.h"
#include "VLStyleWidget.h"
#include "VLStyleWidgetTitle.h"
#include "WindowCompositing.h"

class tst_VLStyleDialog : public QObject
{
    Q_OBJECT
private slots:
    void init() { WindowCompositing::Override(true); }
    void cleanup() { WindowCompositing::ClearOverride(); }
    void shadowBodyAndRings();
    void dialogFlags();
    void withoutCompositingABorderInsteadOfTheShadow();
    void contentFitsTheFrame_data();
    void contentFitsTheFrame();
    void dragStaysInsideTheLimits();
    void strip();
};

void tst_VLStyleDialog::shadowBodyAndRings()
{
    VLStyleDialog dialog;
    dialog.resize(427, 197);
    const QImage image = Render(&dialog);
    QCOMPARE(image.pixelColor(6, 6), QColor(Qt::white));
    QCOMPARE(image.pixelColor(420, 190), QColor(Qt::white));
    QCOMPARE(image.pixelColor(213, 98), QColor(Qt::white));
    // Rings outward with falling alpha; the outermost at (1, 1), 425 x 195.
    // Ring 0 is drawn over the body's edge, so only its colour shows there.
    QVERIFY(image.pixelColor(5, 98) != QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 98).alpha(), 255);
    // Index 0 belongs to the ring over the opaque body, where the alpha is 255, so the loop starts
    // at 1. At i = 4 it samples x = 1 on the left and y = 195 at the bottom, both on the outermost
    // ring.
    const int alphas[] = {111, 61, 41, 25, 11};
    for (int i = 1; i < 5; ++i) {
        QCOMPARE(image.pixelColor(5 - i, 98).alpha(), alphas[i]);
        QCOMPARE(image.pixelColor(213, 191 + i).alpha(), alphas[i]);
    }
    QCOMPARE(image.pixelColor(425, 98).alpha(), 11);
    QCOMPARE(image.pixelColor(213, 1).alpha(), 11);
    // The outermost ring spans x 1 to 425 and y 1 to 195, which leaves a border one pixel wide
    // that must stay fully transparent.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(426, 196).alpha(), 0);
}

void tst_VLStyleDialog::dialogFlags()
{
    VLStyleDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
}

// The margin of a translucent window shows black where nothing composites.
void tst_VLStyleDialog::withoutCompositingABorderInsteadOfTheShadow()
{
    WindowCompositing::Override(false);
    VLStyleDialog dialog;
    QVERIFY(!dialog.testAttribute(Qt::WA_TranslucentBackground));
    dialog.resize(427, 197);
    const QImage image = Render(&dialog);
    // The innermost ring's colour over white, as the shadowed body's edge.
    const QColor border(150, 173, 196);
    for (const QPoint& edge : {QPoint(0, 0), QPoint(0, 98), QPoint(426, 98), QPoint(213, 0), QPoint(213, 196),
                               QPoint(426, 196)}) {
        const QColor colour = image.pixelColor(edge);
        QVERIFY2(colour.alpha() == 255 && qAbs(colour.red() - border.red()) <= 1
                     && qAbs(colour.green() - border.green()) <= 1 && qAbs(colour.blue() - border.blue()) <= 1,
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(edge.x()).arg(edge.y()).arg(colour.name(QColor::HexArgb))));
    }
    for (const QPoint& inside : {QPoint(1, 1), QPoint(1, 98), QPoint(425, 195), QPoint(213, 98)})
        QCOMPARE(image.pixelColor(inside), QColor(Qt::white));
}

void tst_VLStyleDialog::contentFitsTheFrame_data()
{
    QTest::addColumn<bool>("composited");
    QTest::addColumn<int>("margin");
    QTest::newRow("composited: shadow margin") << true << 5;
    QTest::newRow("not composited: border only") << false << 1;
}

void tst_VLStyleDialog::contentFitsTheFrame()
{
    QFETCH(bool, composited);
    QFETCH(int, margin);
    WindowCompositing::Override(composited);
    VLMessageBox box(QStringLiteral("Please select a backup."), QString(), VLMessageBox::Button_Ok);
    QCOMPARE(box.testAttribute(Qt::WA_TranslucentBackground), composited);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* title = box.findChild<VLStyleWidgetTitle*>();
    QCOMPARE(title->geometry().topLeft(), QPoint(margin, margin));
    QCOMPARE(title->width(), box.width() - 2 * margin);
    QWidget* body = box.findChild<QWidget*>(QStringLiteral("widget_2"));
    QCOMPARE(body->geometry().bottom(), box.height() - 1 - margin);
    const QImage image = Render(&box);
    QCOMPARE(image.pixelColor(0, box.height() / 2).alpha(), composited ? 0 : 255);
    SaveShot(&box, composited ? QStringLiteral("box-shadowed.png") : QStringLiteral("box-bordered.png"));

    // The title strip drags the box by where it sits in it.
    const QPoint start = box.pos();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(40, 10));
    const QPoint global = title->mapToGlobal(QPoint(40, 10)) + QPoint(30, 20);
    QMouseEvent move(QEvent::MouseMove, title->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, {}, title->mapFromGlobal(global));
    QCOMPARE(box.pos(), start + QPoint(30, 20));
}

void tst_VLStyleDialog::dragStaysInsideTheLimits()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget target;
    target.setGeometry(100, 100, 300, 200);
    // Declared after its parent, so it is destroyed first and detaches itself; in the other order
    // the target would try to delete an object on the stack.
    VLStyleWidget strip(&target);
    strip.setGeometry(5, 5, 290, 30);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    const QPoint start = target.pos();

    // Takes the wanted top-left corner of the target and derives the cursor position from it:
    // (150, 160) becomes (165, 175). sendEvent delivers at once, so the position can be compared
    // right after the call.
    const auto dragTo = [&](QPoint globalTopLeft) {
        // Pressed at (10, 10) of the strip; the strip sits at (5, 5) in the target.
        const QPoint global = globalTopLeft + QPoint(5, 5) + QPoint(10, 10);
        QMouseEvent move(QEvent::MouseMove, strip.mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&strip, &move);
    };

    // Not movable: nothing moves.
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(10, 10));
    dragTo(QPoint(200, 200));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(target.pos(), start);

    strip.SetMoveTarget(&target, 5, 5, true);
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(10, 10));
    // Tries each limit from both sides: x = -799 moves and -800 does not, y = 23 moves and 22 does
    // not, and one pixel past the right or bottom limit is refused. A refused step leaves both
    // coordinates alone instead of clamping them, so {-800, 50} keeps y at 23. The last step shows
    // that the drag goes on after refusals.
    const struct { QPoint to; bool applied; } steps[] = {
        {{-799, 23}, true}, {{-800, 50}, false}, {{available.width() - 200, available.height() - 100}, true},
        {{available.width() - 199, 60}, false}, {{300, 22}, false}, {{300, available.height() - 99}, false},
        {{150, 160}, true}};
    QPoint last = start;
    for (const auto& step : steps) {
        dragTo(step.to);
        if (step.applied)
            last = step.to;
        QCOMPARE(target.pos(), last);
    }
    // Releasing outside the strip still ends the drag.
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(-50, -50));
    // This move still reports the left button as held, so only the strip's own record of the
    // release can keep the target in place.
    dragTo(QPoint(400, 300));
    QCOMPARE(target.pos(), QPoint(150, 160));
}

void tst_VLStyleDialog::strip()
{
    QWidget target;
    target.resize(427, 45);
    VLStyleWidgetTitle title(&target);
    title.setGeometry(5, 5, 417, 35);
    title.SetMoveTarget(&target, 5, 5, true);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    QLabel* label = title.findChildren<QLabel*>().first();
    QCOMPARE(label->text(), QStringLiteral("Velmora Tessel Pro"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->font().pixelSize(), 14);
    SaveShot(&title, "title-strip.png");
    title.SetTitle(QString());
    QVERIFY(label->text().isEmpty());

    auto* close = title.findChild<VLStyleButton*>();
    QCOMPARE(close->size(), QSize(28, 28));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!target.isVisible());

    // Without a target the close button does nothing.
    VLStyleWidgetTitle lonely;
    // There is nothing to compare here: the test passes if the click returns.
    QTest::mouseClick(lonely.findChild<VLStyleButton*>(), Qt::LeftButton);
}

QTEST_MAIN(tst_VLStyleDialog)
#include "tst_VLStyleDialog.moc"
