// The iCloud road on its own as a user walks it: sign-in and its results,
// the account's backup list and the download with its stop question.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "FakeFrame.h"
#include "ICloudFlow.h"
#include "ICloudPages.h"
#include "ModalSeam.h"
#include "RestoreUnderWay.h"
#include "VLMessageBox.h"
#include "contract/ModuleMessage.h"

namespace {

// The flow in a frame of its own, with a core that records; a base of its
// own so that it is built before the pages driven over it.
struct FlowParts
{
    std::deque<QStringList> logs;
    FakeCore core;
    FakeFrame frame{&core};
    RestoreUnderWay underWay;
    ICloudFlow flow{frame, underWay, underWay.iCloud, nullptr};
};

// The pages driven over it, from the sign-in page on.
struct Flow : FlowParts, ICloudPages
{
    Flow() : ICloudPages(frame, core, logs)
    {
        frame.show();
        flow.slotLoginICloudView();
    }

    QList<quint64> sent() const override
    {
        QList<quint64> numbers;
        for (int n : frame.hostMessages)
            numbers << quint64(n);
        return numbers;
    }
};

} // namespace

class tst_ICloudFlow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs this before each test function and each data row. Queued answers and
        // recorded texts belong to ModalSeam and not to a Flow, so leftovers would otherwise reach
        // the next test.
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    // Every failure ends the waiting state with its text and the host idle,
    // also when the core answers inside the sign-in call.
    void signInFailures_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << ICloudEvent::WrongPassword << false << "Incorrect Apple ID or password.";
        QTest::newRow("refused") << ICloudEvent::Refused << false << "Verification failed.";
        QTest::newRow("failed") << ICloudEvent::Failed << false << "Verification failed.";
        QTest::newRow("two-step") << ICloudEvent::TwoStepVerification << false << "Verification failed.";
        QTest::newRow("network") << ICloudEvent::NetworkError << false << "";
        QTest::newRow("wrong password at once") << ICloudEvent::WrongPassword << true << "Incorrect Apple ID or password.";
        QTest::newRow("two-step at once") << ICloudEvent::TwoStepVerification << true << "Verification failed.";
        QTest::newRow("failed at once") << ICloudEvent::Failed << true << "Verification failed.";
    }

    void signInFailures()
    {
        QFETCH(int, event);
        QFETCH(bool, atOnce);
        QFETCH(QString, text);
        Flow flow;
        if (atOnce)
            flow.core.answerSignInWith(event);
        if (event == ICloudEvent::NetworkError)
            ModalSeam::queueAnswer(VLMessageBox::Button_Ok);

        flow.signIn(QStringLiteral("anna@example.com"), QStringLiteral("secret"));
        QCOMPARE(flow.core.signIns(), 1);
        if (!atOnce) {
            QCOMPARE(flow.waitText(), QStringLiteral("Please wait a moment."));
            QVERIFY(!flow.appleIdField()->isEnabled());
            QVERIFY(!flow.signInButton()->isEnabled());
            QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));
            flow.send(event);
        }
        QApplication::processEvents();

        QCOMPARE(flow.waitText(), text);
        QVERIFY(flow.appleIdField()->isEnabled());
        QVERIFY(flow.signInButton()->isEnabled());
        QCOMPARE(flow.appleIdField()->text(), QStringLiteral("anna@example.com"));
        QCOMPARE(flow.sent().first(), quint64(MSG_MODULE_BUSY));
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        QVERIFY(flow.visible<QLineEdit>(QStringLiteral("lineEdit_Username")) != nullptr);
        if (event == ICloudEvent::NetworkError)
            QVERIFY(ModalSeam::lastShown().startsWith(QStringLiteral("The request timed out.")));
        else
            QVERIFY(ModalSeam::shownTexts().isEmpty());
    }

    // The password goes to the core exactly as typed and stays nowhere after
    // the sign-in; the Apple ID goes trimmed and is shown on the list.
    void credentialsReachTheCoreAsTyped()
    {
        Flow flow;
        const QString password = QStringLiteral("  two  blanks ");
        flow.signIn(QStringLiteral(" anna@example.com"), password);
        QCOMPARE(flow.core.signInAppleId(), QStringLiteral("anna@example.com"));
        QCOMPARE(flow.core.signInPassword(), password);

        flow.send(ICloudEvent::SignedIn);
        QApplication::processEvents();
        QVERIFY(flow.accountList() != nullptr);
        QCOMPARE(flow.visible<QLabel>(QStringLiteral("label_link"))->text(), QStringLiteral("anna@example.com"));
        for (QLineEdit* field : flow.frame.findChildren<QLineEdit*>())
            QVERIFY(!field->text().contains(QStringLiteral("blanks")));
    }

    // Only kind-4 entries become rows, a null entry is passed over, and a
    // repeated completion gives the same rows once.
    void accountListSkipsNullAndRebuilds()
    {
        Flow flow;
        flow.addBackup(QStringLiteral("First phone"));
        flow.core.addMissingEntry();
        flow.core.addEntry(EntryKind::LocalBackup, QStringLiteral("Local backup"));
        flow.addBackup(QStringLiteral("Second phone"));
        flow.signIn(QStringLiteral("anna@example.com"), QStringLiteral("secret"));
        flow.send(ICloudEvent::SignedIn);
        flow.send(ICloudEvent::ListMore);
        QApplication::processEvents();
        QCOMPARE(flow.accountList()->rowCount(), 0);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));

        const QStringList expected{ QStringLiteral("First phone"), QStringLiteral("Second phone") };
        for (int round = 0; round < 2; ++round) {
            flow.send(ICloudEvent::ListComplete);
            QApplication::processEvents();
            QCOMPARE(cellTexts(flow.accountList(), 0), expected);
            QCOMPARE(cellTexts(flow.accountList(), 4), (QStringList{ QStringLiteral("0"), QStringLiteral("1") }));
            QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        }

        // A new sign-in starts with an empty list.
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_quit")));
        QCOMPARE(flow.appleIdField()->text(), QString());
        flow.signIn(QStringLiteral("other@example.com"), QStringLiteral("secret"));
        flow.send(ICloudEvent::SignedIn);
        QApplication::processEvents();
        QCOMPARE(flow.accountList()->rowCount(), 0);
        QCOMPARE(flow.visible<QLabel>(QStringLiteral("label_link"))->text(), QStringLiteral("other@example.com"));
        flow.send(ICloudEvent::ListComplete);
        QApplication::processEvents();

        // The second row's id names the second kind-4 entry.
        QVERIFY(flow.download(1));
        QCOMPARE(flow.logs[1].count(kStart), 1);
        QCOMPARE(flow.logs[0].count(kStart), 0);
    }

    // Continue leaves the download alone; Stop stops it and offers the data
    // types of that backup again, and a completion already on its way is dropped.
    void stopAndContinue()
    {
        Flow flow;
        FakeBackupEntry* first = flow.addBackup(QStringLiteral("First"));
        flow.addBackup(QStringLiteral("Second"));
        const QStringList& firstLog = flow.logs[0];
        const QStringList& secondLog = flow.logs[1];
        flow.listBackups();
        QVERIFY(flow.download(0));

        ModalSeam::queueAnswer(VLMessageBox::Button_Cancel);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        QCOMPARE(ModalSeam::lastShown(), QStringLiteral("Are you sure that you want to stop downloading?"));
        QCOMPARE(firstLog.count(kStop), 0);
        QVERIFY(flow.visible<QWidget>(QStringLiteral("pushButton_stop")) != nullptr);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        QCOMPARE(firstLog.count(kStop), 1);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        QVERIFY(flow.visible<QWidget>(QStringLiteral("BackAndNext")) != nullptr);
        downloadEvent(first, BackupEvent::Finished);
        QApplication::processEvents();
        QVERIFY(flow.scanPage() == nullptr);

        // Back to the list, the other backup, stopped too: its page comes back,
        // and its Next downloads it again.
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_back")));
        QVERIFY(flow.download(1));
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        QCOMPARE(secondLog.count(kStop), 1);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_next")));
        QCOMPARE(secondLog.count(kStart), 2);
        QCOMPARE(firstLog.count(kStart), 1);
    }

    // A backup the core has no downloader for: the page still waits, and
    // Stop leads back to its data types with the host idle again.
    void stopOnADownloadThatNeverStarted()
    {
        Flow flow;
        flow.core.addEntry(EntryKind::ICloudBackup, QStringLiteral("No downloader"));
        flow.listBackups();
        QVERIFY(flow.download(0));
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        QCOMPARE(flow.sent().count(quint64(MSG_MODULE_IDLE)), 2);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        QVERIFY(flow.visible<QWidget>(QStringLiteral("pushButton_stop")) == nullptr);
        QVERIFY(flow.visible<QWidget>(QStringLiteral("BackAndNext")) != nullptr);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_next")));
    }
};

QTEST_MAIN(tst_ICloudFlow)
#include "tst_ICloudFlow.moc"
