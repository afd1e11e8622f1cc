// The iCloud road of the window as a user walks it: sign-in and its results,
// the account's backup list, the download with its stop question, and the
// scan of the downloaded backup.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "FakeCore.h"
#include "FakeHost.h"
#include "ICallBackBackup.h"
#include "ICallBackConnectICloud.h"
#include "ICallBackScan.h"
#include "ICoreDataExtractor.h"
#include "ICoreDataScanner.h"
#include "ModalSeam.h"
#include "ModuleMessage.h"
#include "SalvoMainWindow.h"
#include "SimulatedCore.h"
#include "ScanFakes.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "VLStyleCheckBoxJQ.h"

namespace {

// Stands in for the downloader of one backup. Nothing is downloaded: the fake notes what it is
// asked for and keeps the callback, and the test plays the download by sending events through
// ICloudEntry::download().
class FakeDownloader : public ICoreDataExtractor
{
public:
    virtual ~FakeDownloader() = default;
    void AddAppType(int eAppType) override { types << eAppType; }
    void Start(ICallBackBackup* pCallBack, QString) override
    {
        ++starts;
        // Kept as a plain pointer that is not owned. Start() returns without sending an event, so
        // a test decides when the size, the progress and the end arrive.
        callBack = pCallBack;
    }
    // The callback is left in place on purpose of the stop tests: a completion can still be sent
    // after Stop(), like one that was already on its way.
    void Stop() override { ++stops; }

    QVector<int> types;
    int starts = 0;
    int stops = 0;
    ICallBackBackup* callBack = nullptr;
};

// Works like FakeDownloader for the scan: Start() counts and keeps the callback, and
// ICloudEntry::scan() plays the events later.
class FakeScanner : public ICoreDataScanner
{
public:
    virtual ~FakeScanner() = default;
    void Start(ICallBackScan* pCallBack) override
    {
        ++starts;
        callBack = pCallBack;
    }

    int starts = 0;
    ICallBackScan* callBack = nullptr;
};

// A backup of the account, with its downloader, scanner and scan result.
class ICloudEntry : public FakeEntry
{
public:
    virtual ~ICloudEntry() = default;
    IDataScanResult* GetScanResult() override { return &result; }
    ICoreDataScanner* GetScanner() override { return &scanner; }
    // A void* may be cast back only to the pointer type it was made from. The upcast to the
    // interface therefore comes first, and the result has to be read as an ICoreDataExtractor*,
    // not as a FakeDownloader*.
    void* GetExtractor() override { return static_cast<ICoreDataExtractor*>(&downloader); }

    // Sends a download event from a core thread.
    void download(int eType, quint64 nValue)
    {
        // The callback is null until the module has called Start(), so this may be used only once
        // a download has begun. The event numbers are captured by value.
        FakeCore::runOnWorker([this, eType, nValue] { downloader.callBack->CallBackBackup(eType, nValue, 0); });
    }
    void scan(int eType, quint64 nValue = 0)
    {
        // Needs a started scanner, which in these tests means that completion event 27 has been
        // sent and handled first.
        FakeCore::runOnWorker([this, eType, nValue] { scanner.callBack->CallBackScan(eType, nValue); });
    }

    FakeDownloader downloader;
    FakeScanner scanner;
    FakeScanResult result;
};

class ICloudCore : public ICoreDataManager
{
public:
    virtual ~ICloudCore() = default;

    // The position in entries is the index the module asks for with GetEntry(). The returned
    // pointer stays good while more entries are added, because the vector moves the unique_ptrs
    // and not the entries they own.
    ICloudEntry* add(int kind, const QString& name)
    {
        entries.push_back(std::make_unique<ICloudEntry>());
        entries.back()->kind = kind;
        entries.back()->name = name;
        return entries.back().get();
    }
    // The empty slot still counts in GetEntryCount() and takes an index, so entries added after it
    // are numbered past the gap.
    void addNull() { entries.push_back(nullptr); }

    // Sends a sign-in or list event from a core thread.
    void send(int eType)
    {
        // The callback arrives with LoginICloud(), so a sign-in has to come before the first
        // event.
        FakeCore::runOnWorker([this, eType] { callBack->CallBackConnectICloud(eType, 0); });
    }

    void RegisterDeviceListener(ICallBackConnectIPhone*) override {}
    void EnumRestoreBackups(ICallBackConnectITunes*) override {}
    void LoginICloud(ICallBackConnectICloud* pCallBack, QString strAppleId, QString strPassword) override
    {
        // Records the sign-in and normally stays silent, leaving the result to a later send(). The
        // count lets a test prove that one click made one request.
        ++logins;
        callBack = pCallBack;
        appleId = strAppleId;
        // A copy of its own, so that nothing the module does to its string changes what arrived.
        password = QString(strPassword.constData(), strPassword.size());
        // With a number other than 0 the result arrives on the caller's own stack, before
        // LoginICloud() has returned. The module then has to cope with an answer while it is still
        // inside its sign-in call.
        if (answerAtOnce != 0)
            pCallBack->CallBackConnectICloud(answerAtOnce, 0);
    }
    quint64 GetEntryCount() override { return entries.size(); }
    ICoreDataEntry* GetEntry(quint64 nIndex) override
    {
        // Null has two sources here: an index past the end and a slot made by addNull().
        return nIndex < entries.size() ? entries[static_cast<size_t>(nIndex)].get() : nullptr;
    }

    std::vector<std::unique_ptr<ICloudEntry>> entries;
    int logins = 0;
    int answerAtOnce = 0;
    QString appleId;
    QString password;
    ICallBackConnectICloud* callBack = nullptr;
};

// The window on the sign-in page, with a core and a host that record.
struct Flow
{
    // The core is in the record before InitModule() sees it, and the window is shown before any
    // page is looked up, because isVisible() is false for children of a hidden window.
    Flow()
    {
        record = host.moduleRecord(&core, nullptr);
        window.InitModule(&record);
        window.show();
        window.slotLoginICloudView();
    }

    template <class T>
    T* visible(const QString& name = QString()) const
    {
        // Pages share object names such as pushButton_next, so a plain findChild() could return
        // the button of a hidden page. The first visible match is taken; the default null name
        // matches widgets of any name.
        for (T* widget : window.findChildren<T*>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }
    // These lookups ignore visibility, so they also find the field while its page is hidden.
    QLineEdit* appleIdField() const { return window.findChild<QLineEdit*>(QStringLiteral("lineEdit_Username")); }
    QLineEdit* passwordField() const { return window.findChild<QLineEdit*>(QStringLiteral("lineEdit_Password")); }
    QWidget* signInButton() const { return window.findChild<QWidget*>(QStringLiteral("pushButton_login")); }
    QString waitText() const { return window.findChild<QLabel*>(QStringLiteral("label_wait"))->text(); }
    // Null while no list page is visible, which is how a test can tell that the list has opened.
    QTableWidget* accountList() const { return visible<QTableWidget>(QStringLiteral("tableWidget_BackupList")); }
    ScanResultView* scanPage() const { return window.findChild<ScanResultView*>(); }
    QString percent() const { return visible<QLabel>(QStringLiteral("label_ProgressValue"))->text(); }

    bool clickVisible(const QString& name)
    {
        // click() on a disabled button does nothing and reports nothing. Returning false makes
        // such a click fail the calling test instead of letting it run on with the wrong page.
        QAbstractButton* button = visible<QAbstractButton>(name);
        if (button == nullptr || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
    void signIn(const QString& appleId, const QString& password)
    {
        // Key clicks add to what is already in a field, so text from an earlier sign-in has to go
        // first.
        appleIdField()->clear();
        passwordField()->clear();
        QTest::keyClicks(appleIdField(), appleId);
        QTest::keyClicks(passwordField(), password);
        QTest::mouseClick(signInButton(), Qt::LeftButton);
    }
    // Signs in and lists the account's backups.
    void listBackups()
    {
        signIn(QStringLiteral("anna@example.com"), QStringLiteral("secret"));
        // Event 20 opens the list page and 22 fills it and makes the module idle. Both come from a
        // core thread, so the events have to be processed before the rows can be read. Entries
        // should be added to the core before this call.
        core.send(20);
        core.send(22);
        QApplication::processEvents();
    }
    // Chooses row on the account list and goes on to the download of every offered type.
    bool download(int row)
    {
        // Next works on the current row, so the row is chosen before the click.
        accountList()->setCurrentCell(row, 0);
        if (!clickVisible(QStringLiteral("pushButton_next")))
            return false;
        // The list and the data type page both have a pushButton_next. Without this check a list
        // that failed to move on would simply be clicked a second time. The first click leads to
        // the data types, the second starts the download.
        if (visible<QWidget>(QStringLiteral("BackAndNext")) == nullptr)
            return false;
        return clickVisible(QStringLiteral("pushButton_next"));
    }
    QList<quint64> sent() const { return host.mainWindow.messages(); }
    // 0 stands for an empty record, so a comparison with a real message number fails cleanly
    // instead of reading the last element of an empty list.
    quint64 lastSent() const { return sent().isEmpty() ? 0 : sent().last(); }

    // Members are destroyed in reverse order: the window goes first, while the record, the host
    // and the core it was given still exist.
    ICloudCore core;
    FakeModuleHost host;
    SModuleData record;
    SalvoMainWindow window;
};

QStringList cellTexts(QTableWidget* table, int column)
{
    QStringList texts;
    // A cell without an item gives an empty text, so a missing cell shows up in the comparison of
    // the lists.
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

class TestICloudFlow : public QObject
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
        QTest::newRow("5 wrong password") << 5 << false << "Incorrect Apple ID or password.";
        QTest::newRow("23 refused") << 23 << false << "Verification failed.";
        QTest::newRow("99999 refused") << 99999 << false << "Verification failed.";
        QTest::newRow("7 two-step") << 7 << false << "Verification failed.";
        // The text is empty because a timeout is told in a message box; the waiting label is just
        // cleared.
        QTest::newRow("8 network") << 8 << false << "";
        QTest::newRow("5 at once") << 5 << true << "Incorrect Apple ID or password.";
        QTest::newRow("7 at once") << 7 << true << "Verification failed.";
        QTest::newRow("99999 at once") << 99999 << true << "Verification failed.";
    }

    void signInFailures()
    {
        QFETCH(int, event);
        QFETCH(bool, atOnce);
        QFETCH(QString, text);
        Flow flow;
        // Has to be set before signIn(), since LoginICloud() reads it during the click.
        if (atOnce)
            flow.core.answerAtOnce = event;
        // The box opens while event 8 is being handled, so its answer must already be queued by
        // then.
        if (event == 8)
            ModalSeam::queueAnswer(VLMessageBox::Button_Ok);

        flow.signIn(QStringLiteral("anna@example.com"), QStringLiteral("secret"));
        QCOMPARE(flow.core.logins, 1);
        // The waiting state is checked only where the core stays silent. With an answer inside the
        // call it may be over by the time signIn() returns.
        if (!atOnce) {
            QCOMPARE(flow.waitText(), QStringLiteral("Please wait a moment."));
            QVERIFY(!flow.appleIdField()->isEnabled());
            QVERIFY(!flow.signInButton()->isEnabled());
            QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));
            flow.core.send(event);
        }
        QApplication::processEvents();

        QCOMPARE(flow.waitText(), text);
        QVERIFY(flow.appleIdField()->isEnabled());
        QVERIFY(flow.signInButton()->isEnabled());
        QCOMPARE(flow.appleIdField()->text(), QStringLiteral("anna@example.com"));
        // Busy first and idle last fixes the order for the at-once rows too: a busy message sent
        // after the login call had returned could land behind the idle one and leave the host
        // locked.
        QCOMPARE(flow.sent().first(), quint64(MSG_MODULE_BUSY));
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        QVERIFY(flow.visible<QLineEdit>(QStringLiteral("lineEdit_Username")) != nullptr);
        if (event == 8)
            QVERIFY(ModalSeam::lastShown().startsWith(QStringLiteral("The request timed out.")));
        else
            QVERIFY(ModalSeam::shownTexts().isEmpty());
    }

    // The password goes to the core exactly as typed and stays nowhere after
    // the sign-in; the Apple ID goes trimmed and is shown on the list.
    void credentialsReachTheCoreAsTyped()
    {
        Flow flow;
        // Two blanks in front, two in the middle and one behind: trimming or collapsing blanks
        // would each change this text and fail the comparison.
        const QString password = QStringLiteral("  two  blanks ");
        flow.signIn(QStringLiteral(" anna@example.com"), password);
        QCOMPARE(flow.core.appleId, QStringLiteral("anna@example.com"));
        QCOMPARE(flow.core.password, password);

        flow.core.send(20);
        QApplication::processEvents();
        QVERIFY(flow.accountList() != nullptr);
        QCOMPARE(flow.visible<QLabel>(QStringLiteral("label_link"))->text(), QStringLiteral("anna@example.com"));
        // The search takes in hidden pages, so the password field of the sign-in page is checked
        // although the list is now showing.
        for (QLineEdit* field : flow.window.findChildren<QLineEdit*>())
            QVERIFY(!field->text().contains(QStringLiteral("blanks")));
    }

    // Only kind-4 entries become rows, a null entry is passed over, and a
    // repeated completion gives the same rows once.
    void accountListSkipsNullAndRebuilds()
    {
        Flow flow;
        // The four slots get the core indexes 0 to 3; the two entries that become rows sit at 0
        // and 3.
        flow.core.add(4, QStringLiteral("First phone"));
        flow.core.addNull();
        flow.core.add(2, QStringLiteral("Local backup"));
        flow.core.add(4, QStringLiteral("Second phone"));
        flow.signIn(QStringLiteral("anna@example.com"), QStringLiteral("secret"));
        flow.core.send(20);
        // Event 21 comes before the completion: no row may appear yet and the host stays busy.
        flow.core.send(21);
        QApplication::processEvents();
        QCOMPARE(flow.accountList()->rowCount(), 0);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));

        const QStringList expected{ QStringLiteral("First phone"), QStringLiteral("Second phone") };
        // If the second completion added to the table instead of rebuilding it, the second round
        // would find four rows.
        for (int round = 0; round < 2; ++round) {
            flow.core.send(22);
            QApplication::processEvents();
            QCOMPARE(cellTexts(flow.accountList(), 0), expected);
            // Column 4 holds the id, counted among the kind-4 entries. The second phone has id 1,
            // although its core index is 3.
            QCOMPARE(cellTexts(flow.accountList(), 4), (QStringList{ QStringLiteral("0"), QStringLiteral("1") }));
            QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        }

        // A new sign-in starts with an empty list.
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_quit")));
        // Leaving the list also clears the Apple ID of the former account.
        QCOMPARE(flow.appleIdField()->text(), QString());
        flow.signIn(QStringLiteral("other@example.com"), QStringLiteral("secret"));
        flow.core.send(20);
        QApplication::processEvents();
        QCOMPARE(flow.accountList()->rowCount(), 0);
        QCOMPARE(flow.visible<QLabel>(QStringLiteral("label_link"))->text(), QStringLiteral("other@example.com"));
        flow.core.send(22);
        QApplication::processEvents();

        // The second row's id names the second kind-4 entry.
        QVERIFY(flow.download(1));
        // Row 1 carries id 1, and counting kind-4 entries leads to slot 3. Used directly as a core
        // index, the same id would hit the null slot.
        QCOMPARE(flow.core.entries[3]->downloader.starts, 1);
        QCOMPARE(flow.core.entries[0]->downloader.starts, 0);
    }

    // The chosen types go to the downloader in page order, the progress
    // reaches the page, and the scan that follows takes the fixed estimate.
    void downloadThenScan()
    {
        Flow flow;
        ICloudEntry* backup = flow.core.add(4, QStringLiteral("Phone"));
        flow.listBackups();
        QVERIFY(flow.download(0));

        QCOMPARE(backup->downloader.types, (QVector<int>{ 4, 3, 2 }));
        QCOMPARE(backup->downloader.starts, 1);
        QVERIFY(backup->downloader.callBack != nullptr);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));
        // No size has been reported yet, so the page must show 0% without a total to divide by.
        QCOMPARE(flow.percent(), QStringLiteral("0%"));

        // Event 25 brings the total and 26 the amount done: 500000 of 1000000 gives 50%.
        backup->download(25, 1000000);
        backup->download(26, 500000);
        QApplication::processEvents();
        QCOMPARE(flow.percent(), QStringLiteral("50%"));

        // The result is filled before the completion is sent, because that event opens the scan
        // page and starts the scanner without another click.
        backup->result.AddApplication(4, 12);
        backup->download(27, 0);
        QApplication::processEvents();
        ScanResultView* page = flow.scanPage();
        QVERIFY(page != nullptr);
        QVERIFY(page->isVisible());
        QCOMPARE(page->GetScanType(), int(RESTORE_ICLOUD_DOWNLOAD));
        for (int category : { 1, 8, 20 })
            QVERIFY2(page->CategoryBox(category) != nullptr, qPrintable(QString::number(category)));
        auto* timer = page->findChild<QTimer*>(QStringLiteral("progressTimer"));
        QVERIFY(timer != nullptr);
        // The sum gives 4900, in milliseconds as QTimer counts them. The downloaded size of
        // 1000000 has no part in it.
        QCOMPARE(timer->interval(), (480 + 10) * 10);
        QCOMPARE(backup->scanner.starts, 1);
        QVERIFY(flow.sent().contains(quint64(MSG_PREVIEW_BEGIN)));
        // The preview message has been sent as well, but busy is the last word: the host stays
        // locked from the download into the scan.
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));

        // Event 41 carries application type 4, the one added to the result above. Event 42 ends
        // the scan, and idle follows.
        backup->scan(41, 4);
        backup->scan(42);
        QApplication::processEvents();
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        QVERIFY(flow.visible<QWidget>(QStringLiteral("pushButton_next")) != nullptr);
    }

    // Continue leaves the download alone; Stop stops it and offers the data
    // types of that backup again, and a completion already on its way is dropped.
    void stopAndContinue()
    {
        Flow flow;
        ICloudEntry* first = flow.core.add(4, QStringLiteral("First"));
        ICloudEntry* second = flow.core.add(4, QStringLiteral("Second"));
        flow.listBackups();
        QVERIFY(flow.download(0));

        // Button_Cancel is the answer for Continue and Button_Ok the one for Stop. Each has to be
        // queued before the click that opens the question.
        ModalSeam::queueAnswer(VLMessageBox::Button_Cancel);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        QCOMPARE(ModalSeam::lastShown(), QStringLiteral("Are you sure that you want to stop downloading?"));
        QCOMPARE(first->downloader.stops, 0);
        QVERIFY(flow.visible<QWidget>(QStringLiteral("pushButton_stop")) != nullptr);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_BUSY));

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        QCOMPARE(first->downloader.stops, 1);
        QCOMPARE(flow.lastSent(), quint64(MSG_MODULE_IDLE));
        QVERIFY(flow.visible<QWidget>(QStringLiteral("BackAndNext")) != nullptr);
        // The fake still holds the callback of the stopped download, so this is a late completion.
        // scanPage() finds hidden pages too, so null proves that no scan page was made at all.
        first->download(27, 0);
        QApplication::processEvents();
        QVERIFY(flow.scanPage() == nullptr);

        // Back to the list, the other backup, stopped too: its page comes back,
        // and its Next downloads it again.
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_back")));
        // download() picks a row on the visible list, which is why Back has to be clicked first.
        QVERIFY(flow.download(1));
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        QCOMPARE(second->downloader.stops, 1);
        // After a stop the data type page is already showing, so one Next is enough. Together with
        // the start inside download(1) this makes two starts for the second backup.
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_next")));
        QCOMPARE(second->downloader.starts, 2);
        QCOMPARE(first->downloader.starts, 1);
    }

    // The download ends while the stop question is open: Stop then does nothing.
    void stopAfterTheEndDoesNothing()
    {
        Flow flow;
        ICloudEntry* backup = flow.core.add(4, QStringLiteral("Phone"));
        flow.listBackups();
        QVERIFY(flow.download(0));

        bool answered = false;
        // Armed before the click, because the question runs its own event loop and clickVisible()
        // does not return until it is answered. The timer fires inside that loop. No answer is
        // queued here, so a real dialog has to open.
        QTimer::singleShot(0, [&] {
            backup->download(27, 0);
            // Lets the module handle the completion while the question is still on screen, before
            // Stop is pressed.
            QApplication::processEvents();
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                    if (button->isVisible() && button->text() == QStringLiteral("Stop")) {
                        answered = true;
                        button->click();
                        break;
                    }
            }
        });
        QVERIFY(flow.clickVisible(QStringLiteral("pushButton_stop")));
        // Without this, a question that never appeared would also leave the stop count at 0 and
        // the test would prove nothing.
        QVERIFY(answered);
        QCOMPARE(backup->downloader.stops, 0);
        QVERIFY(flow.scanPage() != nullptr && flow.scanPage()->isVisible());
        QCOMPARE(backup->scanner.starts, 1);
    }

    // The sample account on the simulated core, from its password to a scanned backup.
    void sampleAccountOnTheSimulatedCore()
    {
        SimulatedCore core;
        QString error;
        QVERIFY2(core.LoadLab(QStringLiteral(SALVO_SOURCE_DIR "/sample/lab.json"), &error), qPrintable(error));
        // Set before the sign-in, ahead of the first work the core is given.
        core.SetPace(0);
        FakeModuleHost host;
        SModuleData record = host.moduleRecord(&core, nullptr);
        SalvoMainWindow window;
        window.InitModule(&record);
        window.show();
        window.slotLoginICloudView();
        auto visibleTable = [&] {
            for (auto* table : window.findChildren<QTableWidget*>())
                if (table->isVisible())
                    return table;
            // The cast is needed because the returns of a lambda without a declared result type
            // must agree; a bare nullptr would have a type of its own.
            return static_cast<QTableWidget*>(nullptr);
        };

        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("lineEdit_Username")),
                         QStringLiteral("anna.lindqvist@example.com"));
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("lineEdit_Password")),
                         QStringLiteral("Sample pass 24"));
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("pushButton_login")), Qt::LeftButton);
        // QTRY_VERIFY keeps running the event loop until the condition holds or its time is up.
        // Waiting for idle as well as the three rows keeps the next step from starting while the
        // module is still busy.
        QTRY_VERIFY(visibleTable() != nullptr && visibleTable()->rowCount() == 3
                    && host.mainWindow.messages().last() == quint64(MSG_MODULE_IDLE));

        visibleTable()->setCurrentCell(0, 0);
        auto clickNext = [&] {
            for (auto* button : window.findChildren<QAbstractButton*>(QStringLiteral("pushButton_next")))
                if (button->isVisible()) {
                    button->click();
                    return true;
                }
            return false;
        };
        // The first click leaves the account list, the second leaves the data types and starts the
        // download.
        QVERIFY(clickNext());
        QVERIFY(clickNext());
        // The page pointer is fetched only after this wait, since the scan page does not exist
        // until the download has ended.
        QTRY_VERIFY(window.findChild<ScanResultView*>() != nullptr);
        ScanResultView* page = window.findChild<ScanResultView*>();
        QTRY_VERIFY(page->CategoryBox(1) != nullptr && page->CategoryBox(1)->isEnabled()
                    && host.mainWindow.messages().last() == quint64(MSG_MODULE_IDLE));
        // The core has to finish its work before the window, the record, the host and the core
        // itself go out of scope, in that order.
        QVERIFY(core.WaitIdle(5000));
    }
};

QTEST_MAIN(TestICloudFlow)
#include "tst_ICloudFlow.moc"
