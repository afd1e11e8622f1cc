/*
 * Checks how the window lists backups and moves between the list and the choice page, against a
 * fake core and host. Each test case builds a Module of its own, adds entries to the core, shows
 * the window by message and sends enumeration events; adding an entry tells the window nothing, so
 * an event has to follow. Events are raised on a worker thread and take effect once the test's
 * event loop has run. The tests then read the table, the current page and the messages the host
 * received.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <set>

#include "FakeCore.h"
#include "FakeHost.h"
#include "contract/ICallBackConnectITunes.h"
#include "ModalSeam.h"
#include "contract/ModuleMessage.h"
#include "RestoreBackupListView.h"
#include "RestoreFullBackupGuideView.h"
#include "SalvoMainWindow.h"
#include "VLMessageBox.h"

namespace {

const QString kEncryptedText = QStringLiteral(
    "Due to the limitation of iTunes, Velmora doesn't supports restoring the encrypted iTunes backup for now.");

// A core whose entries at some indexes are counted but not there yet.
class FillingCore : public FakeCore
{
public:
    // An index in here makes GetEntry return null while the entry stays in the base core, so
    // clearing the set makes the entry readable under the same index.
    std::set<quint64> pending;
    ICoreDataEntry* GetEntry(quint64 nIndex) override
    {
        return pending.count(nIndex) ? nullptr : FakeCore::GetEntry(nIndex);
    }
};

// The module as the host loads it, with a core the test feeds.
struct Module
{
    // Members are destroyed in reverse order, so core, host and record outlive the window that was
    // initialised from them.
    FillingCore core;
    FakeModuleHost host;
    SModuleData record;
    SalvoMainWindow window;

    Module()
    {
        record = host.moduleRecord(&core, nullptr);
        window.InitModule(&record);
    }

    FakeEntry* backup(const QString& name, int type, int kind = EntryKind::LocalBackup)
    {
        FakeEntry* entry = core.addEntry(kind, name);
        entry->backupType = type;
        entry->date = QStringLiteral("2021-03-04T05:06:07Z");
        return entry;
    }

    // A second call on the same module starts another enumeration and empties the table.
    void showModule()
    {
        KVTSendMessage(window.GetHandle(), MSG_SHOW_WINDOW, 0, 0);
        QCoreApplication::processEvents();
    }

    // One enumeration event, from the core's own thread as the real core sends it.
    void coreEvent(int code)
    {
        ICallBackConnectITunes* callBack = core.enumerationCallBack();
        QVERIFY(callBack);
        // The lambda refers to callBack and code by reference, so it must have run before this
        // function returns; the event loop then delivers what the worker queued for the window's
        // thread.
        FakeCore::runOnWorker([&] { callBack->CallBackConnectITunes(code, 0); });
        QCoreApplication::processEvents();
    }

    // Entries must be in the core before this call: Restarted is the event that reads them, and
    // Complete alone would leave the table empty.
    void loadList()
    {
        showModule();
        coreEvent(BackupListEvent::Restarted);
        coreEvent(BackupListEvent::Complete);
    }

    RestoreBackupListView* list() { return window.findChild<RestoreBackupListView*>(); }
    // Null until the choice page is first opened, which some tests use to show that it was not.
    RestoreFullBackupGuideView* choice() { return window.findChild<RestoreFullBackupGuideView*>(); }
    QTableWidget* table() { return list()->findChild<QTableWidget*>(QStringLiteral("tableWidget_BackupList")); }

    // Column 1 holds the name. Rows come in table order, hidden ones included, so a filter does
    // not shorten the result.
    QStringList rowNames()
    {
        QStringList names;
        for (int row = 0; row < table()->rowCount(); ++row)
            names << table()->item(row, 1)->text();
        return names;
    }

    int messageCount(quint64 number) { return host.mainWindow.messages().count(number); }

    void chooseRow(int row)
    {
        // Item rectangles are in viewport coordinates, and the viewport is what receives the
        // mouse, so the click goes there and not to the table itself. The row must not be hidden,
        // or its rectangle is empty.
        const QRect rect = table()->visualItemRect(table()->item(row, 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseClick(list()->findChild<QPushButton*>(QStringLiteral("pushButton_next")), Qt::LeftButton);
    }
};

} // namespace

class tst_SalvoMainWindow_listing : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and every data row, so an answer left queued by
    // one cannot answer a box in the next.
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void rowsArriveInBurstsAndCompletionRepeats()
    {
        Module module;
        module.showModule();
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        QCOMPARE(module.messageCount(MSG_MODULE_BUSY), 1);
        QCOMPARE(module.core.enumerations(), 1);

        module.backup("A", 1);
        module.core.addEntry(EntryKind::Device, "a device");
        module.coreEvent(BackupListEvent::Restarted);
        QCOMPARE(module.rowNames(), QStringList{"A"});

        module.backup("B", 0, 3);
        module.backup("iCloud account backup", 7, 4);
        module.backup("C", 2);
        module.coreEvent(BackupListEvent::More);
        QCOMPARE(module.rowNames(), (QStringList{"A", "B", "C"}));
        // No entry has been added since the last event, so the rows already read must not be added
        // again.
        module.coreEvent(BackupListEvent::More);
        QCOMPARE(module.rowNames(), (QStringList{"A", "B", "C"}));
        QCOMPARE(module.messageCount(MSG_MODULE_IDLE), 0);

        module.coreEvent(BackupListEvent::Complete);
        QCOMPARE(module.messageCount(MSG_MODULE_IDLE), 1);
        QCOMPARE(module.list()->findChild<QLabel*>(QStringLiteral("label_text"))->text(),
                 QString("Choose a backup to restore:"));

        // Entries that appear after completion still arrive, once each.
        module.backup("D", 0);
        module.coreEvent(BackupListEvent::More);
        module.coreEvent(BackupListEvent::Complete);
        QCOMPARE(module.rowNames(), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(module.messageCount(MSG_MODULE_IDLE), 2);
        // Column 5 numbers the listed rows, not the core's entries: D is the sixth entry added,
        // but with the device and the iCloud entry left out its number is 3.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(module.table()->item(row, 5)->text(), QString::number(row));
    }

    // Complete ends the loading without reading: A is in the core yet gets no row. The host must
    // still be told idle, or it would stay busy, and Next stays disabled with nothing to choose.
    void completionAloneReadsNothing()
    {
        Module module;
        module.backup("A", 1);
        module.showModule();
        module.coreEvent(BackupListEvent::Complete);
        QCOMPARE(module.table()->rowCount(), 0);
        QCOMPARE(module.messageCount(MSG_MODULE_IDLE), 1);
        QVERIFY(!module.list()->findChild<QPushButton*>(QStringLiteral("pushButton_next"))->isEnabled());
    }

    void missingEntryIsReadOnceItIsThere()
    {
        Module module;
        module.backup("A", 1);
        module.backup("X", 5);
        module.backup("B", 0);
        // Index 1 is X. B behind it could be read, but reading stops at the gap, so only A is
        // listed and the core's order is kept when X turns up.
        module.core.pending.insert(1);
        module.showModule();
        module.coreEvent(BackupListEvent::Restarted);
        QCOMPARE(module.rowNames(), QStringList{"A"});

        module.core.pending.clear();
        module.coreEvent(BackupListEvent::More);
        module.coreEvent(BackupListEvent::Complete);
        QCOMPARE(module.rowNames(), (QStringList{"A", "X", "B"}));

        // The ids still name the right entries: B opens the choice page, X (contacts) would not.
        module.chooseRow(2);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.choice()));
    }

    void nextFollowsTheBackupType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("opensChoice");
        QTest::newRow("iTunes") << 0 << true;
        QTest::newRow("own full backup") << 1 << true;
        QTest::newRow("contacts") << 5 << false;
        QTest::newRow("combined apps") << 6 << false;
    }

    void nextFollowsTheBackupType()
    {
        QFETCH(int, type);
        QFETCH(bool, opensChoice);
        Module module;
        module.backup("other", 2);
        module.backup("chosen", type);
        module.loadList();
        module.chooseRow(1);

        QWidget* expected = opensChoice ? static_cast<QWidget*>(module.choice()) : module.list();
        QVERIFY(expected);
        QCOMPARE(module.window.GetCurrentPage(), expected);
        QCOMPARE(module.list()->isVisible(), !opensChoice);
        QVERIFY(ModalSeam::shownTexts().isEmpty());
    }

    void encryptedBackupIsRefused_data()
    {
        QTest::addColumn<bool>("flagKnownToList");
        QTest::newRow("reported by the list") << true;
        QTest::newRow("found on the entry after Next") << false;
    }

    void encryptedBackupIsRefused()
    {
        QFETCH(bool, flagKnownToList);
        Module module;
        module.backup("plain", 1);
        FakeEntry* encrypted = module.backup("locked", 0);
        encrypted->encrypted = flagKnownToList;
        module.loadList();
        // Set after the list has read its rows. In the second data row the list still takes the
        // backup for unencrypted, so the refusal has to come from the entry itself.
        encrypted->encrypted = true;

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        module.chooseRow(1);
        QCOMPARE(ModalSeam::shownTexts(), QStringList{kEncryptedText});
        QCOMPARE(ModalSeam::pendingAnswers(), 0);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        QVERIFY(module.list()->isVisible());
        QVERIFY(!module.choice());
        QCOMPARE(module.table()->currentRow(), 1);
    }

    void backFromChoiceShowsTheListAsLeft()
    {
        Module module;
        module.backup("W", 2);
        module.backup("T1", 0);
        module.backup("F", 1);
        module.backup("T2", 0);
        module.loadList();
        auto* combo = module.list()->findChild<QComboBox*>();
        // Of the four backups only T1 and T2 have type 0. The filter leaves the other rows in the
        // table, so T2 keeps row 3.
        combo->setCurrentIndex(combo->findText(QStringLiteral("iTunes Backups")));
        module.chooseRow(3);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.choice()));

        QTest::mouseClick(module.choice()->findChild<QPushButton*>(QStringLiteral("pushButton_back")), Qt::LeftButton);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        QVERIFY(module.list()->isVisible());
        QVERIFY(!module.choice()->isVisible());
        // Still the one enumeration from the show: going back does not reload.
        QCOMPARE(module.core.enumerations(), 1);
        QCOMPARE(combo->currentText(), QString("iTunes Backups"));
        QCOMPARE(module.table()->currentRow(), 3);
        QCOMPARE(module.rowNames(), (QStringList{"W", "T1", "F", "T2"}));
    }

    void stepBackFromRestoreMode_data()
    {
        QTest::addColumn<RestoreType>("type");
        QTest::addColumn<bool>("toChoice");
        QTest::newRow("full") << RESTORE_FULL_BACKUP << true;
        QTest::newRow("partial") << RESTORE_PARTIAL_BACKUP << true;
        QTest::newRow("WeChat") << RESTORE_WECHAT << false;
        QTest::newRow("downloaded iCloud") << RESTORE_ICLOUD_LOCAL << false;
    }

    void stepBackFromRestoreMode()
    {
        QFETCH(RestoreType, type);
        QFETCH(bool, toChoice);
        Module module;
        module.backup("F", 1);
        module.loadList();
        module.chooseRow(0);
        // With no current page and the choice hidden, the slot has to set the page and show it as
        // well to pass.
        module.window.SwitchPage(nullptr);  // as if a later page were shown
        module.choice()->hide();

        module.window.slotCheckRestoreGuideReturnType(type);
        QWidget* expected = toChoice ? static_cast<QWidget*>(module.choice()) : module.list();
        QCOMPARE(module.window.GetCurrentPage(), expected);
        QVERIFY(expected->isVisible());
        QCOMPARE(module.rowNames(), QStringList{"F"});
    }

    void fullRestoreTypeOpensTheChoice()
    {
        Module module;
        module.loadList();
        module.window.slotCheckRestoreType(RESTORE_FULL_BACKUP);
        QVERIFY(module.choice());
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.choice()));
    }

    void newShowForgetsTheOldList()
    {
        Module module;
        module.backup("F", 1);
        module.loadList();
        QCOMPARE(module.rowNames(), QStringList{"F"});

        // F is still in the core, but no event of the new enumeration has come yet, so the table
        // has to be empty.
        module.showModule();
        QCOMPARE(module.core.enumerations(), 2);
        QCOMPARE(module.table()->rowCount(), 0);
        QCOMPARE(module.list()->findChild<QLabel*>(QStringLiteral("label_text"))->text(),
                 QString("Loading backup files..."));
        // A row id from before the show reaches nothing.
        module.window.slotBackupListNext(0);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        QVERIFY(!module.choice());
    }
};

QTEST_MAIN(tst_SalvoMainWindow_listing)
#include "tst_SalvoMainWindow_listing.moc"
