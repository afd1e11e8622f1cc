/*
 * Tests a sign-in page from typing to the answer of the login service. The login button opens up
 * once the typed values pass a check; a click or Enter then puts the page into a waiting state and
 * emits a signal, and slots called by the test stand for the service's answer. The tests hold the
 * page to an order: it must be waiting before the signal goes out, so that an answer given at once
 * is not overwritten. They also follow where the password is kept and where it is dropped.
 */
#include "LoginICould.h"
#include "ModalSeam.h"
#include "SICloudAccount.h"
#include "VLCustomButton.h"
#include "VLStyleButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds the page and shows it at once, since visibility checks need a shown window. The accessors
// look children up by object name on each call and do not check for null.
struct Page
{
    Page() { page.resize(730, 642); page.show(); }

    QLineEdit* user() { return page.findChild<QLineEdit*>(QStringLiteral("lineEdit_Username")); }
    QLineEdit* password() { return page.findChild<QLineEdit*>(QStringLiteral("lineEdit_Password")); }
    VLStyleButton* login() { return page.findChild<VLStyleButton*>(QStringLiteral("pushButton_login")); }
    VLCustomButton* peek() { return page.findChild<VLCustomButton*>(QStringLiteral("pushButton_passwordPeek")); }
    VLStyleButton* back() { return page.findChild<VLStyleButton*>(QStringLiteral("pushButton_back")); }
    QString waitText() { return page.findChild<QLabel*>(QStringLiteral("label_wait"))->text(); }
    bool gifShown() { return page.findChild<QLabel*>(QStringLiteral("label_loggingGif"))->isVisible(); }

    // Keys are added to what the fields already hold; nothing is cleared first. Typing runs the
    // same edit handling as a user's input, which is what updates the login button.
    void type(const QString& appleId, const QString& pw)
    {
        QTest::keyClicks(user(), appleId);
        QTest::keyClicks(password(), pw);
    }
    void signIn()
    {
        type(QStringLiteral("me@example.com"), QStringLiteral("pw"));
        QTest::mouseClick(login(), Qt::LeftButton);
    }
    // Tells whether the whole waiting state is in place: four controls locked, the text set and
    // the animation visible. One missing part makes it false.
    bool waiting()
    {
        return !user()->isEnabled() && !password()->isEnabled() && !login()->isEnabled() && !back()->isEnabled()
            && waitText() == QLatin1String("Please wait a moment.") && gifShown();
    }

    LoginICould page;
};
} // namespace

class tst_LoginICould : public QObject
{
    Q_OBJECT

private slots:
    // The list of shown texts is compared as a whole in failureResults, so texts from an earlier
    // row must be gone.
    void init() { ModalSeam::clearAnswers(); ModalSeam::clearShown(); }

    // The button needs exactly one @ that is neither the first nor the last character, and a
    // password that is not empty. So a@b with p passes, while a@b@c fails on its second @.
    void appleIdCheck_data()
    {
        QTest::addColumn<QString>("appleId");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("shortest valid") << "a@b" << "p" << true;
        QTest::newRow("ordinary") << "me@example.com" << "secret" << true;
        QTest::newRow("leading blank counts before @") << " @b" << "p" << true;
        QTest::newRow("blank-only password") << "a@b" << "   " << true;
        QTest::newRow("starts with @") << "@b" << "p" << false;
        QTest::newRow("ends with @") << "a@" << "p" << false;
        QTest::newRow("second @") << "a@b@c" << "p" << false;
        QTest::newRow("no @") << "ab" << "p" << false;
        QTest::newRow("empty password") << "a@b" << "" << false;
        QTest::newRow("nothing") << "" << "" << false;
    }

    void appleIdCheck()
    {
        QFETCH(QString, appleId);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        Page p;
        QVERIFY(!p.login()->isEnabled());
        p.type(appleId, password);
        QCOMPARE(p.login()->isEnabled(), enabled);
    }

    void accountKeepsThePasswordExactly()
    {
        Page p;
        // The Apple ID loses its outer blanks, but the password may contain blanks on purpose and
        // must come back unchanged, inside and at both ends.
        p.type(QStringLiteral("  me@example.com "), QStringLiteral("  two  blanks  "));
        SICloudAccount account;
        p.page.GetAccount(&account);
        QCOMPARE(account.strAppleId, QStringLiteral("me@example.com"));
        QCOMPARE(account.strPassword, QStringLiteral("  two  blanks  "));
        QCOMPARE(p.page.GetAppleId(), QStringLiteral("me@example.com"));
        account.ClearPassword();
        QVERIFY(account.strPassword.isEmpty());
    }

    void waitingStateComesBeforeTheRequest()
    {
        Page p;
        QSignalSpy login(&p.page, &LoginICould::signal_Login);
        // Starts as false, so the test also fails if the connected function never runs.
        bool waitingWhenSent = false;
        // Runs while the signal is being emitted and so records the state the receiver meets.
        // Checking after the click alone would not notice a page that starts waiting too late.
        connect(&p.page, &LoginICould::signal_Login, &p.page, [&] { waitingWhenSent = p.waiting(); });
        p.signIn();
        QCOMPARE(login.count(), 1);
        QVERIFY(waitingWhenSent);
        QVERIFY(p.waiting());
    }

    void answerAtOnceDoesNotLeaveThePageWaiting()
    {
        Page p;
        // The answer arrives inside the emission. A page that set its waiting state after emitting
        // would cover this result and stay locked.
        connect(&p.page, &LoginICould::signal_Login, &p.page, &LoginICould::slot_LoginPasswordError);
        p.signIn();
        QVERIFY(p.login()->isEnabled());
        QCOMPARE(p.waitText(), QStringLiteral("Incorrect Apple ID or password."));
    }

    void enterKey()
    {
        Page p;
        QSignalSpy login(&p.page, &LoginICould::signal_Login);
        // Both fields are empty, so the key must not get past the check that also keeps the button
        // disabled.
        QTest::keyClick(p.user(), Qt::Key_Return);
        QCOMPARE(login.count(), 0);
        p.type(QStringLiteral("a@b"), QStringLiteral("p"));
        // Key_Enter is the one on the number pad; Return was used above, and both have to work.
        QTest::keyClick(p.password(), Qt::Key_Enter);
        QCOMPARE(login.count(), 1);
        QVERIFY(p.waiting());
        // Sent to the page itself because the fields are locked by now. The count stays at 1: no
        // second request while one is running.
        QTest::keyClick(&p.page, Qt::Key_Return);
        QCOMPARE(login.count(), 1);
    }

    // The result column holds slot names that are looked up at run time, so renaming a slot shows
    // up as a failed row and not as a build error. An empty box column means no message box.
    void failureResults_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::newRow("refused") << "slot_LoginFaild" << "Verification failed." << QString();
        QTest::newRow("wrong password") << "slot_LoginPasswordError" << "Incorrect Apple ID or password." << QString();
        QTest::newRow("network") << "slotLoginNetworkError" << QString()
                                 << "The request timed out. Please operate as below.\n"
                                    "1. Make sure your network speed is normal.\n"
                                    "2. Quit and retry this program several minutes later.";
    }

    void failureResults()
    {
        QFETCH(QString, result);
        QFETCH(QString, text);
        QFETCH(QString, box);
        Page p;
        p.signIn();
        // Queued for all rows so that a message box would find an answer. Rows without a box leave
        // it unused, and init() removes it.
        ModalSeam::queueAnswer(4);
        // False if the page has no slot of that name. The call is direct, so the page has settled
        // when it returns.
        QVERIFY(QMetaObject::invokeMethod(&p.page, result.toLatin1().constData()));
        QCOMPARE(p.waitText(), text);
        QCOMPARE(ModalSeam::shownTexts(), box.isEmpty() ? QStringList() : QStringList{ box });
        // Credentials kept, a new attempt needs no edit.
        QCOMPARE(p.user()->text(), QStringLiteral("me@example.com"));
        QCOMPARE(p.password()->text(), QStringLiteral("pw"));
        QVERIFY(p.user()->isEnabled() && p.password()->isEnabled());
        QVERIFY(p.login()->isEnabled());
        QVERIFY(p.back()->isEnabled());
        QVERIFY(!p.gifShown());
        QVERIFY(p.page.isVisible());
    }

    void successHidesThePageAndDropsThePassword()
    {
        Page p;
        p.signIn();
        // The password goes, but the Apple ID must remain readable afterwards.
        p.page.slot_LoginFinish();
        QVERIFY(p.page.isHidden());
        QCOMPARE(p.password()->text(), QString());
        QCOMPARE(p.page.GetAppleId(), QStringLiteral("me@example.com"));
    }

    void backDropsThePassword()
    {
        Page p;
        QSignalSpy home(&p.page, &LoginICould::signal_ToHome);
        p.type(QStringLiteral("me@example.com"), QStringLiteral("pw"));
        QTest::mouseClick(p.back(), Qt::LeftButton);
        QCOMPARE(home.count(), 1);
        QVERIFY(p.page.isHidden());
        QCOMPARE(p.password()->text(), QString());
    }

    void peekAndEveryShowStartsHidden()
    {
        Page p;
        QCOMPARE(p.password()->echoMode(), QLineEdit::Password);
        QTest::mouseClick(p.peek(), Qt::LeftButton);
        QCOMPARE(p.password()->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(p.peek(), Qt::LeftButton);
        QCOMPARE(p.password()->echoMode(), QLineEdit::Password);

        // Shown again after a failure: empty and hidden.
        QTest::mouseClick(p.peek(), Qt::LeftButton);
        // The sign-in starts with the password visible, so the later check for hidden text really
        // tests the reset.
        p.signIn();
        p.page.slot_LoginFaild();
        p.page.hide();
        p.page.ResetInput();
        p.page.show();
        QCOMPARE(p.user()->text(), QString());
        QCOMPARE(p.password()->text(), QString());
        QCOMPARE(p.password()->echoMode(), QLineEdit::Password);
        QVERIFY(!p.login()->isEnabled());
        QCOMPARE(p.waitText(), QString());
        // The eye is back on its first picture: one click shows the text again.
        QTest::mouseClick(p.peek(), Qt::LeftButton);
        QCOMPARE(p.password()->echoMode(), QLineEdit::Normal);
        // No ResetInput this time: showing the page is enough to hide the password again.
        p.page.hide();
        p.page.show();
        QCOMPARE(p.password()->echoMode(), QLineEdit::Password);
    }
};

QTEST_MAIN(tst_LoginICould)
#include "tst_LoginICould.moc"
