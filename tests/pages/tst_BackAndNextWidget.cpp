/*
 * Checks the button bar under a page from the outside, through its public setters, its signals and
 * its real child widgets. Each test builds its own Bar, which shows an 800 by 64 widget and finds
 * the children by object name, so no state passes from one test to the next. Layout work is posted
 * to the event loop, so tests run pending events or wait for exposure before they read positions.
 * Background pictures are checked by one pixel, compared between the rendered button and the
 * picture in the skin's folder.
 */
#include <QtTest>
#include <QLabel>

#include "BackAndNextWidget.h"
#include "CSkin.h"
#include "KitTestHelpers.h"
#include "VLStyleButton.h"

namespace {

// Style sheets are compared as whole strings, so the blanks and the semicolon in which these two
// differ count.
const QString Blue = QStringLiteral("color:rgb(47,120,250)");
const QString Grey = QStringLiteral("color: rgb(152, 166, 186);");

// The pointers belong to the widget and live as long as the Bar. A renamed child leaves its
// pointer null, so the object names below are part of what the tests rely on.
struct Bar
{
    BackAndNextWidget widget;
    VLStyleButton* back;
    VLStyleButton* preview;
    VLStyleButton* direct;
    VLStyleButton* next;
    QLabel* line;

    Bar()
    {
        widget.resize(800, 64);
        back = widget.findChild<VLStyleButton*>("pushButton_back");
        preview = widget.findChild<VLStyleButton*>("btn_Preview_Restore");
        direct = widget.findChild<VLStyleButton*>("btn_DiretlyRestore");
        next = widget.findChild<VLStyleButton*>("pushButton_next");
        line = widget.findChild<QLabel*>("LabelLine");
        widget.show();
    }
};

// The name is relative to the skin's image path. A file that doesn't load gives a null image,
// which has no valid pixel to match.
QImage Picture(const char* name)
{
    return QImage(g_skin.GetImagePath() + QLatin1String(name)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_BackAndNextWidget : public QObject
{
    Q_OBJECT
private slots:
    void freshBar();
    void nextDisabledStyles_data();
    void nextDisabledStyles();
    void restoreButtons();
    void signalsOncePerClick();
    void settersTouchOnlyTheirButtons();
    void shot();
};

void tst_BackAndNextWidget::freshBar()
{
    Bar bar;
    QVERIFY(QTest::qWaitForWindowExposed(&bar.widget));
    QVERIFY(bar.back->isVisible() && bar.next->isVisible());
    QVERIFY(!bar.preview->isVisible() && !bar.direct->isVisible() && !bar.line->isVisible());
    QCOMPARE(bar.back->geometry().size(), QSize(40, 40));
    QCOMPARE(bar.back->x(), 20);
    QCOMPARE(bar.next->size(), QSize(120, 32));
    // QRect::right() is x + width - 1, so a 120-pixel button with a 20-pixel margin starts at 660
    // and ends at 779.
    QCOMPARE(bar.next->geometry().right(), 800 - 20 - 1);
    QCOMPARE(bar.next->text(), QStringLiteral("Next"));
    QCOMPARE(bar.next->styleSheet(), Blue);
    QCOMPARE(bar.next->font().pixelSize(), 14);
    QCOMPARE(bar.next->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(bar.preview->text(), QStringLiteral("Preview & Restore"));
    QCOMPARE(bar.direct->text(), QStringLiteral("Diretly Restore"));
    // Back and Next show their real pictures.
    QCOMPARE(Render(bar.back).pixelColor(12, 20), Picture("Application/back.png").pixelColor(12, 20));
    QCOMPARE(Render(bar.next).pixelColor(2, 16), Picture("Application/button_next_default.png").pixelColor(2, 16));
}

void tst_BackAndNextWidget::nextDisabledStyles_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("picture");
    QTest::newRow("disabled") << true << Grey << "Application/button_next_disable.png";
    QTest::newRow("enabled again") << false << Blue << "Application/button_next_default.png";
}

void tst_BackAndNextWidget::nextDisabledStyles()
{
    QFETCH(bool, disabled);
    QFETCH(QString, style);
    QFETCH(QString, picture);
    Bar bar;
    // Disabling first makes the "enabled again" row a real change back, not a look at a fresh bar;
    // the other row disables twice.
    bar.widget.SetNextDisabled(true);
    bar.widget.SetNextDisabled(disabled);
    QCOMPARE(bar.next->isEnabled(), !disabled);
    QCOMPARE(bar.next->styleSheet(), style);
    QCOMPARE(Render(bar.next).pixelColor(2, 16), Picture(qPrintable(picture)).pixelColor(2, 16));
    QSignalSpy next(&bar.widget, &BackAndNextWidget::signalNext);
    QTest::mouseClick(bar.next, Qt::LeftButton);
    QCOMPARE(next.count(), disabled ? 0 : 1);
}

void tst_BackAndNextWidget::restoreButtons()
{
    Bar bar;
    // Disabled while still hidden: showing the buttons afterwards must not enable them.
    bar.widget.SetRestoreButtonsEnabled(false);
    QVERIFY(!bar.preview->isVisible() && !bar.direct->isVisible());
    QVERIFY(!bar.preview->isEnabled() && !bar.direct->isEnabled());
    QCOMPARE(bar.preview->styleSheet(), Grey);
    QCOMPARE(bar.direct->styleSheet(), Grey);

    bar.widget.ShowPreviewRestore();
    bar.widget.ShowDirectlyRestore();
    QVERIFY(bar.preview->isVisible() && !bar.preview->isEnabled());
    // The layout places newly shown buttons when its posted request is handled, so the sizes and
    // positions below are right only after this.
    QCoreApplication::processEvents();
    QCOMPARE(bar.preview->size(), QSize(144, 32));
    // right() + 1 is the first pixel past the button, then come 10 of spacing: a preview button at
    // x has its neighbour at x + 144 + 10.
    QCOMPARE(bar.direct->x(), bar.preview->geometry().right() + 1 + 10);
    QCOMPARE(bar.next->x(), bar.direct->geometry().right() + 1 + 10);

    bar.widget.SetRestoreButtonsEnabled(true);
    QCOMPARE(bar.preview->styleSheet(), Blue);
    bar.widget.HideDirectlyRestore();
    QVERIFY(!bar.direct->isVisible());
}

void tst_BackAndNextWidget::signalsOncePerClick()
{
    Bar bar;
    bar.widget.ShowPreviewRestore();
    bar.widget.ShowDirectlyRestore();
    QSignalSpy back(&bar.widget, &BackAndNextWidget::signalBack);
    // Next is never clicked here; its spy shows that no other button sends its signal.
    QSignalSpy next(&bar.widget, &BackAndNextWidget::signalNext);
    QSignalSpy preview(&bar.widget, &BackAndNextWidget::signalPrevAndRestore);
    QSignalSpy direct(&bar.widget, &BackAndNextWidget::signalDiretlyRestore);
    QTest::mouseClick(bar.back, Qt::LeftButton);
    QTest::mouseClick(bar.preview, Qt::LeftButton);
    QTest::mouseClick(bar.direct, Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QCOMPARE(next.count(), 0);
    QCOMPARE(preview.count(), 1);
    QCOMPARE(direct.count(), 1);

    bar.widget.SetBackDisabled(true);
    QTest::mouseClick(bar.back, Qt::LeftButton);
    QCOMPARE(back.count(), 1);
}

void tst_BackAndNextWidget::settersTouchOnlyTheirButtons()
{
    Bar bar;
    QCoreApplication::processEvents();
    // Taken after the first layout, so that a difference later can come only from hiding Back.
    const QRect nextPlace = bar.next->geometry();
    bar.widget.HideBack();
    QCoreApplication::processEvents();
    QCOMPARE(bar.next->geometry(), nextPlace);

    bar.widget.SetNextDisabled(true);
    // A new text must leave the disabled state and its grey style alone.
    bar.widget.SetNextText("Done");
    QCOMPARE(bar.next->text(), QStringLiteral("Done"));
    QVERIFY(!bar.next->isEnabled());
    QCOMPARE(bar.next->styleSheet(), Grey);

    bar.widget.HideNext();
    QVERIFY(!bar.next->isVisible());
    bar.widget.ShowBackAndNext();
    QVERIFY(bar.next->isVisible() && bar.back->isVisible());

    bar.widget.SetLineVisible(true);
    QCoreApplication::processEvents();
    QVERIFY(bar.line->isVisible());
    QCOMPARE(bar.line->height(), 1);
    QCOMPARE(bar.line->width(), 800);

    bar.widget.SetNextSize(100, 30);
    bar.widget.SetBackSize(30, 30);
    QCOMPARE(bar.next->minimumSize(), QSize(100, 30));
    QCOMPARE(bar.back->maximumSize(), QSize(30, 30));
}

// Saves two pictures of the bar, one with both restore buttons disabled and one with Back and Next
// alone. Nothing is compared; the sole check is that the window gets exposed.
void tst_BackAndNextWidget::shot()
{
    Bar bar;
    bar.widget.resize(950, 64);
    bar.widget.SetLineVisible(true);
    bar.widget.ShowPreviewRestore();
    bar.widget.ShowDirectlyRestore();
    bar.widget.SetRestoreButtonsEnabled(false);
    QVERIFY(QTest::qWaitForWindowExposed(&bar.widget));
    SaveShot(&bar.widget, "bar-restore-disabled.png");
    bar.widget.HideDirectlyRestore();
    bar.preview->hide();
    bar.widget.SetNextDisabled(false);
    SaveShot(&bar.widget, "bar.png");
}

// Widgets need the QApplication that QTEST_MAIN creates. The moc include below is needed because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_BackAndNextWidget)
#include "tst_BackAndNextWidget.moc"
