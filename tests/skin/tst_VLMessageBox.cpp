/*
 * Drives a modal message box through its ways of closing and checks which buttons a flag value
 * shows, what result each button leaves, and how title, message and button texts are set. Tests
 * that run exec either queue a zero timer that clicks inside the modal loop, or place answers in
 * ModalSeam beforehand. ModalSeam keeps its answers and shown texts in state that outlives a
 * single test, so cleanup empties both. The pressed flag is read from GetResult, because exec
 * returns 0 whichever button was used.
 */
#include <QtTest>
#include <QLabel>

#include "KitTestHelpers.h"
#include "ModalSeam.h"
#include "VLMessageBox.h"
#include "VLStyleButton.h"
#include "VLStyleWidgetTitle.h"

namespace {

// Needs a shown box: isVisible is false for a child of a hidden window, so a box that was never
// shown yields an empty list.
QList<VLStyleButton*> VisibleButtonsLeftToRight(VLMessageBox& box)
{
    QList<VLStyleButton*> buttons;
    for (VLStyleButton* button : box.findChildren<VLStyleButton*>()) {
        // The search also reaches the button inside the title strip. Testing the direct parent
        // leaves it out, so only answer buttons remain.
        if (button->isVisible() && !qobject_cast<VLStyleWidgetTitle*>(button->parentWidget()))
            buttons.append(button);
    }
    // findChildren follows the object tree, not the screen. Sorting by x gives the order a user
    // sees; x is relative to the parent, so this holds for buttons that share one.
    std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return buttons;
}

QStringList Texts(const QList<VLStyleButton*>& buttons)
{
    QStringList texts;
    for (VLStyleButton* button : buttons)
        texts << button->text();
    return texts;
}

// Works on a hidden box too. The strip and at least one label in it must exist, since neither the
// pointer nor the list is checked before use.
QString ShownTitle(VLMessageBox& box)
{
    QLabel* title = box.findChild<VLStyleWidgetTitle*>()->findChildren<QLabel*>().first();
    return title->text();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself but fills
// the rows for the slot of the same name.
class tst_VLMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void buttonsByFlags_data();
    void buttonsByFlags();
    void pressedButtonIsTheResult();
    void escapeAndCloseGiveZero_data();
    void escapeAndCloseGiveZero();
    void queuedAnswers();
    void titleTextsAndPlainText();
    void relabelling();
    void shot();
};

// Qt Test calls this after each test function and each data row, also after a failed one, so an
// unused answer cannot close a box in the next test.
void tst_VLMessageBox::cleanup()
{
    ModalSeam::clearAnswers();
    ModalSeam::clearShown();
}

// The flags add up: 1 is Yes, 2 is NO, 4 is OK and 8 is Cancel, so 12 shows OK and Cancel. The
// expected lists are in screen order, which puts OK before NO although its flag is higher.
void tst_VLMessageBox::buttonsByFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("notice") << 4 << QStringList{"OK"};
    QTest::newRow("yes/no") << 3 << QStringList{"Yes", "NO"};
    QTest::newRow("ok/cancel") << 12 << QStringList{"OK", "Cancel"};
    QTest::newRow("all four") << 15 << QStringList{"Yes", "OK", "NO", "Cancel"};
    // 16 | 32 | 8 is 56; only the 8 names a button, so Cancel stands alone.
    QTest::newRow("high bits ignored") << (16 | 32 | 8) << QStringList{"Cancel"};
}

void tst_VLMessageBox::buttonsByFlags()
{
    QFETCH(int, flags);
    QFETCH(QStringList, buttons);
    VLMessageBox box("Text", "Title", flags, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(Texts(VisibleButtonsLeftToRight(box)), buttons);
    // Showing the box leaves the result at 0 until a button is pressed.
    QCOMPARE(box.GetResult(), 0);
}

void tst_VLMessageBox::pressedButtonIsTheResult()
{
    const struct { int flags; const char* text; int result; } rows[] = {
        {15, "Yes", 1}, {15, "NO", 2}, {15, "OK", 4}, {15, "Cancel", 8}, {12, "OK", 4}, {3, "NO", 2}};
    for (const auto& row : rows) {
        VLMessageBox box("Question?", "", row.flags, nullptr);
        int execResult = -1;
        // The timer has to be set before exec, which blocks. It fires inside the modal loop, when
        // the buttons are visible. Capturing by reference works because exec returns before box
        // and row go out of scope.
        QTimer::singleShot(0, &box, [&] {
            for (VLStyleButton* button : VisibleButtonsLeftToRight(box)) {
                // If no button carries this text nothing is clicked, and exec keeps waiting
                // instead of failing at once.
                if (button->text() == QLatin1String(row.text))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        execResult = box.exec();
        QCOMPARE(box.GetResult(), row.result);
        // With flags 15 and "NO", GetResult gives 2 while exec still gives 0, so a caller that
        // tests the return value of exec cannot see the answer.
        QCOMPARE(execResult, 0);
        QVERIFY(!box.isVisible());
    }
}

void tst_VLMessageBox::escapeAndCloseGiveZero_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("useEscape");
    QTest::newRow("escape, no buttons") << 0 << true;
    QTest::newRow("escape, OK/Cancel") << 12 << true;
    QTest::newRow("strip close, no buttons") << 0 << false;
    QTest::newRow("strip close, all") << 15 << false;
}

void tst_VLMessageBox::escapeAndCloseGiveZero()
{
    QFETCH(int, flags);
    QFETCH(bool, useEscape);
    VLMessageBox box("Leave?", "", flags, nullptr);
    QTimer::singleShot(0, &box, [&] {
        if (useEscape) {
            QTest::keyClick(&box, Qt::Key_Escape);
            return;
        }
        auto* strip = box.findChild<VLStyleWidgetTitle*>();
        // The strip's first button closes the box, with or without answer buttons below it.
        QTest::mouseClick(strip->findChild<VLStyleButton*>(), Qt::LeftButton);
    });
    QCOMPARE(box.exec(), 0);
    // Escape and the strip both leave 0, so a caller cannot tell them apart, only that no answer
    // button was pressed.
    QCOMPARE(box.GetResult(), 0);
    QVERIFY(!box.isVisible());
}

void tst_VLMessageBox::queuedAnswers()
{
    // Answers are used first in, first out: 4 goes to the first box, 8 to the second, and Accepted
    // to the plain dialog.
    ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
    ModalSeam::queueAnswer(VLMessageBox::Button_Cancel);
    ModalSeam::queueAnswer(QDialog::Accepted);
    QCOMPARE(ModalSeam::pendingAnswers(), 3);

    VLMessageBox first("First?", "", 12, nullptr);
    // The box's own exec takes a queued answer, so no timer or click is needed here.
    QCOMPARE(first.exec(), 0);
    QCOMPARE(first.GetResult(), 4);
    QVERIFY(!first.isVisible());

    VLMessageBox second("Second?", "", 12, nullptr);
    QCOMPARE(ModalSeam::exec(&second), 0);
    QCOMPARE(second.GetResult(), 8);

    QDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // For a plain QDialog the queued answer becomes the return value itself, and accepted is
    // emitted once as in a real run.
    QCOMPARE(ModalSeam::exec(&dialog), int(QDialog::Accepted));
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(ModalSeam::pendingAnswers(), 0);

    // The plain dialog adds no entry. The extra parentheses keep the macro from splitting the
    // braced list at its comma.
    QCOMPARE(ModalSeam::shownTexts(), (QStringList{"First?", "Second?"}));
    QCOMPARE(ModalSeam::lastShown(), QStringLiteral("Second?"));
    ModalSeam::clearShown();
    QVERIFY(ModalSeam::shownTexts().isEmpty());
}

void tst_VLMessageBox::titleTextsAndPlainText()
{
    VLMessageBox untitled("a", "", 4, nullptr);
    QCOMPARE(ShownTitle(untitled), QStringLiteral("Velmora Tessel Pro"));
    VLMessageBox titled("a", "Other", 4, nullptr);
    QCOMPARE(ShownTitle(titled), QStringLiteral("Other"));

    // Outside text (a device name) never becomes markup.
    VLMessageBox box("You have connected <b>Bob's</b> phone.", "", 4, nullptr);
    QLabel* label = box.findChild<QLabel*>("label");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("You have connected <b>Bob's</b> phone."));
    QCOMPARE(label->font().pixelSize(), 14);
    QVERIFY(label->wordWrap());

    box.SetMessageText("Replaced");
    QCOMPARE(label->text(), QStringLiteral("Replaced"));
}

void tst_VLMessageBox::relabelling()
{
    VLMessageBox box("Stop?", "", 15, nullptr);
    box.show();
    // The texts go in flag order, Yes, NO, OK, Cancel, while the screen order is Yes, OK, NO,
    // Cancel. That is why "Fine", given third, is expected second.
    box.SetButtonTexts("Continue", "Stop", "Fine", "Never");
    QCOMPARE(Texts(VisibleButtonsLeftToRight(box)), (QStringList{"Continue", "Fine", "Stop", "Never"}));
    box.SetButtonText(4, "Okay");
    // 16 and 0 match no button, so these calls change no text.
    box.SetButtonText(16, "Lost");
    box.SetButtonText(0, "Lost");
    QCOMPARE(Texts(VisibleButtonsLeftToRight(box)), (QStringList{"Continue", "Okay", "Stop", "Never"}));

    box.SetOkImageButton();
    QCOMPARE(box.findChild<VLStyleButton*>("pushButton_ok")->size(), QSize(105, 21));
}

void tst_VLMessageBox::shot()
{
    VLMessageBox box("Due to the limitation of iTunes, the encrypted backup cannot be restored. "
                     "Please choose another backup.", "", 12, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(427, 197));
    SaveShot(&box, "messagebox.png");
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp;
// without it the program does not link.
QTEST_MAIN(tst_VLMessageBox)
#include "tst_VLMessageBox.moc"
