/*
 * Tests a restore page by building a fresh one in each test, driving it through its public calls
 * and simulated clicks, then reading child widgets found by object name. The outcome is seen in
 * widget states, in the selection record the page returns, and in its two signals, caught by
 * spies. Two things outlive a single page: a temporary home folder, where tests write the settings
 * file that the page rereads, and the queue of prepared dialog answers. HOME must point at that
 * folder before a page is built, and init() empties the queue before each test.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>

#include "DeviceConnectionHelp.h"
#include "Full_ParticalRestoreView.h"
#include "ModalSeam.h"

Q_DECLARE_METATYPE(QList<int>)

namespace {

// Markup is taken out by a round trip through a text document, which also turns escaped characters
// back into plain ones. A label set to plain text keeps its tags in the result, since the user
// would see them too.
QString Shown(const QLabel* label)
{
    // What the user reads, whether the label is rich text or not.
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

} // namespace

class tst_Full_ParticalRestoreView : public QObject
{
    Q_OBJECT

private:
    // Searches the whole widget tree for both type and name, so a child of another class counts as
    // missing. A miss ends the run through qFatal, which is why callers use the result without a
    // null check.
    template <typename T>
    static T* Child(QWidget* page, const char* name)
    {
        T* child = page->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no child %s", name);
        return child;
    }
    QString SettingsFolder() const { return m_home.path() + "/AppData/Local/velmoraSet/TesselPro"; }
    // Replaces the whole file on each call and closes it on return, so the page's next read finds
    // the complete new text. The body goes in unescaped, which lets a test pass broken XML. A
    // failed open leaves this helper, not the calling test.
    void WriteSettings(const QString& body)
    {
        QFile file(SettingsFolder() + "/setting.xml");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settingType>" + body.toUtf8() + "</settingType>\n");
    }
    // Shared by all tests of the run and removed with the test object. A settings file written by
    // one test therefore stays in place for those after it.
    QTemporaryDir m_home;

    static QWidget* PreviewButton(QWidget* page) { return Child<QWidget>(page, "btn_Preview_Restore"); }
    static QWidget* DirectButton(QWidget* page) { return Child<QWidget>(page, "btn_DiretlyRestore"); }

private slots:
    // The settings store reads the home folder's file; give it one of ours.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        // Opening a file for writing does not create its folders, so WriteSettings relies on this
        // path being there.
        QDir().mkpath(SettingsFolder());
    }

    void init()
    {
        // Runs before each test and each data row. Answers left over from a test that stopped
        // early would otherwise be used up by the next one.
        ModalSeam::clearAnswers();
        // The signal spies need the type registered to record it as an argument. Registering it
        // again does no harm.
        qRegisterMetaType<RestoreType>();
    }

    // The last two columns are page indexes of the left side: 0 is the full side, 1 the partial
    // side. The type is kept as a number and cast to RestoreType in the test.
    void leftSideAndBarByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("freshPage");
        QTest::addColumn<int>("afterNoDevice");
        QTest::newRow("full") << 0 << 0 << 0;
        QTest::newRow("partial") << 1 << 1 << 1;
        // Per-app types keep the side last shown: the form's partial side
        // until the no-device state turns it to the full side.
        QTest::newRow("wechat") << 2 << 1 << 0;
        QTest::newRow("whatsapp") << 3 << 1 << 0;
        QTest::newRow("messages") << 4 << 1 << 0;
        QTest::newRow("icloud local") << 5 << 1 << 0;
    }
    void leftSideAndBarByType()
    {
        QFETCH(int, type);
        QFETCH(int, freshPage);
        QFETCH(int, afterNoDevice);
        Full_ParticalRestoreView page(RestoreType(type), nullptr);
        // Children of a window that was not shown report themselves as invisible, so the
        // visibility checks below depend on this call.
        page.show();
        auto* stack = Child<QStackedWidget>(&page, "stackedWidget");
        QCOMPARE(stack->currentIndex(), freshPage);
        // The index is read on both sides of this call because the same type can give two answers:
        // type 2 starts at 1 and ends at 0, while type 1 stays at 1.
        page.ShowNoDevice();
        QCOMPARE(stack->currentIndex(), afterNoDevice);

        QVERIFY(!Child<QWidget>(&page, "pushButton_next")->isVisible());
        QVERIFY(PreviewButton(&page)->isVisible());
        QVERIFY(DirectButton(&page)->isVisible());
        QCOMPARE(Child<QPushButton>(&page, "btn_Preview_Restore")->text(), QStringLiteral("Preview & Restore"));
        QCOMPARE(Child<QPushButton>(&page, "btn_DiretlyRestore")->text(), QStringLiteral("Diretly Restore"));
    }

    void leftSideTexts()
    {
        Full_ParticalRestoreView page(RESTORE_FULL_BACKUP, nullptr);
        QCOMPARE(Child<QLabel>(&page, "Full_label_title")->text(),
                 QStringLiteral("Restore All Data & Settings to Device"));
        // Init on an existing page switches it to another type, so one page serves both halves of
        // this test.
        page.Init(RESTORE_PARTIAL_BACKUP);
        QCOMPARE(Child<QLabel>(&page, "label_Partical")->text(),
                 QStringLiteral("Choose the Data Type to Preview & Restore"));
        QVERIFY(!Child<QCheckBox>(&page, "checkBox_Partical")->isChecked());

        // The four data types are fixed: all ticked, and the user cannot change them.
        auto* list = Child<QListWidget>(&page, "listWidget");
        QVERIFY(!list->isEnabled());
        QStringList names;
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->text();
            QCOMPARE(list->item(row)->checkState(), Qt::Checked);
        }
        QCOMPARE(names, (QStringList{"Contacts", "Messages", "WhatsApp", "WeChat"}));
        // The record holds row numbers, not names. With four ticked rows it is 0 to 3, filled in
        // without a change to the list by the user.
        QCOMPARE(page.GetSelection().listCheckedRows, (QList<int>{0, 1, 2, 3}));
        QVERIFY(!page.IsOnlyContactsChecked());
    }

    void selectionFollowsTheList()
    {
        Full_ParticalRestoreView page(RESTORE_PARTIAL_BACKUP, nullptr);
        auto* list = Child<QListWidget>(&page, "listWidget");
        auto* box = Child<QCheckBox>(&page, "checkBox_Partical");
        box->setChecked(true);
        // The record takes the box's state only at the next item change.
        QVERIFY(!page.GetSelection().bPartialChecked);
        // A disabled list still accepts changes made in code, and each one refreshes the record.
        // Row 0, Contacts, is left out and so stays ticked.
        for (int row = 1; row < list->count(); ++row)
            list->item(row)->setCheckState(Qt::Unchecked);
        // A half-ticked row does not count as checked: rows 1 to 3 drop out and the record is left
        // with row 0 alone.
        list->item(1)->setCheckState(Qt::PartiallyChecked);
        QVERIFY(page.GetSelection().bPartialChecked);
        QCOMPARE(page.GetSelection().listCheckedRows, QList<int>{0});
        QVERIFY(page.IsOnlyContactsChecked());
    }

    // The record keeps the newest backup folder of the settings, re-read
    // at every change of the list.
    void selectionTakesTheNewestBackupFolder()
    {
        Full_ParticalRestoreView page(RESTORE_PARTIAL_BACKUP, nullptr);
        // Setting a state the item already has signals nothing, so the steps below alternate
        // between unchecked and checked to make each one a real change.
        auto* item = page.findChild<QListWidget*>("listWidget")->item(2);
        // Of several folders the last one in the file is taken as the newest. The blank inside the
        // path must survive.
        WriteSettings("<BackupPath><backupPath>/old</backupPath></BackupPath>"
                      "<BackupPath><backupPath>/b c/new</backupPath></BackupPath>");
        item->setCheckState(Qt::Unchecked);
        QCOMPARE(page.GetSelection().strBackupPath, QStringLiteral("/b c/new"));
        // Settings without a backup folder give an empty path; the one read before must not
        // linger.
        WriteSettings("<ExportType><type>.XLS</type></ExportType>");
        item->setCheckState(Qt::Checked);
        QCOMPARE(page.GetSelection().strBackupPath, QString());
        // The XML breaks off inside the path. The text read up to there is dropped, so the result
        // is empty and not /x.
        WriteSettings("<BackupPath><backupPath>/x");
        item->setCheckState(Qt::Unchecked);
        QCOMPARE(page.GetSelection().strBackupPath, QString());
    }

    // Restore buttons: disabled without a device, enabled once one is
    // connected, untouched by the connecting state.
    void deviceStates()
    {
        Full_ParticalRestoreView page(RESTORE_FULL_BACKUP, nullptr);
        page.show();
        auto* title = Child<QLabel>(&page, "label_title");
        auto* details = Child<QStackedWidget>(&page, "stackedWidget_2");
        auto* help = Child<QWidget>(&page, "btn_connection_help");
        // Read before any device call, so this is the text the page starts with.
        QCOMPARE(title->text(), QStringLiteral("Please Connect Your iOS Device."));

        page.ShowNoDevice();
        QCOMPARE(Shown(title), QStringLiteral("Please Connect Your iOS Device."));
        QVERIFY(help->isVisible());
        QVERIFY(!PreviewButton(&page)->isEnabled());
        QVERIFY(!DirectButton(&page)->isEnabled());

        page.ShowDeviceConnecting();
        QCOMPARE(Shown(title), QStringLiteral("Connecting Your Device."));
        QCOMPARE(details->currentWidget()->objectName(), QStringLiteral("page_3"));
        // Still disabled because the state before was no device. Further down the same call
        // follows a connected device and the buttons stay enabled.
        QVERIFY(!PreviewButton(&page)->isEnabled());

        page.ShowDeviceConnected("iPhone10,3", "Anna's iPhone", "12.50GB", "F2LX1234");
        QCOMPARE(Shown(title), QStringLiteral("Anna's iPhone has been connected."));
        // Shown() strips the markup, so the colour can be checked in the raw text alone.
        QVERIFY(title->text().contains(QLatin1String("<font color=red>")));
        QCOMPARE(details->currentWidget()->objectName(), QStringLiteral("page_4"));
        QCOMPARE(Shown(Child<QLabel>(&page, "label_remain_space")), QStringLiteral("Available Storage: 12.50GB"));
        QVERIFY(Child<QLabel>(&page, "label_remain_space")->text().contains(QLatin1String("#4088ff")));
        QCOMPARE(Child<QLabel>(&page, "label_sn")->text(), QStringLiteral("Serial Number: F2LX1234"));
        auto* picture = Child<QLabel>(&page, "label_conn_status");
        QCOMPARE(picture->size(), QSize(194, 349));
        QVERIFY(picture->styleSheet().contains(QLatin1String("BackupExport/iphone.png")));
        QVERIFY(!picture->text().isEmpty());
        QVERIFY(PreviewButton(&page)->isEnabled());
        QVERIFY(DirectButton(&page)->isEnabled());

        page.ShowDeviceConnecting();
        QVERIFY(PreviewButton(&page)->isEnabled());

        page.ShowNoDevice();
        // Losing the device must clear its details, or the page would go on showing the storage
        // and serial number of a device that is gone.
        QVERIFY(Child<QLabel>(&page, "label_remain_space")->text().isEmpty());
        QVERIFY(Child<QLabel>(&page, "label_sn")->text().isEmpty());
        QVERIFY(!DirectButton(&page)->isEnabled());
    }

    // Text from the device is shown as it is, never interpreted.
    void deviceTextsShowLiterally()
    {
        Full_ParticalRestoreView page(RESTORE_FULL_BACKUP, nullptr);
        // Each argument carries tags, and the name a bare ampersand as well. If a tag were
        // interpreted, Shown() would lose it and the serial line would end in a bare S.
        page.ShowDeviceConnected("iPhone1,1", "<b>x</b> & <img src=y>", "<i>5GB</i>", "<u>S</u>");
        QCOMPARE(Shown(Child<QLabel>(&page, "label_title")),
                 QStringLiteral("<b>x</b> & <img src=y> has been connected."));
        QCOMPARE(Shown(Child<QLabel>(&page, "label_remain_space")), QStringLiteral("Available Storage: <i>5GB</i>"));
        QCOMPARE(Shown(Child<QLabel>(&page, "label_sn")), QStringLiteral("Serial Number: <u>S</u>"));
    }

    void restoreButtonsLeadOnWithTheType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("button");
        // Six types with two buttons each give twelve rows, each with its own name so that a
        // failure points to one pair.
        for (int type = 0; type <= 5; ++type) {
            QTest::addRow("preview %d", type) << type << QByteArray("btn_Preview_Restore");
            QTest::addRow("direct %d", type) << type << QByteArray("btn_DiretlyRestore");
        }
    }
    void restoreButtonsLeadOnWithTheType()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, button);
        // The page is built for one type and then set to the row's type. The signal must carry the
        // type of the latest Init, not that of the constructor.
        Full_ParticalRestoreView page(RESTORE_FULL_BACKUP, nullptr);
        page.Init(RestoreType(type));
        page.show();
        // The buttons react to clicks only with a device connected.
        page.ShowDeviceConnected("iPhone1,1", "A", "1GB", "S");
        QSignalSpy next(&page, &Full_ParticalRestoreView::signalRestoreNext);
        QSignalSpy back(&page, &Full_ParticalRestoreView::signalRestoreModuleBack);
        QTest::mouseClick(Child<QWidget>(&page, button.constData()), Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QCOMPARE(next.at(0).at(0).value<RestoreType>(), RestoreType(type));
        QCOMPARE(back.count(), 0);
    }

    void disabledRestoreButtonsEmitNothing()
    {
        Full_ParticalRestoreView page(RESTORE_WECHAT, nullptr);
        page.show();
        page.ShowNoDevice();
        QSignalSpy next(&page, &Full_ParticalRestoreView::signalRestoreNext);
        QTest::mouseClick(PreviewButton(&page), Qt::LeftButton);
        QTest::mouseClick(DirectButton(&page), Qt::LeftButton);
        QCOMPARE(next.count(), 0);
    }

    // However often the page is set up, one click is one signal or dialog.
    void backAndHelpOnceAfterManyShowings()
    {
        // The constructor and three Init calls set the page up repeatedly. If each Init added its
        // own connections, a single click would be counted several times below.
        Full_ParticalRestoreView page(RESTORE_PARTIAL_BACKUP, nullptr);
        for (int i = 0; i < 3; ++i)
            page.Init(RESTORE_MESSAGES);
        page.show();
        QSignalSpy back(&page, &Full_ParticalRestoreView::signalRestoreModuleBack);
        QTest::mouseClick(Child<QWidget>(&page, "pushButton_back"), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.at(0).at(0).value<RestoreType>(), RESTORE_MESSAGES);

        // Two answers are queued for one click. One left afterwards proves that exactly one dialog
        // ran; none left would mean two.
        ModalSeam::queueAnswer(QDialog::Accepted);
        ModalSeam::queueAnswer(QDialog::Accepted);
        QTest::mouseClick(Child<QWidget>(&page, "btn_connection_help"), Qt::LeftButton);
        QCOMPARE(ModalSeam::pendingAnswers(), 1);
        ModalSeam::clearAnswers();
        // Objects given to deleteLater wait for the event loop, which does not run here.
        // Delivering those events by hand lets the search below see whether a help dialog was left
        // behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<DeviceConnectionHelp*>(w));
    }
};

// The test class is declared in a source file, so the generated moc code has to be included after
// it.
QTEST_MAIN(tst_Full_ParticalRestoreView)
#include "tst_Full_ParticalRestoreView.moc"
