// The window's side of the backup list: the host's show starts the listing,
// the core's events and the window's listing slots reach the list's flow.
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "FakeCore.h"
#include "FakeHost.h"
#include "contract/ICallBackConnectITunes.h"
#include "ModalSeam.h"
#include "contract/ModuleMessage.h"
#include "RestoreBackupListView.h"
#include "RestoreFullBackupGuideView.h"
#include "Full_ParticalRestoreView.h"
#include "LoginICould.h"
#include "SalvoMainWindow.h"
#include "VLMessageBox.h"

namespace {

const QString kEncryptedText = QStringLiteral(
    "Due to the limitation of iTunes, Velmora doesn't supports restoring the encrypted iTunes backup for now.");

// The module as the host loads it, with a core the test feeds.
struct Module
{
    FakeCore core;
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
        FakeCore::runOnWorker([&] { callBack->CallBackConnectITunes(code, 0); });
        QCoreApplication::processEvents();
    }

    void loadList()
    {
        showModule();
        coreEvent(BackupListEvent::Restarted);
        coreEvent(BackupListEvent::Complete);
    }

    RestoreBackupListView* list() { return window.findChild<RestoreBackupListView*>(); }
    RestoreFullBackupGuideView* choice() { return window.findChild<RestoreFullBackupGuideView*>(); }
    QTableWidget* table() { return list()->findChild<QTableWidget*>(QStringLiteral("tableWidget_BackupList")); }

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
    void init()
    {
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    void showingTheModuleListsTheCoresBackups()
    {
        Module module;
        QSignalSpy told(&module.window, &SalvoMainWindow::signalGetBackupInformation);
        module.backup("A", 1);
        module.showModule();
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        QCOMPARE(module.messageCount(MSG_MODULE_BUSY), 1);
        QCOMPARE(module.core.enumerations(), 1);

        module.coreEvent(BackupListEvent::Restarted);
        module.coreEvent(BackupListEvent::Complete);
        QCOMPARE(module.rowNames(), QStringList{"A"});
        QCOMPARE(module.messageCount(MSG_MODULE_IDLE), 1);
        QCOMPARE(told.count(), 2);

        // The handler is the same road as the callback object.
        module.backup("B", 1);
        module.window.CallBackGetRestoreBackup(BackupListEvent::More, 0);
        QCOMPARE(module.rowNames(), (QStringList{"A", "B"}));
        QCOMPARE(told.count(), 3);
    }

    void listingSlotsReachTheList()
    {
        Module module;
        module.backup("F", 1);
        module.backup("locked", 0)->encrypted = true;
        module.loadList();

        module.window.slotBackupListNext(0);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.choice()));
        module.window.slotReturnRestoreBackupListView();
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        module.window.slotCheckRestoreType(RESTORE_FULL_BACKUP);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.choice()));
        module.window.slotCheckRestoreGuideReturnType(RESTORE_WECHAT);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        module.window.slotRestoreFullBackupGuideShow(RESTORE_FULL_BACKUP);
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.choice()));
        module.window.slotRestoreBackupListShow();
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.list()));
        QCOMPARE(module.table()->rowCount(), 0);

        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        module.window.slotBackupEncrytedTip();
        QCOMPARE(ModalSeam::shownTexts(), QStringList{kEncryptedText});
    }

    // The window ties the list to the restore-mode page and the iCloud sign-in.
    void theListLeadsOnToTheOtherFlows()
    {
        Module module;
        module.backup("W", 2);
        module.loadList();
        module.chooseRow(0);
        QVERIFY(module.window.findChild<Full_ParticalRestoreView*>());
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.window.findChild<Full_ParticalRestoreView*>()));

        module.window.slotRestoreBackupListShow(true);
        // The sign-in link of the loaded list, as a click on it reports.
        emit module.list()->findChild<QLabel*>(QStringLiteral("label_link"))->linkActivated(QString());
        QVERIFY(module.window.findChild<LoginICould*>());
        QCOMPARE(module.window.GetCurrentPage(), static_cast<QWidget*>(module.window.findChild<LoginICould*>()));
    }
};

QTEST_MAIN(tst_SalvoMainWindow_listing)
#include "tst_SalvoMainWindow_listing.moc"
