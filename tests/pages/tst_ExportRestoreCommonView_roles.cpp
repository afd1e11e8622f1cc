/*
 * Checks ExportRestoreCommonView, one widget that takes on many page roles, against a table of
 * expected layouts. Each entry of Layouts() pairs a setter with the captions and visible widgets
 * it must leave behind. The layouts() test applies that setter to a fresh page and then again
 * after every table entry in turn, so anything left over from an earlier role shows up as a
 * failure. Page wraps a shown view and finds its child widgets by name. The remaining tests cover
 * hint texts, the navigation signals and the smaller setters, and often build on the state left by
 * the call before.
 */
#include <QtTest>

#include <functional>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ExportRestoreCommonView.h"

namespace {

// The widgets a layout shows or hides; the device panel's capacity row is
// represented by its "Used:" label.
const QStringList kTracked{"label_title", "label_subTitle", "progressBar", "label_ProgressValue", "label_note",
                           "label_text1", "label_text2", "label_text3", "label_text4", "label_link1",
                           "pushButton_link", "pushButton_Button1", "pushButton_Button2", "btn_stop",
                           "pushButton_back", "pushButton_next", "label_used", "label_connectStatus"};

// One row of the layout table: how to bring the page into a role and what must be seen afterwards.
// An empty caption is not compared, which is how rows without that button, or with it hidden, opt
// out.
struct Layout
{
    // Also the name of the test row. layouts() compares it with "backup cancelling" to choose the
    // expected progress range, so renaming that row changes what is checked.
    const char* name;
    // Holds a plain member setter such as &V::SetFullBackupHomePage as well as a lambda, since
    // std::function calls a member pointer on the view passed in. Setters that need an argument
    // come as lambdas.
    std::function<void(ExportRestoreCommonView&)> set;
    int view;            // GetViewType afterwards, -1: not looked at
    QString title;
    QStringList shown;   // of kTracked; everything else hidden
    QString next;        // Next caption when Next is shown
    // button2 is compared only when button1 is given, so a row has to fill in both or neither.
    QString button1, button2, link;
};

// Shared by the WeChat backup home and the messages restore home, whose second hint must be the
// same sentence.
const QString kBackupHint2 = QStringLiteral("2. Please don't disconnect your device during the process.");
// The base lists hold what a family of roles has in common; rows that differ by one widget go
// through With() or Without(). label_used is absent here, so a backup home has to hide the
// capacity row if it was on before.
const QStringList kHomeShown{"label_title", "label_text1", "label_text2", "label_text3", "pushButton_Button1",
                             "pushButton_Button2", "btn_stop", "pushButton_back", "pushButton_next",
                             "label_connectStatus"};
const QStringList kProgressShown{"label_title", "label_subTitle", "progressBar", "label_ProgressValue", "btn_stop",
                                 "label_connectStatus"};
// Full backup and export success use this list as it is, while the WeChat, WhatsApp and messages
// rows add btn_stop.
const QStringList kSuccessShown{"label_title", "label_subTitle", "pushButton_Button1", "pushButton_Button2",
                                "pushButton_next", "label_connectStatus"};
const QStringList kFailShown{"label_title", "label_text1", "label_text2", "label_text3", "pushButton_next",
                             "label_connectStatus"};
// The one base list with label_used. A restore home must show the capacity row by itself, because
// the first pass in layouts() gets there before the test has called ShowDeviceCapacity().
const QStringList kRestoreHomeShown{"label_title", "label_note", "label_text1", "label_text2", "label_text3",
                                    "label_text4", "pushButton_link", "btn_stop", "pushButton_back",
                                    "pushButton_next", "label_used", "label_connectStatus"};

// Changes its own by-value copy, so the shared lists stay as they are. The extra name lands at the
// end, out of kTracked order, which is why layouts() sorts both sides before comparing.
QStringList With(QStringList list, const QString& extra)
{
    list << extra;
    return list;
}

// removeAll() reports nothing when the name is not in the list, so a misspelt name leaves the
// expectation unchanged.
QStringList Without(QStringList list, const QString& gone)
{
    list.removeAll(gone);
    return list;
}

// The table is built once, on the first call, and handed out by reference. Its entries do not move
// afterwards, so layouts_data() and layouts() can share indexes into it.
const QList<Layout>& Layouts()
{
    using V = ExportRestoreCommonView;
    // The view numbers of the backup roles run in blocks of four, in the order home, progress,
    // success, failure: 5 to 8 for the full backup, 9 to 12 for WeChat, 13 to 16 for WhatsApp and
    // 17 to 20 for messages. The last four fields of a row are the captions of Next, Button1,
    // Button2 and the link.
    static const QList<Layout> layouts{
        {"full backup home", &V::SetFullBackupHomePage, 5, "Make a full backup of your device.", kHomeShown,
         "Back Up", "View and Export Previous Backup >>", "Restore Previous Backup to iOS Device >>", {}},
        {"wechat backup home", &V::SetWeChatBackupHomePage, 9, "Back up WeChat data on your iOS device.", kHomeShown,
         "Back Up", "View and Export Previous WeChat Backup >>", "Restore Previous WeChat Backup to iOS Device >>", {}},
        {"whatsapp backup home", &V::SetWhatsAppBackupHomePage, 13, "Back up WhatsApp data on your iOS device.",
         kHomeShown, "Back Up", "View and Export Previous WhatsApp Backup >>",
         "Restore Previous WhatsApp Backup to iOS Device >>", {}},
        {"messages backup home", &V::SetMessagesBackupHomePage, 17, "Back up messages on your iOS device.", kHomeShown,
         "Back Up", "View and Export Previous Messages Backup >>", "Restore Previous Messages Backup to iOS Device >>",
         {}},
        {"full backup progress", &V::SetFullBackupProgressPage, 6,
         "Backing up the data and settings on your device...", kProgressShown, {}, {}, {}, {}},
        {"wechat backup progress", &V::SetWeChatBackupProgressPage, 10, "Backing up WeChat data on your device...",
         kProgressShown, {}, {}, {}, {}},
        {"whatsapp backup progress", &V::SetWhatsAppBackupProgressPage, 14,
         "Backing up WhatsApp data on your device...", kProgressShown, {}, {}, {}, {}},
        {"messages backup progress", &V::SetMessagesBackupProgressPage, 18, "Backing up Messages on your device...",
         kProgressShown, {}, {}, {}, {}},
        {"full backup success", &V::SetFullBackupSuccessPage, 7, "The device has been backed up successfully.",
         kSuccessShown, "Done", "View and Export Backup >>", "Restore Backup to iOS Device >>", {}},
        {"wechat backup success", &V::SetWeChatBackupSuccessPage, 11, "WeChat data has been backed up successfully.",
         With(kSuccessShown, "btn_stop"), "Done", "View and Export WeChat Backup >>",
         "Restore WeChat Backup to iOS Device >>", {}},
        {"whatsapp backup success", &V::SetWhatsAppBackupSuccessPage, 15,
         "WhatsApp data has been backed up successfully.", With(kSuccessShown, "btn_stop"), "Done",
         "View and Export WhatsApp Backup >>", "Restore WhatsApp Backup to iOS Device >>", {}},
        {"messages backup success", &V::SetMessagesBackupSuccessPage, 19, "Messages have been backed up successfully.",
         With(kSuccessShown, "btn_stop"), "Done", "View and Export Messages Backup >>",
         "Restore Messages Backup to iOS Device >>", {}},
        {"full backup failure", &V::SetFullBackupFailPage, 8, "Failed to back up. Please retry.", kFailShown,
         "Try Again", {}, {}, {}},
        {"wechat backup failure", &V::SetWeChatBackupFailPage, 12, "Failed to back up. Please retry.",
         With(kFailShown, "btn_stop"), "Try Again", {}, {}, {}},
        {"whatsapp backup failure", &V::SetWhatsAppBackupFailPage, 16, "Failed to back up. Please retry.",
         With(kFailShown, "btn_stop"), "Try Again", {}, {}, {}},
        {"messages backup failure", &V::SetMessagesBackupFailPage, 20, "Failed to back up. Please retry.",
         With(kFailShown, "btn_stop"), "Try Again", {}, {}, {}},
        {"export success", &V::SetExportSuccessPage, 3, "The data has been exported successfully.", kSuccessShown,
         "Done", "Continue Previewing Data >>>", "View the Exported Data >>>", {}},
        {"extracting", &V::SetExtractingPage, -1,
         QString::fromUtf8("Extracting data from the backup to your computer. Please wait\u2026"),
         Without(kProgressShown, "label_subTitle"), {}, {}, {}, {}},
        // Ends with Next hidden although its caption is set.
        {"extract success", &V::SetExtractSuccessPage, -1, "The data has been extracted successfully.",
         Without(kSuccessShown, "pushButton_next"), {}, "Continue Previewing Data >>", "View the Extracted Data >>",
         {}},
        {"backup cancelling", &V::SetBackupCancelingPage, -1, "Canceling the process of backup. Please kindly wait...",
         {"label_title", "progressBar", "label_connectStatus"}, {}, {}, {}, {}},
        {"restore home full", [](V& v) { v.SetRestoreHomePage(RESTORE_FULL_BACKUP); }, -1,
         "Restore the full backup to iOS device.", kRestoreHomeShown, "Restore", {}, {},
         "Back Up All Data and Settings on iOS Device >>"},
        {"restore home partial", [](V& v) { v.SetRestoreHomePage(RESTORE_PARTIAL_BACKUP); }, -1,
         "Restore partial backup to your iOS device.", kRestoreHomeShown, "Next", {}, {},
         "Back Up Data on Your iOS Device >>"},
        {"restore home wechat", [](V& v) { v.SetRestoreHomePage(RESTORE_WECHAT); }, -1,
         "Restore WeChat data to your iOS device.", kRestoreHomeShown, "Next", {}, {},
         "Back Up WeChat Data on iOS Device >>"},
        {"restore home whatsapp", [](V& v) { v.SetRestoreHomePage(RESTORE_WHATSAPP); }, -1,
         "Restore WhatsApp data to your iOS device.", kRestoreHomeShown, "Next", {}, {},
         "Back Up WhatsApp Data on iOS Device >>"},
        {"restore home messages", [](V& v) { v.SetRestoreHomePage(RESTORE_MESSAGES); }, -1,
         "Restore messages to your iOS device.", kRestoreHomeShown, "Next", {}, {},
         "Back Up Messages on iOS Device >>"},
        {"restore home icloud", [](V& v) { v.SetRestoreHomePage(RESTORE_ICLOUD_LOCAL); }, -1,
         "Restore iCloud backup to iOS device.", Without(kRestoreHomeShown, "pushButton_link"), "Next", {}, {}, {}},
        {"restore progress", [](V& v) { v.SetRestoreProgressPage(RESTORE_WECHAT); }, -1,
         "Analyzing your backup, please kindly wait...", Without(kProgressShown, "btn_stop"), {}, {}, {}, {}},
        {"restore success", [](V& v) { v.SetRestoreSuccessPage(RESTORE_MESSAGES); }, -1,
         "Messages have been restored successfully.",
         {"label_title", "label_subTitle", "pushButton_link", "pushButton_next", "label_connectStatus"},
         "Done", {}, {}, "Continue Previewing Messages >>"},
        {"restore failure", [](V& v) { v.SetRestoreFailPage(RESTORE_FULL_BACKUP, 12); }, -1,
         "Failed to restore. An error (12) occurred.",
         {"label_title", "label_note", "label_text1", "label_text2", "label_text3", "pushButton_next",
          "label_connectStatus"},
         "Try Again", {}, {}, {}},
    };
    return layouts;
}

// A view that is really on screen, plus lookups by object name. child() settles which widget is
// meant when the device panel holds one of the same name.
struct Page
{
    Page()
        : view(true, VIEW_FULL_BACKUP_HOME, nullptr)
    {
        view.resize(950, 632);
        // isVisible() is false for every child of a hidden window, so without this call shown()
        // would be empty for any layout.
        view.show();
    }
    // Takes pushButton_next, for example, only from outside widget_iPhone, while label_used and
    // label_connectStatus are taken wherever the first match lies. An unknown name ends the whole
    // test run instead of giving null, so callers use the result unchecked.
    QWidget* child(const QString& name)
    {
        auto* panel = view.findChild<QWidget*>(QStringLiteral("widget_iPhone"));
        for (QWidget* w : view.findChildren<QWidget*>(name))
            if (name.startsWith("label_used") || name == "label_connectStatus" || !panel->isAncestorOf(w))
                return w;
        qFatal("no child %s", qPrintable(name));
        // Not reached, as qFatal() aborts; it just gives the function a value on this path.
        return nullptr;
    }
    // Meant for labels and buttons, the two kinds the casts cover. The progress bar has to be read
    // through child() and its value().
    QString text(const QString& name)
    {
        QWidget* w = child(name);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return qobject_cast<QAbstractButton*>(w)->text();
    }
    // Reports in kTracked order. A widget missing from kTracked is never looked at, so a new one
    // on the page must be added there before its visibility is tested.
    QStringList shown()
    {
        QStringList list;
        for (const QString& name : kTracked)
            if (child(name)->isVisible())
                list << name;
        return list;
    }
    ExportRestoreCommonView view;
};

// Lists are compared position by position, so both sides are put into one order first. Duplicates
// stay in, so an expectation that names a widget twice would not match.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Qt Test runs the private slots in turn, and a slot with a matching _data function once per row.
// Each test builds its own view, so no page state carries over between tests or rows.
class tst_ExportRestoreCommonView_roles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. QSignalSpy keeps signal arguments as QVariant, so both enum
    // types must be known to the meta-type system before the navigation tests read them back with
    // value<>().
    void initTestCase()
    {
        qRegisterMetaType<ViewType>();
        qRegisterMetaType<ExportDataType>();
    }

    // Each layout shows its texts and exactly its widgets, whatever layout
    // the page showed before.
    void layouts_data()
    {
        // A row carries just the index, so Layout with its std::function needs no meta-type.
        QTest::addColumn<int>("index");
        for (int i = 0; i < Layouts().size(); ++i)
            QTest::newRow(Layouts().at(i).name) << i;
    }
    void layouts()
    {
        QFETCH(int, index);
        const Layout& layout = Layouts().at(index);
        // One page through every role in turn, as a page reused for many.
        Page page;
        // Pass -1 tries the setter on a freshly built page. Each later pass first applies the
        // entry at "before", which at some point is the layout itself, so setting the same role
        // twice is covered too. A table of N entries gives N + 1 passes per row.
        for (int before = -1; before < Layouts().size(); ++before) {
            if (before >= 0) {
                Layouts().at(before).set(page.view);
                // Turns the capacity row on after the earlier role, so the layout under test has
                // to hide or keep it according to its own list.
                page.view.ShowDeviceCapacity();
            }
            layout.set(page.view);
            const QString context = QStringLiteral("after ") + (before >= 0 ? Layouts().at(before).name : "nothing");
            // The row name tells only the layout under test, so the message adds the earlier role
            // and the widgets found visible. A mismatch leaves the function at once, and the later
            // passes are not run.
            QVERIFY2(Sorted(page.shown()) == Sorted(layout.shown),
                     qPrintable(context + ": " + page.shown().join(' ')));
            QCOMPARE(page.text("label_title"), layout.title);
            if (layout.view >= 0)
                QCOMPARE(int(page.view.GetViewType()), layout.view);
            if (!layout.next.isEmpty())
                QCOMPARE(page.text("pushButton_next"), layout.next);
            if (!layout.button1.isEmpty()) {
                QCOMPARE(page.text("pushButton_Button1"), layout.button1);
                QCOMPARE(page.text("pushButton_Button2"), layout.button2);
            }
            if (!layout.link.isEmpty())
                QCOMPARE(page.text("pushButton_link"), layout.link);
            auto* bar = qobject_cast<QProgressBar*>(page.child("progressBar"));
            // Checked even where the bar is hidden. With minimum and maximum both 0, QProgressBar
            // turns into a busy indicator, so a role set after the cancelling page has to bring
            // the maximum back to 100 for percentages to work.
            QCOMPARE(bar->maximum(), layout.name == QLatin1String("backup cancelling") ? 0 : 100);
        }
    }

    // Walks one page through several roles. Each group of checks belongs to the setter called just
    // before it, so the order of the lines matters.
    void hintTexts()
    {
        Page page;
        page.view.SetWeChatBackupHomePage();
        QCOMPARE(page.text("label_text1"),
                 QStringLiteral("1. This operation will back up all messages and attachments on WeChat."));
        QCOMPARE(page.text("label_text2"), kBackupHint2);
        QCOMPARE(page.text("label_text3"),
                 QStringLiteral("3. You can view, export or restore the backup after the process is finished."));
        page.view.SetFullBackupHomePage();
        QCOMPARE(page.text("label_text2"),
                 QStringLiteral("2. Please don't disconnect your device during the the process."));
        page.view.SetMessagesBackupFailPage();
        QCOMPARE(page.text("label_text1"),
                 QStringLiteral("1. Please check the connection between your device and the computer."));
        QCOMPARE(page.text("label_text3"),
                 QStringLiteral("3. Please check whether there is enough free space on the disk where the program is "
                                "installed. If not, please clean the disk."));
        // Follows the failure page, so the first three hints must be replaced, and label_text4,
        // which the backup roles keep hidden, must be filled as well.
        page.view.SetRestoreHomePage(RESTORE_MESSAGES);
        QCOMPARE(page.text("label_text1"), QStringLiteral("1. The existing messages on your device will be overwritten."));
        QCOMPARE(page.text("label_text2"), kBackupHint2);
        QCOMPARE(page.text("label_text3"), QStringLiteral("3. You can preview messages before restoring."));
        QCOMPARE(page.text("label_text4"), QStringLiteral("4. Your device will restart after the process."));
    }

    // Builds the page in one role and switches it to another so that the two signals can be told
    // apart: Next reports the role now showing, VIEW_FULL_BACKUP_HOME, and Back the one given to
    // the constructor, VIEW_WECHAT_BACKUP_SUCCESS.
    void backupRoleNavigation()
    {
        ExportRestoreCommonView view(true, VIEW_WECHAT_BACKUP_SUCCESS, nullptr);
        view.show();
        view.SetFullBackupHomePage();
        QSignalSpy next(&view, &ExportRestoreCommonView::signal_BackUpExportModuleNext);
        QSignalSpy back(&view, &ExportRestoreCommonView::signal_BackUpExportModuleBack);
        QSignalSpy one(&view, &ExportRestoreCommonView::signal_Button1Click);
        QSignalSpy two(&view, &ExportRestoreCommonView::signal_Button2Click);
        QTest::mouseClick(view.findChild<QWidget*>("pushButton_Button1"), Qt::LeftButton);
        QTest::mouseClick(view.findChild<QWidget*>("pushButton_Button2"), Qt::LeftButton);
        QCOMPARE(one.count(), 1);
        QCOMPARE(two.count(), 1);
        QTest::mouseClick(view.findChild<QWidget*>("pushButton_next"), Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QCOMPARE(next.at(0).at(0).value<ViewType>(), VIEW_FULL_BACKUP_HOME);
        // Next leaves a backup role on screen, whereas Back hides the page, so Back is clicked
        // last.
        QVERIFY(view.isVisible());
        QTest::mouseClick(view.findChild<QWidget*>("pushButton_back"), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.at(0).at(0).value<ViewType>(), VIEW_WECHAT_BACKUP_SUCCESS);
        QVERIFY(!view.isVisible());
    }

    // Built from an ExportDataType instead of a ViewType, the page answers Next with
    // signal_ExportDataModuleNext and hands back the same 4. Unlike in the backup role, this Next
    // also hides the page.
    void exportDataRoleNavigation()
    {
        ExportRestoreCommonView view(true, ExportDataType(4), nullptr);
        view.show();
        // 2 stands for Next alone, as in the barButtons() rows, so the button to click is on show.
        view.ShowBarButtons(2);
        QSignalSpy next(&view, &ExportRestoreCommonView::signal_ExportDataModuleNext);
        QTest::mouseClick(view.findChild<QWidget*>("pushButton_next"), Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QCOMPARE(int(next.at(0).at(0).value<ExportDataType>()), 4);
        QVERIFY(!view.isVisible());
    }

    // 0 shows both buttons, 1 Back alone and 2 Next alone. The rows 3 and -1 go past the range on
    // either side and must leave both hidden.
    void barButtons_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("next");
        QTest::newRow("both") << 0 << true << true;
        QTest::newRow("back") << 1 << true << false;
        QTest::newRow("next") << 2 << false << true;
        QTest::newRow("other") << 3 << false << false;
        QTest::newRow("negative") << -1 << false << false;
    }
    void barButtons()
    {
        QFETCH(int, which);
        QFETCH(bool, back);
        QFETCH(bool, next);
        Page page;
        // This role shows neither button, so where a row expects true, it was ShowBarButtons()
        // that brought the button up.
        page.view.SetFullBackupProgressPage();
        page.view.ShowBarButtons(which);
        QCOMPARE(page.child("pushButton_back")->isVisible(), back);
        QCOMPARE(page.child("pushButton_next")->isVisible(), next);
    }

    // One page carries its state through the whole test, so the calls cannot be reordered freely.
    void smallSetters()
    {
        Page page;
        page.view.SetFullBackupProgressPage();
        page.view.SetProgressValue(37);
        QCOMPARE(page.text("label_ProgressValue"), QStringLiteral("37%"));
        QCOMPARE(qobject_cast<QProgressBar*>(page.child("progressBar"))->value(), 37);
        // New titles also start the progress over: the bar stood at 37 and must fall back to 0.
        page.view.SetProgressTitles("T", "S");
        QCOMPARE(qobject_cast<QProgressBar*>(page.child("progressBar"))->value(), 0);
        QCOMPARE(page.text("label_subTitle"), QStringLiteral("S"));
        page.view.HideProgressValue();
        QVERIFY(!page.child("label_ProgressValue")->isVisible());

        page.view.ShowNoteBlock();
        // No layout in the table shows label_link1, so this is where its caption and visibility
        // are covered.
        page.view.SetNoteTexts("Title", "a", "b", "c", "link");
        QCOMPARE(page.text("label_link1"), QStringLiteral("link"));
        QVERIFY(page.child("label_link1")->isVisible());
        page.view.HideHintLines();
        for (const char* hidden : {"label_text1", "label_text2", "label_text3"})
            QVERIFY2(!page.child(hidden)->isVisible(), hidden);

        // The last argument is the caption of Next, here and in SetHintTexts(), so "Finish" must
        // give way to "Again" below.
        page.view.SetResultTitles("R", "r", "Finish");
        QCOMPARE(page.text("pushButton_next"), QStringLiteral("Finish"));
        page.view.SetHintTexts("H", "1", "2", "3", "Again");
        QCOMPARE(page.text("label_text3"), QStringLiteral("3"));
        QCOMPARE(page.text("pushButton_next"), QStringLiteral("Again"));
        // QLabel::text() returns the string as it was set, so the tags must arrive neither
        // stripped nor escaped.
        page.view.SetTitleText("<b>literal</b>");
        QCOMPARE(page.text("label_title"), QStringLiteral("<b>literal</b>"));

        page.view.SetDeviceStatusText("Busy");
        QCOMPARE(page.text("label_connectStatus"), QStringLiteral("Busy"));
        page.view.HideDeviceInfo();
        QVERIFY(!page.child("label_connectStatus")->isVisible());
        QVERIFY(!page.child("label_used")->isVisible());
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file,
// so the code moc generates has to be compiled here.
QTEST_MAIN(tst_ExportRestoreCommonView_roles)
#include "tst_ExportRestoreCommonView_roles.moc"
