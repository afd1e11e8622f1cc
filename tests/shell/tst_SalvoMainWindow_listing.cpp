// The window's side of the backup list: the host's show starts the listing,
// the core's events and the window's listing slots reach the list's flow.
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "BackupListPages.h"
#include "FakeCore.h"
#include "FakeHost.h"
#include "Full_ParticalRestoreView.h"
#include "LoginICould.h"
#include "ModalSeam.h"
#include "SalvoMainWindow.h"
#include "VLMessageBox.h"
#include "contract/ModuleMessage.h"

namespace {

// The module as the host loads it, with a core the test feeds; a base of its
// own so that it is built before the pages driven over it.
struct ModuleParts
{
    FakeCore core;
    FakeModuleHost host;
    SModuleData record;
    SalvoMainWindow window;
};

struct Module : ModuleParts, BackupListPages
{
    Module() : BackupListPages(window, core)
    {
        record = host.moduleRecord(&core, nullptr);
        window.InitModule(&record);
    }

    void showList() override
    {
        KVTSendMessage(window.GetHandle(), MSG_SHOW_WINDOW, 0, 0);
        QCoreApplication::processEvents();
    }

    int messageCount(quint64 number) { return host.mainWindow.messages().count(number); }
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

    void showingTheModuleListsTheCoresBackups()
    {
        Module module;
        QSignalSpy told(&module.window, &SalvoMainWindow::signalGetBackupInformation);
        module.backup("A", 1);
        module.showList();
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
