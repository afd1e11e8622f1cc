/*
 * Drives the password dialog through its child widgets and checks the result number and the
 * password it gives back. Result 1 means continue and 2 means cancel, and a cancelled dialog must
 * also give back an empty password. The dialog is ended in two ways: RunAsUser plays clicks and
 * keys inside the real modal loop, while an answer queued in ModalSeam stands in for the user.
 * That queue outlives a single test, so it is emptied before each one.
 */
#include "CITunesPasswordWindow.h"
#include "ModalSeam.h"
#include "VLStyleButton.h"
#include "VLStyleWidgetTitle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
const char kPrompt[] = "You have encrypted your iTunes. Please enter the password for iTunes to continue.";

// The field belongs to the dialog, so the pointer must not be used after the dialog is gone; it is
// null if the object name does not match.
QLineEdit* Field(CITunesPasswordWindow& dlg)
{
    return dlg.findChild<QLineEdit*>(QStringLiteral("LineEditPassword"));
}

VLStyleButton* Button(CITunesPasswordWindow& dlg, const char* name)
{
    return dlg.findChild<VLStyleButton*>(QLatin1String(name));
}

// Runs the dialog through the seam with no answer queued, so the real modal
// loop runs and `user` acts in it as a person would.
int RunAsUser(CITunesPasswordWindow& dlg, const std::function<void()>& user)
{
    // The timer has to be set before exec, which blocks until the dialog ends; with a delay of 0
    // it fires once the loop runs. The dialog is its context, so it cannot fire after the dialog
    // is destroyed.
    QTimer::singleShot(0, &dlg, [&dlg, user] {
        user();
        if (dlg.isVisible()) // the action did not end the dialog: do not hang
            dlg.done(-1);
    });
    // The tests ignore this return value and ask the dialog itself through GetResult.
    return ModalSeam::exec(&dlg);
}
} // namespace

class tst_CITunesPasswordWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. An answer left over from a test that stopped
    // early would otherwise end the next dialog before its user acts.
    void init() { ModalSeam::clearAnswers(); }

    void startsHiddenWithTheCallersPrompt()
    {
        CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
        QCOMPARE(Field(dlg)->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("LabelMessage"))->text(), QString::fromLatin1(kPrompt));
        // The result is already 2 before anyone acts, so a dialog that was never answered reads as
        // cancelled.
        QCOMPARE(dlg.GetResult(), 2);
        QCOMPARE(Field(dlg)->placeholderText(), QStringLiteral("enter the password"));
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    }

    void eyeButtonTogglesEcho()
    {
        CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
        auto* eye = dlg.findChild<QPushButton*>(QStringLiteral("ButtonShow"));
        QCOMPARE(eye->iconSize(), QSize(32, 30));
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(Field(dlg)->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(Field(dlg)->echoMode(), QLineEdit::Password);
        // Hidden again, the eye's icon is 32 by 28, not the 32 by 30 of a new dialog, so the icon
        // size differs from the start although the echo mode is the same.
        QCOMPARE(eye->iconSize(), QSize(32, 28));
    }

    void endsWithTheUsersChoice_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("passwordAfter");
        // Blanks at both ends and in the middle show that the password comes back exactly as
        // typed, with nothing trimmed.
        const QString typed = QStringLiteral("  se cret ");
        QTest::newRow("Continue button") << "continue" << 1 << typed;
        QTest::newRow("Return") << "return" << 1 << typed;
        QTest::newRow("Enter") << "enter" << 1 << typed;
        QTest::newRow("Cancel button clears the field") << "cancel" << 2 << QString();
        QTest::newRow("title bar close clears the field") << "close" << 2 << QString();
    }

    void endsWithTheUsersChoice()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(QString, passwordAfter);
        CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
        dlg.SetFocusToPassword();
        // Capturing by reference is fine here, because RunAsUser returns only after the loop has
        // ended and the action has run.
        RunAsUser(dlg, [&] {
            QTest::keyClicks(Field(dlg), QStringLiteral("  se cret "));
            if (how == QLatin1String("continue"))
                QTest::mouseClick(Button(dlg, "ButtonContinue"), Qt::LeftButton);
            else if (how == QLatin1String("return"))
                QTest::keyClick(Field(dlg), Qt::Key_Return);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(Field(dlg), Qt::Key_Enter);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(Button(dlg, "ButtonCancel"), Qt::LeftButton);
            else
                QTest::mouseClick(dlg.findChild<VLStyleWidgetTitle*>()->findChild<VLStyleButton*>(), Qt::LeftButton);
        });
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.GetResult(), result);
        // For the two cancelling rows 2 is also the starting result, so the emptied password is
        // what shows that the choice was handled.
        QCOMPARE(dlg.GetPassword(), passwordAfter);
    }

    void returnOnAnEmptyFieldContinues()
    {
        CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
        // The key goes to the dialog and not to the field, so the dialog itself has to act on it.
        // An empty password is accepted as an answer and gives 1.
        RunAsUser(dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Return); });
        QCOMPARE(dlg.GetResult(), 1);
        QCOMPARE(dlg.GetPassword(), QString());
    }

    // A QDialog closes on Escape by default; this one must stay open and keep what was typed.
    void escapeKeepsTheDialogOpen()
    {
        CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
        bool openAfterEscape = false;
        RunAsUser(dlg, [&] {
            QTest::keyClicks(Field(dlg), QStringLiteral("abc"));
            QTest::keyClick(Field(dlg), Qt::Key_Escape);
            // Noted inside the loop, because the Cancel click that follows hides the dialog and
            // clears the field.
            openAfterEscape = dlg.isVisible() && Field(dlg)->text() == QLatin1String("abc");
            QTest::mouseClick(Button(dlg, "ButtonCancel"), Qt::LeftButton);
        });
        QVERIFY(openAfterEscape);
        QCOMPARE(dlg.GetResult(), 2);
    }

    // A queued answer must leave the dialog as the matching button would: 1 keeps the password, 2
    // clears it. Each case has its own dialog, so the first result cannot pass for the second.
    void queuedAnswersCountAsTheButtons()
    {
        {
            CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
            Field(dlg)->setText(QStringLiteral("pw"));
            ModalSeam::queueAnswer(1);
            ModalSeam::exec(&dlg);
            QCOMPARE(dlg.GetResult(), 1);
            QCOMPARE(dlg.GetPassword(), QStringLiteral("pw"));
        }
        {
            CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
            Field(dlg)->setText(QStringLiteral("pw"));
            ModalSeam::queueAnswer(2);
            ModalSeam::exec(&dlg);
            QCOMPARE(dlg.GetResult(), 2);
            QCOMPARE(dlg.GetPassword(), QString());
        }
    }

    void clearPasswordLeavesNothingBehind()
    {
        CITunesPasswordWindow dlg(QString::fromLatin1(kPrompt));
        QLineEdit* field = Field(dlg);
        // Shows the text first, because undo in a QLineEdit restores earlier text only in the
        // normal echo mode; in password mode it just clears the line.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("ButtonShow")), Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("secret"));
        dlg.ClearPassword();
        QCOMPARE(dlg.GetPassword(), QString());
        // An empty field is not enough: the undo history could still hold the typed password and
        // bring it back.
        QVERIFY(!field->isUndoAvailable());
        field->undo();
        QCOMPARE(field->text(), QString());
    }
};

QTEST_MAIN(tst_CITunesPasswordWindow)
#include "tst_CITunesPasswordWindow.moc"
