/*
 * Tests the restore role of ExportRestoreCommonView: its progress, success and failure pages, and
 * the simulated copy phase that moves the progress bar by timer. Tests feed the view through its
 * page setters, slotRestoreBackupSize and slotRestoreCallBack, then read the widgets through the
 * Page helper and the outgoing signals through QSignalSpy. A progress page is set before events
 * are sent, and the backup size, where one is given, goes in before the copy phase starts. Many
 * tests put one view through several pages in a row, because leftovers from the previous page are
 * what they look for.
 */
#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "ExportRestoreCommonView.h"
#include "contract/ICallBackRestore.h"

namespace {

// The three general hints appear together, on failure pages whose code has no message of its own.
const QString kHint1 = QStringLiteral("1. Please check the USB cable and port.");
const QString kHint2 = QStringLiteral("2. Please check whether there is enough space on your device.");
const QString kHint3 = QStringLiteral("3. Please check whether your backup is complete.");
// Progress titles in the order the passes use them: the first two belong to one pass each, and
// kRestoring serves the third and later ones. A full restore goes straight to kRestoring at its
// first real progress value.
const QString kStage0 = QStringLiteral("Analyzing your backup, please kindly wait...");
const QString kStage1 = QStringLiteral("Analyzing your iOS device, please kindly wait...");
const QString kRestoring = QStringLiteral("Restoring the data, please kindly wait...");

// A page as the main window makes it: restore role, shown.
struct Page
{
    explicit Page(RestoreType type)
        : view(true, type, nullptr)
    {
        // The view has to be shown, because isVisible() is false for every child of a hidden
        // window and checks for hidden widgets would then pass by themselves.
        view.resize(950, 632);
        view.show();
    }
    // Returns the first widget of that type and name outside the device panel. A missing name
    // aborts the run through qFatal, so callers use the result without a null check; the return
    // after it merely completes the function.
    template <typename T = QWidget>
    T* child(const char* name)
    {
        // The device panel has widgets of the same names; skip it.
        auto* panel = view.findChild<QWidget*>(QStringLiteral("widget_iPhone"));
        for (T* w : view.findChildren<T*>(QLatin1String(name)))
            if (!panel->isAncestorOf(w))
                return w;
        qFatal("no child %s", name);
        return nullptr;
    }
    QString text(const char* name) { return child<QLabel>(name)->text(); }
    bool visible(const char* name) { return child(name)->isVisible(); }
    QString percent() { return text("label_ProgressValue"); }
    int bar() { return child<QProgressBar>("progressBar")->value(); }
    QString nextCaption() { return child<QPushButton>("pushButton_next")->text(); }

    // The copy-phase timer still able to fire, or none.
    QTimer* copyTimer()
    {
        // A timer released with deleteLater is still a child until its deletion is delivered, so
        // that happens first. As a side effect, a timer pointer fetched earlier may be dangling
        // after this call if the phase has ended meanwhile.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto timers = view.findChildren<QTimer*>(QStringLiteral("copyTimer"), Qt::FindDirectChildrenOnly);
        // Two timers would advance the bar twice as often, so this aborts the whole run rather
        // than picking one of them.
        if (timers.size() > 1)
            qFatal("more than one copy timer");
        return timers.isEmpty() ? nullptr : timers.first();
    }

    ExportRestoreCommonView view;
};

} // namespace

class tst_ExportRestoreCommonView_restore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record an argument of this enum type only once the type is registered;
        // the signal checks below read it back with value<RestoreType>().
        qRegisterMetaType<RestoreType>();
    }

    void progressPageLayout()
    {
        Page page(RESTORE_PARTIAL_BACKUP);
        page.view.SetRestoreProgressPage(RESTORE_PARTIAL_BACKUP);
        QCOMPARE(page.text("label_title"), kStage0);
        QCOMPARE(page.text("label_subTitle"), QStringLiteral("Please don't disconnect your device during the process."));
        QCOMPARE(page.percent(), QStringLiteral("0%"));
        for (const char* shown : {"label_title", "label_subTitle", "progressBar", "label_ProgressValue"})
            QVERIFY2(page.visible(shown), shown);
        for (const char* hidden : {"btn_stop", "label_note", "label_text1", "label_text4", "pushButton_link", "pushButton_Button1",
                                   "pushButton_Button2", "pushButton_back", "pushButton_next"})
            QVERIFY2(!page.visible(hidden), hidden);
        // Uses findChild on the view because child() skips whatever lies inside the device panel.
        QVERIFY(!page.view.findChild<QWidget*>("label_used")->isVisible());
    }

    // Progress events: a stage runs from 0 to 99; a smaller value is not
    // shown, and 100 never is (the end is RestoreEvent::Succeeded).
    void progressEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("shown");
        // In this row 5 is dropped because 10 is already shown, then 40 is taken. In the next one,
        // 20 is also lower than the value before it, but that value is 99, so it opens the second
        // pass and the title changes.
        QTest::newRow("lower value skipped") << 1 << QList<int>{10, 5, 40} << kStage0 << 40;
        QTest::newRow("next stage starts again") << 1 << QList<int>{30, 99, 20} << kStage1 << 20;
        // The values hold four passes: up to 50 and 99, 60 and 99, 10 and 99, then 7. The third
        // pass brings kRestoring and the fourth keeps it.
        QTest::newRow("third stage and on") << 4 << QList<int>{50, 99, 60, 99, 10, 99, 7} << kRestoring << 7;
        // The same values as in the second row, but a full restore has no second pass, so the 20
        // after 99 is dropped like any smaller value.
        QTest::newRow("full restore has one pass") << 0 << QList<int>{30, 99, 20} << kRestoring << 99;
        QTest::newRow("100 is not shown") << 2 << QList<int>{45, 100} << kStage0 << 45;
        QTest::newRow("nothing yet") << 3 << QList<int>{0} << kStage0 << 0;
    }
    void progressEvents()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, values);
        QFETCH(QString, title);
        QFETCH(int, shown);
        // The braces matter: with parentheses, this line would declare a function named page that
        // takes a RestoreType parameter called type.
        Page page{RestoreType(type)};
        page.view.SetRestoreProgressPage(RestoreType(type));
        QSignalSpy failed(&page.view, &ExportRestoreCommonView::signalRestoreFailed);
        QSignalSpy ended(&page.view, &ExportRestoreCommonView::signalRestoreEnd);
        for (int value : values)
            page.view.slotRestoreCallBack(RestoreEvent::Progress, value);
        QCOMPARE(page.text("label_title"), title);
        QCOMPARE(page.bar(), shown);
        QCOMPARE(page.percent(), QString::number(shown) + "%");
        // Progress alone must not finish a restore. The two counts cannot be negative, so a sum of
        // 0 means neither signal was sent, even in the row that ends with 100.
        QCOMPARE(failed.count() + ended.count(), 0);
    }

    // A second restore on the same page starts clean.
    void progressPageIsResetForTheNextRestore()
    {
        Page page(RESTORE_PARTIAL_BACKUP);
        page.view.SetRestoreProgressPage(RESTORE_PARTIAL_BACKUP);
        // Leaves the page in its second pass at 70. If the old value survived the reset, the later
        // 5 would be dropped as smaller; if the pass survived, the title would be wrong.
        for (int value : {60, 99, 70})
            page.view.slotRestoreCallBack(RestoreEvent::Progress, value);
        page.view.SetRestoreProgressPage(RESTORE_MESSAGES);
        QCOMPARE(page.bar(), 0);
        QCOMPARE(page.text("label_title"), kStage0);
        page.view.slotRestoreCallBack(RestoreEvent::Progress, 5);
        QCOMPARE(page.text("label_title"), kStage0);
        QCOMPARE(page.percent(), QStringLiteral("5%"));
        QCOMPARE(page.view.GetRestoreType(), RESTORE_MESSAGES);
    }

    void restoreEvents_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("value");
        // Since 0 stands for no failure here, the table cannot describe a failure reported with
        // code 0.
        QTest::addColumn<int>("failure"); // 0: no failure reported
        QTest::addColumn<bool>("ended");
        QTest::newRow("70 does nothing") << RestoreEvent::Note << 0 << 0 << false;
        QTest::newRow("72 ends") << RestoreEvent::Succeeded << 0 << 0 << true;
        // For this event the code travels in the value and is passed on unchanged; the next row
        // shows that a number outside the named codes is passed on too.
        QTest::newRow("73 carries the code") << RestoreEvent::Failed << int(RESTORE_ERROR_DEVICE_LOCKED) << int(RESTORE_ERROR_DEVICE_LOCKED)
                                              << false;
        QTest::newRow("73 with an odd code") << RestoreEvent::Failed << 5 << 5 << false;
        QTest::newRow("74 mid value") << RestoreEvent::CopyPhase << 50 << 0 << false;
        // Failure codes can also arrive as the event number itself. The code reported is then the
        // event, not the value, which is 0 in these rows.
        for (int code : {RESTORE_ERROR_FIND_MY_ON, RESTORE_ERROR_NO_SPACE, RESTORE_ERROR_DEVICE_LOCKED,
                          RESTORE_ERROR_BACKUP_INCOMPLETE, RESTORE_ERROR_NEEDS_RESTART, RESTORE_ERROR_MINUS_20,
                          RESTORE_ERROR_DISCONNECTED, RESTORE_ERROR_CONNECTION_LOST, RESTORE_ERROR_CONNECTION,
                          RESTORE_ERROR_APP_MISSING})
            QTest::addRow("code %d", code) << code << 0 << code << false;
        // An event that is neither known nor a failure code counts as a failure with one fixed
        // code. The value 3 sent along with it must not appear in the signal.
        QTest::newRow("unknown 99") << 99 << 3 << int(RESTORE_ERROR_UNKNOWN_EVENT) << false;
        QTest::newRow("unknown -1") << -1 << 0 << int(RESTORE_ERROR_UNKNOWN_EVENT) << false;
        QTest::newRow("unknown 75") << 75 << 0 << int(RESTORE_ERROR_UNKNOWN_EVENT) << false;
    }
    void restoreEvents()
    {
        QFETCH(int, event);
        QFETCH(int, value);
        QFETCH(int, failure);
        QFETCH(bool, ended);
        Page page(RESTORE_WHATSAPP);
        page.view.SetRestoreProgressPage(RESTORE_WHATSAPP);
        QSignalSpy failed(&page.view, &ExportRestoreCommonView::signalRestoreFailed);
        QSignalSpy end(&page.view, &ExportRestoreCommonView::signalRestoreEnd);
        page.view.slotRestoreCallBack(event, value);
        // QCOMPARE leaves the function when it fails, so the at(0) calls further down are reached
        // only when the signal was really recorded.
        QCOMPARE(end.count(), ended ? 1 : 0);
        if (ended)
            QCOMPARE(end.at(0).at(0).value<RestoreType>(), RESTORE_WHATSAPP);
        QCOMPARE(failed.count(), failure ? 1 : 0);
        if (failure) {
            QCOMPARE(failed.at(0).at(0).value<RestoreType>(), RESTORE_WHATSAPP);
            QCOMPARE(failed.at(0).at(1).toInt(), failure);
        }
    }

    // Every failure code with the title the user reads; codes of their own
    // drop the general hints and "Note:".
    void failurePage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hints");
        // Keeps the rows in column order and converts the title from UTF-8. The type affects the
        // text only for code 2011; in the other rows it shows that the message holds for that kind
        // of restore.
        auto row = [](const char* name, int type, int code, const char* title, bool hints) {
            QTest::newRow(name) << type << code << QString::fromUtf8(title) << hints;
        };
        row("-37", 1, -37, "Failed to restore your device. Please turn off Find My iPhone/iPad on your device and try again.", false);
        row("-36", 1, -36, "Failed to restore due to insufficient space on your computer or iOS device.Please check and clean space first.", false);
        row("-35", 1, -35, "Failed to restore. An error (-35) occurred. Please unlock your device to try again.", false);
        row("-32", 0, -32, "Failed to restore your device because the backup file is not complete. Please choose another backup.", false);
        row("-30", 1, -30, "Failed to restore. An error (-30) occurred. Please restart your device and try again.", false);
        // The wording matches the general message for unlisted codes, but this code counts as one
        // of its own, so the hints must stay away.
        row("-20", 1, -20, "Failed to restore. An error (-20) occurred.", false);
        row("-19", 1, -19, "Failed to restore your device because the device is disconnected.", false);
        row("-10", 0, -10, "A connection error (-10) occurred.", false);
        row("-2", 1, -2, "A connection error (-2) occurred. Please restart your device and try again.", false);
        // For a missing app, the type picks the name: 2 gives WeChat and 3 gives WhatsApp, while
        // types 1 and 4 get the wording about the corresponding apps.
        row("2011 wechat", 2, 2011, "Failed to restore your device. Please install WeChat app on your device and try again.", false);
        row("2011 whatsapp", 3, 2011, "Failed to restore your device. Please install WhatsApp app on your device and try again.", false);
        row("2011 partial", 1, 2011, "Failed to restore your device. Please install the corresponding apps on your device and try again.", false);
        row("2011 messages", 4, 2011, "Failed to restore your device. Please install the corresponding apps on your device and try again.", false);
        // From here on the codes have no message of their own, so the number is put into a general
        // sentence and the hints are shown.
        row("73 unknown event", 1, 73, "Failed to restore. An error (73) occurred.", true);
        row("5", 1, 5, "Failed to restore. An error (5) occurred.", true);
        row("-1", 0, -1, "Failed to restore. An error (-1) occurred.", true);
        // Type 7 is outside the range of restore types. The message for -19 does not depend on the
        // type, so the page still gets its full text.
        row("outside types", 7, -19, "Failed to restore your device because the device is disconnected.", false);
    }
    void failurePage()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(bool, hints);
        // The page starts as a full restore, so the type check at the end proves that the setter
        // stores the type it is given.
        Page page(RESTORE_FULL_BACKUP);
        page.view.SetRestoreFailPage(RestoreType(type), code);
        QCOMPARE(page.text("label_title"), title);
        QCOMPARE(page.visible("label_note"), hints);
        // Without hints the labels must be empty as well, so no old hint text stays behind in
        // them.
        QCOMPARE(page.text("label_text1"), hints ? kHint1 : QString());
        QCOMPARE(page.text("label_text2"), hints ? kHint2 : QString());
        QCOMPARE(page.text("label_text3"), hints ? kHint3 : QString());
        QVERIFY(!page.visible("label_text4"));
        QVERIFY(!page.visible("label_subTitle"));
        QVERIFY(!page.visible("progressBar"));
        QVERIFY(!page.visible("pushButton_link"));
        QVERIFY(!page.visible("pushButton_back"));
        QVERIFY(page.visible("pushButton_next"));
        QVERIFY(!page.visible("btn_stop"));
        QCOMPARE(page.nextCaption(), QStringLiteral("Try Again"));
        QCOMPARE(int(page.view.GetRestoreType()), type);
    }

    void failurePageShowsHintsAgain()
    {
        Page page(RESTORE_FULL_BACKUP);
        // Code -19 has its own message and removes the hints, while 12 has none and must bring
        // back both the note and the texts. A setter that only ever hid them would fail here.
        page.view.SetRestoreFailPage(RESTORE_PARTIAL_BACKUP, -19);
        QVERIFY(!page.visible("label_note"));
        page.view.SetRestoreFailPage(RESTORE_PARTIAL_BACKUP, 12);
        QVERIFY(page.visible("label_note"));
        QCOMPARE(page.text("label_note"), QStringLiteral("Note:"));
        QCOMPARE(page.text("label_text2"), kHint2);
    }

    void successPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("link"); // empty: hidden
        const QString device = QStringLiteral("You can view the restored data on your iOS device.");
        // The full backup is the one type without a preview link. Types 1, 5 and 6 share all their
        // texts, while 2, 3 and 4 name their kind of data.
        QTest::newRow("full") << 0 << "The full backup has been restored successfully." << device << QString();
        QTest::newRow("partial") << 1 << "The data has been restored successfully." << device << "Continue Previewing Data >>";
        QTest::newRow("wechat") << 2 << "WeChat data has been restored successfully."
                                << "You can view the restored WeChat data on your iOS device."
                                << "Continue Previewing WeChat Data >>";
        QTest::newRow("whatsapp") << 3 << "WhatsApp data has been restored successfully."
                                  << "You can view the restored WhatsApp data on your iOS device."
                                  << "Continue Previewing WhatsApp Data >>";
        QTest::newRow("messages") << 4 << "Messages have been restored successfully."
                                  << "You can view the restored messages on your iOS device."
                                  << "Continue Previewing Messages >>";
        QTest::newRow("icloud local") << 5 << "The data has been restored successfully." << device << "Continue Previewing Data >>";
        QTest::newRow("icloud download") << 6 << "The data has been restored successfully." << device << "Continue Previewing Data >>";
    }
    void successPage()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, link);
        // One instance serves every restore: start from a full restore's page.
        Page page(RESTORE_FULL_BACKUP);
        // A full restore's page hides the link, so for the other types the second call has to show
        // it again and replace every text.
        page.view.SetRestoreSuccessPage(RESTORE_FULL_BACKUP);
        page.view.SetRestoreSuccessPage(RestoreType(type));
        QCOMPARE(page.text("label_title"), title);
        QCOMPARE(page.text("label_subTitle"), subtitle);
        QCOMPARE(page.visible("pushButton_link"), !link.isEmpty());
        if (!link.isEmpty())
            QCOMPARE(page.child<QPushButton>("pushButton_link")->text(), link);
        QCOMPARE(page.nextCaption(), QStringLiteral("Done"));
        QVERIFY(page.visible("pushButton_next"));
        QVERIFY(!page.visible("pushButton_back"));
        QVERIFY(!page.visible("progressBar"));
        QVERIFY(!page.visible("label_ProgressValue"));
        QVERIFY(!page.visible("label_note"));
        QVERIFY(!page.visible("btn_stop"));

        QSignalSpy next(&page.view, &ExportRestoreCommonView::signalRestoreModuleNext);
        // The button only reports the click along with the type last set. The page stays visible,
        // which leaves the next step to whoever receives the signal.
        QTest::mouseClick(page.child("pushButton_next"), Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QCOMPARE(next.at(0).at(0).value<RestoreType>(), RestoreType(type));
        QVERIFY(page.view.isVisible());
        if (!link.isEmpty()) {
            QSignalSpy more(&page.view, &ExportRestoreCommonView::signalRestoreSuccessContinuePreviewData);
            QTest::mouseClick(page.child("pushButton_link"), Qt::LeftButton);
            QCOMPARE(more.count(), 1);
            QCOMPARE(more.at(0).at(0).value<RestoreType>(), RestoreType(type));
        }
    }

    void successPageWithAnUnknownTypeKeepsItsTexts()
    {
        Page page(RESTORE_FULL_BACKUP);
        // Type 7 has no texts of its own, so the title set for WeChat has to remain instead of
        // being cleared.
        page.view.SetRestoreSuccessPage(RESTORE_WECHAT);
        page.view.SetRestoreSuccessPage(RestoreType(7));
        QCOMPARE(page.text("label_title"), QStringLiteral("WeChat data has been restored successfully."));
    }

    // No restore page offers a stop button: nothing would answer it. The
    // same instance serves every restore, so each setter hides it again.
    void noRestorePageShowsTheStopButton_data()
    {
        QTest::addColumn<int>("type");
        // Runs over the enum values from 0 to 6, the same range as the success table. A type added
        // after the last one is not covered until this bound moves.
        for (int type = RESTORE_FULL_BACKUP; type <= RESTORE_ICLOUD_DOWNLOAD; ++type)
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void noRestorePageShowsTheStopButton()
    {
        QFETCH(int, type);
        const RestoreType restore = RestoreType(type);
        Page page(restore);
        // Goes through progress, a progress event, success, failure and progress again on one
        // view, checking after each step, since any of them could bring the button back.
        page.view.SetRestoreProgressPage(restore);
        QVERIFY(!page.visible("btn_stop"));
        page.view.slotRestoreCallBack(RestoreEvent::Progress, 40);
        QVERIFY(!page.visible("btn_stop"));
        page.view.SetRestoreSuccessPage(restore);
        QVERIFY(!page.visible("btn_stop"));
        page.view.SetRestoreFailPage(restore, -19);
        QVERIFY(!page.visible("btn_stop"));
        page.view.SetRestoreProgressPage(restore);
        QVERIFY(!page.visible("btn_stop"));
    }

    // ---- simulated copy phase ----

    // 3,000 MiB: base 2 s, slowing down from 50 and holding at 99 until the
    // phase ends.
    void copyPhasePace()
    {
        Page page(RESTORE_FULL_BACKUP);
        page.view.SetRestoreProgressPage(RESTORE_FULL_BACKUP);
        // 3,145,728,000 bytes are 200 chunks of 15 MiB at 10 ms each, which gives the base of 2000
        // ms. The slots are called directly, so the test does not wait for these intervals.
        page.view.slotRestoreBackupSize(3145728000ULL);
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 0);
        QTimer* timer = page.copyTimer();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        QCOMPARE(page.text("label_title"), kStage0);

        // The pace beyond the base is the simulated progress's law, tested
        // there; here the page shows every step.
        page.view.slotUpdateProgressBar();
        QCOMPARE(page.percent(), QStringLiteral("0%"));
        for (int p = 1; p <= 99; ++p) {
            page.view.slotUpdateProgressBar();
            QCOMPARE(page.bar(), p);
            // The interval has grown to four times the base by 50, and to 32 times, 64000 ms, by
            // 99.
            if (p == 50)
                QCOMPARE(timer->interval(), 8000);
        }
        // Further ticks must neither pass 99 nor stop the timer, because the phase ends with a
        // callback and not by reaching a value.
        for (int i = 0; i < 3; ++i) {
            page.view.slotUpdateProgressBar();
            QCOMPARE(page.percent(), QStringLiteral("99%"));
            QCOMPARE(timer->interval(), 64000);
            QVERIFY(timer->isActive());
        }

        // The end of the phase: the timer goes, the last value stays.
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 100);
        QVERIFY(!page.copyTimer());
        QCOMPARE(page.percent(), QStringLiteral("99%"));
        // A full restore drops real values lower than the last real one. The simulated 99 must not
        // count as one, or this 40 would be ignored.
        page.view.slotRestoreCallBack(RestoreEvent::Progress, 40);
        QCOMPARE(page.percent(), QStringLiteral("40%"));
    }

    // Base interval in 64 bits, never below 1 ms, and 32 of them fit.
    void copyPhaseBaseInterval_data()
    {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<int>("base");
        // With no size the base would be 0, and a Qt timer with interval 0 fires on every pass of
        // the event loop; hence the floor of 1 ms. One byte under 15 MiB also makes 0 whole
        // chunks.
        QTest::newRow("none sent") << quint64(0) << 1;
        QTest::newRow("under 15 MiB") << quint64(15728639) << 1;
        QTest::newRow("15 MiB") << quint64(15728640) << 10;
        // Only whole chunks count, so this size still gives 1 chunk and 10 ms. 64 GiB gives 4369
        // chunks and 43690 ms.
        QTest::newRow("just under 30 MiB") << quint64(31457279) << 10;
        QTest::newRow("64 GiB") << quint64(68719476736ULL) << 43690;
        // The largest int divided by 32 and rounded down is 67108863. Capping the base there keeps
        // the slowest interval, 2147483616 ms, within an int.
        QTest::newRow("beyond 32 bits of chunks") << quint64(0xFFFFFFFFFFFFFFFFULL) << 67108863;
    }
    void copyPhaseBaseInterval()
    {
        QFETCH(quint64, size);
        QFETCH(int, base);
        Page page(RESTORE_FULL_BACKUP);
        page.view.SetRestoreProgressPage(RESTORE_FULL_BACKUP);
        page.view.slotRestoreBackupSize(size);
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 0);
        QTimer* timer = page.copyTimer();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), base);
        // A hundred ticks bring the bar to 99, where the interval is at its longest; an overflow
        // there would show as a wrong or negative number.
        for (int p = 0; p <= 99; ++p)
            page.view.slotUpdateProgressBar();
        QCOMPARE(timer->interval(), 32 * base);
        QVERIFY(timer->interval() > 0);
    }

    void copyPhaseRestartsWithOneTimer()
    {
        Page page(RESTORE_PARTIAL_BACKUP);
        page.view.SetRestoreProgressPage(RESTORE_PARTIAL_BACKUP);
        page.view.slotRestoreBackupSize(157286400ULL);
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 0);
        // Sixty ticks reach 59%, past the point where the pace slows, so the restart has to undo
        // both the value and the longer interval.
        for (int i = 0; i < 60; ++i)
            page.view.slotUpdateProgressBar();
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 0);
        QTimer* timer = page.copyTimer();
        QVERIFY(timer);
        // 157,286,400 bytes are 10 chunks, so the base is 100 ms. The size was sent once, before
        // the first start, and still applies after the restart.
        QCOMPARE(timer->interval(), 100);
        page.view.slotUpdateProgressBar();
        QCOMPARE(page.percent(), QStringLiteral("0%"));
        // 74 with 100 and no timer, or a value in between, changes nothing.
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 100);
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 100);
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 30);
        QVERIFY(!page.copyTimer());
        QCOMPARE(page.percent(), QStringLiteral("0%"));
    }

    // Success, every failure (also the main window's own -10) and a new
    // progress page end the copy phase, whatever the kind of restore.
    void copyPhaseEndsWithTheRestore_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("how");
        // The second column says how the phase ends: a number is sent as an event, while close and
        // again stand for calling slotCloseTimer and setting a new progress page.
        for (int type : {0, 1, 2, 6}) {
            QTest::addRow("success %d", type) << type << QString::number(RestoreEvent::Succeeded);
            QTest::addRow("failure code %d", type) << type << QString::number(RESTORE_ERROR_NO_SPACE);
            QTest::addRow("failure 73 %d", type) << type << QString::number(RestoreEvent::Failed);
            QTest::addRow("unknown event %d", type) << type << "99";
            QTest::addRow("device lost %d", type) << type << "close";
            QTest::addRow("next restore %d", type) << type << "again";
        }
    }
    void copyPhaseEndsWithTheRestore()
    {
        QFETCH(int, type);
        QFETCH(QString, how);
        Page page{RestoreType(type)};
        page.view.SetRestoreProgressPage(RestoreType(type));
        // Two chunks give a base of 20 ms. The ten direct ticks below show 0 to 9%, so there is
        // simulated progress to be cleared.
        page.view.slotRestoreBackupSize(31457280ULL);
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 0);
        for (int i = 0; i < 10; ++i)
            page.view.slotUpdateProgressBar();
        QVERIFY(page.copyTimer());
        // The value sent with a numeric event matters only to RestoreEvent::Failed, which takes
        // its code from there.
        if (how == "close")
            page.view.slotCloseTimer();
        else if (how == "again")
            page.view.SetRestoreProgressPage(RestoreType(type));
        else
            page.view.slotRestoreCallBack(how.toInt(), RESTORE_ERROR_DEVICE_LOCKED);
        QVERIFY(!page.copyTimer());

        // A later copy phase starts from 0.
        page.view.SetRestoreProgressPage(RestoreType(type));
        // The size is not sent again. If the simulated count had survived, the next tick would
        // show 10% rather than 0%.
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 0);
        page.view.slotUpdateProgressBar();
        QCOMPARE(page.percent(), QStringLiteral("0%"));
    }

    // The timer really drives the page through the event loop.
    void copyTimerTicks()
    {
        Page page(RESTORE_FULL_BACKUP);
        page.view.SetRestoreProgressPage(RESTORE_FULL_BACKUP);
        page.view.slotRestoreCallBack(RestoreEvent::CopyPhase, 0);
        QTimer* timer = page.copyTimer();
        QVERIFY(timer);
        // Triggers the signal by name, since QTimer keeps timeout for its own use. Exactly two
        // ticks are sent, 0% and then 1%, so the result does not depend on timing, while the
        // connection from timer to page is still tested.
        QMetaObject::invokeMethod(timer, "timeout");
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(page.percent(), QStringLiteral("1%"));
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ExportRestoreCommonView_restore)
#include "tst_ExportRestoreCommonView_restore.moc"
