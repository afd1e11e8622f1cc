// The backup list on its own: the core's enumeration into the list page,
// the choice of a backup and the full/partial choice page.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <set>

#include "BackupListFlow.h"
#include "BackupListPages.h"
#include "FakeCore.h"
#include "FakeFrame.h"
#include "ModalSeam.h"
#include "RestoreUnderWay.h"
#include "VLMessageBox.h"
#include "contract/ModuleMessage.h"

namespace {

// A core whose entries at some indexes are counted but not there yet.
class FillingCore : public FakeCore
{
public:
    // Indexes for which GetEntry answers null. The entry itself is already stored in the base
    // class, so a test makes it appear by taking its index out of this set, without adding
    // anything to the core.
    std::set<quint64> pending;
    ICoreDataEntry* GetEntry(quint64 nIndex) override
    {
        return pending.count(nIndex) ? nullptr : FakeCore::GetEntry(nIndex);
    }
};

// The flow in a frame of its own, over a core the test feeds; a base of its
// own so that it is built before the pages driven over it.
struct ListingParts
{
    // Declaration order matters here. The frame takes the core's address, the flow takes
    // references to the frame and to underWay, and the spy connects to the flow. Members are
    // destroyed in reverse, so the flow goes before the objects it refers to.
    FillingCore core;
    FakeFrame frame{&core};
    RestoreUnderWay underWay;
    // The flow gets underWay and also its listing member, so both arguments lead to the same
    // state. That is why the tests can read the chosen backup back through underWay.listing.
    BackupListFlow flow{frame, underWay, underWay.listing, nullptr};
    QSignalSpy restoreModeWanted{&flow, &BackupListFlow::restoreModeWanted};
};

// ListingParts must stay the first base. Bases are built in the order they are listed here, and
// BackupListPages is handed the frame and the core in its constructor.
struct Listing : ListingParts, BackupListPages
{
    Listing() : BackupListPages(frame, core) {}

    // What the window does when the host shows it.
    void showList() override
    {
        // The frame is shown first because a Qt widget reports isVisible() as true only when its
        // ancestors are visible too, and several tests check that on the pages. RequestBackupList
        // then starts one enumeration in the core.
        frame.show();
        flow.slotRestoreBackupListShow(false);
        flow.RequestBackupList();
    }
};

} // namespace

class tst_BackupListFlow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Queued answers and recorded texts are static state shared by all tests. init runs before
        // each test function and each data row, so an answer left over from one test can't be
        // taken by the next.
        ModalSeam::clearAnswers();
        ModalSeam::clearShown();
    }

    // Feeds entries between events and checks that each event reads just what is new. Rows are
    // appended in core order, and each Complete reports idle again.
    void rowsArriveInBurstsAndCompletionRepeats()
    {
        Listing listing;
        QSignalSpy told(&listing.flow, &BackupListFlow::signalGetBackupInformation);
        listing.showList();
        QCOMPARE(listing.frame.GetCurrentPage(), static_cast<QWidget*>(listing.list()));
        QCOMPARE(listing.core.enumerations(), 1);

        listing.backup("A", 1);
        // An entry of another kind among the backups. It must neither get a row nor stop the
        // reading of the backups added after it.
        listing.core.addEntry(EntryKind::Device, "a device");
        listing.coreEvent(BackupListEvent::Restarted);
        QCOMPARE(listing.rowNames(), QStringList{"A"});

        listing.backup("B", 0, 3);
        // This entry gets no row although nextFollowsTheBackupType lists a backup of the same type
        // 7. What differs is the third argument, so the type alone does not decide what is listed.
        listing.backup("iCloud account backup", 7, 4);
        listing.backup("C", 2);
        listing.coreEvent(BackupListEvent::More);
        QCOMPARE(listing.rowNames(), (QStringList{"A", "B", "C"}));
        // Nothing was added since the previous event, so reading again must not repeat the rows A,
        // B and C.
        listing.coreEvent(BackupListEvent::More);
        QCOMPARE(listing.rowNames(), (QStringList{"A", "B", "C"}));
        QCOMPARE(listing.frame.hostMessages.count(MSG_MODULE_IDLE), 0);

        listing.coreEvent(BackupListEvent::Complete);
        QCOMPARE(listing.frame.hostMessages.count(MSG_MODULE_IDLE), 1);
        QCOMPARE(listing.list()->findChild<QLabel*>(QStringLiteral("label_text"))->text(),
                 QString("Choose a backup to restore:"));

        // Entries that appear after completion still arrive, once each.
        listing.backup("D", 0);
        listing.coreEvent(BackupListEvent::More);
        listing.coreEvent(BackupListEvent::Complete);
        QCOMPARE(listing.rowNames(), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(listing.frame.hostMessages.count(MSG_MODULE_IDLE), 2);
        // Column 5 holds the row ids. They run 0, 1, 2, 3 without a gap even though the device and
        // the account backup were passed over.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(listing.table()->item(row, 5)->text(), QString::number(row));
        // Restarted, More, More, Complete, More, Complete: six core events, each passed on once,
        // including those that brought no new row.
        QCOMPARE(told.count(), 6);
        QCOMPARE(told.last().at(0).toInt(), int(BackupListEvent::Complete));
    }

    // Complete only ends a listing. The backup is in the core from the start, but with no
    // Restarted or More event before it no row is made, Next stays disabled, and idle is still
    // reported.
    void completionAloneReadsNothing()
    {
        Listing listing;
        listing.backup("A", 1);
        listing.showList();
        listing.coreEvent(BackupListEvent::Complete);
        QCOMPARE(listing.table()->rowCount(), 0);
        // Compares the whole list of messages, so showing the page and requesting the backups must
        // not have sent the host anything of their own.
        QCOMPARE(listing.frame.hostMessages, QList<int>{MSG_MODULE_IDLE});
        QVERIFY(!listing.list()->findChild<QPushButton*>(QStringLiteral("pushButton_next"))->isEnabled());
    }

    void missingEntryIsReadOnceItIsThere()
    {
        Listing listing;
        listing.backup("A", 1);
        listing.backup("X", 5);
        listing.backup("B", 0);
        // Index 1 is X. Reading has to stop at this gap: B at index 2 is available, yet after the
        // first event A alone is listed. Skipping ahead would put B before X and lose the core's
        // order.
        listing.core.pending.insert(1);
        listing.showList();
        listing.coreEvent(BackupListEvent::Restarted);
        QCOMPARE(listing.rowNames(), QStringList{"A"});

        listing.core.pending.clear();
        listing.coreEvent(BackupListEvent::More);
        listing.coreEvent(BackupListEvent::Complete);
        QCOMPARE(listing.rowNames(), (QStringList{"A", "X", "B"}));

        // The ids still name the right entries: B opens the choice page, X (contacts) would not.
        listing.chooseRow(2);
        QCOMPARE(listing.frame.GetCurrentPage(), static_cast<QWidget*>(listing.choice()));
    }

    // A restoreMode of -1 means that no restoreModeWanted signal is expected. Types 5 and 6
    // neither open the choice page nor ask for a mode, so Next leaves the user on the list.
    void nextFollowsTheBackupType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("opensChoice");
        QTest::addColumn<int>("restoreMode");
        QTest::newRow("iTunes") << 0 << true << -1;
        QTest::newRow("own full backup") << 1 << true << -1;
        QTest::newRow("WeChat") << 2 << false << int(RESTORE_WECHAT);
        QTest::newRow("WhatsApp") << 3 << false << int(RESTORE_WHATSAPP);
        QTest::newRow("Messages") << 4 << false << int(RESTORE_MESSAGES);
        QTest::newRow("contacts") << 5 << false << -1;
        QTest::newRow("combined apps") << 6 << false << -1;
        QTest::newRow("downloaded iCloud") << 7 << false << int(RESTORE_ICLOUD_LOCAL);
    }

    void nextFollowsTheBackupType()
    {
        QFETCH(int, type);
        QFETCH(bool, opensChoice);
        QFETCH(int, restoreMode);
        Listing listing;
        // A different backup sits in row 0, so that a flow which took the first entry instead of
        // the chosen row would record the wrong pointer and size.
        listing.backup("other", 2);
        FakeEntry* chosen = listing.backup("chosen", type);
        chosen->size = 4096;
        listing.loadList();
        listing.chooseRow(1);

        // The choice page does not exist until it is first opened, so choice() can be null here.
        // The QVERIFY catches that before the pages are compared.
        QWidget* expected = opensChoice ? static_cast<QWidget*>(listing.choice()) : listing.list();
        QVERIFY(expected);
        QCOMPARE(listing.frame.GetCurrentPage(), expected);
        QCOMPARE(listing.list()->isVisible(), !opensChoice);
        QCOMPARE(listing.restoreModeWanted.count(), restoreMode < 0 ? 0 : 1);
        if (restoreMode >= 0)
            QCOMPARE(listing.restoreModeWanted.first().at(0).value<RestoreType>(), RestoreType(restoreMode));
        // The choice is recorded for every type in the table, also for types 5 and 6, which lead
        // nowhere from here.
        QCOMPARE(listing.underWay.listing.pSelectedBackup, static_cast<ICoreDataEntry*>(chosen));
        QCOMPARE(listing.underWay.listing.nBackupSize, int64U(4096));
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
        Listing listing;
        listing.backup("plain", 1);
        FakeEntry* encrypted = listing.backup("locked", 0);
        // The list is loaded with this value and the entry turns encrypted afterwards. In the
        // second data row the list therefore still believes the backup is open, and Next has to
        // ask the entry itself.
        encrypted->encrypted = flagKnownToList;
        listing.loadList();
        encrypted->encrypted = true;

        // The answer must be queued before the row is chosen, because the message box comes up
        // during that call. A pending count of 0 afterwards shows that the box took it.
        ModalSeam::queueAnswer(VLMessageBox::Button_Ok);
        listing.chooseRow(1);
        QCOMPARE(ModalSeam::shownTexts(), QStringList{kEncryptedText});
        QCOMPARE(ModalSeam::pendingAnswers(), 0);
        QCOMPARE(listing.frame.GetCurrentPage(), static_cast<QWidget*>(listing.list()));
        QVERIFY(listing.list()->isVisible());
        // Refusal comes before the choice page is built, so the page must not even exist. The row
        // stays current and no restore mode is asked for.
        QVERIFY(!listing.choice());
        QCOMPARE(listing.table()->currentRow(), 1);
        QCOMPARE(listing.restoreModeWanted.count(), 0);
    }

    void backFromChoiceShowsTheListAsLeft()
    {
        Listing listing;
        listing.backup("W", 2);
        listing.backup("T1", 0);
        listing.backup("F", 1);
        listing.backup("T2", 0);
        listing.loadList();
        auto* combo = listing.list()->findChild<QComboBox*>();
        // The filter leaves all four rows in the table: T2 is still addressed as row 3, and
        // rowNames gives the full list at the end. Row numbers therefore don't depend on the
        // filter.
        combo->setCurrentIndex(combo->findText(QStringLiteral("iTunes Backups")));
        listing.chooseRow(3);
        QCOMPARE(listing.frame.GetCurrentPage(), static_cast<QWidget*>(listing.choice()));

        QTest::mouseClick(listing.choice()->findChild<QPushButton*>(QStringLiteral("pushButton_back")), Qt::LeftButton);
        QCOMPARE(listing.frame.GetCurrentPage(), static_cast<QWidget*>(listing.list()));
        QVERIFY(listing.list()->isVisible());
        QVERIFY(!listing.choice()->isVisible());
        // Still one enumeration: going back shows the existing list again instead of asking the
        // core anew, which is what keeps filter, current row and rows intact.
        QCOMPARE(listing.core.enumerations(), 1);
        QCOMPARE(combo->currentText(), QString("iTunes Backups"));
        QCOMPARE(listing.table()->currentRow(), 3);
        QCOMPARE(listing.rowNames(), (QStringList{"W", "T1", "F", "T2"}));
    }

    // The choice page asks for the restore mode of what the user picks, and
    // the restore-mode page is kept current before the choice is shown.
    void choicePageAsksForTheRestoreMode()
    {
        Listing listing;
        QSignalSpy refresh(&listing.flow, &BackupListFlow::restoreModeRefreshWanted);
        listing.backup("F", 1);
        listing.loadList();
        listing.chooseRow(0);
        // Opening the choice sends a refresh for the full restore, not a request to go there.
        // restoreModeWanted follows when the user clicks, here with the partial type.
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(refresh.first().at(0).value<RestoreType>(), RESTORE_FULL_BACKUP);

        QTest::mouseClick(listing.choice()->findChild<QToolButton*>(QStringLiteral("widget_partialRestore")), Qt::LeftButton);
        QCOMPARE(listing.restoreModeWanted.count(), 1);
        QCOMPARE(listing.restoreModeWanted.first().at(0).value<RestoreType>(), RESTORE_PARTIAL_BACKUP);
    }

    // Full and partial restores were reached through the choice page and step back to it. The
    // other types were reached straight from the list.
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
        Listing listing;
        listing.backup("F", 1);
        listing.loadList();
        listing.chooseRow(0);
        listing.frame.SwitchPage(nullptr);  // as if a later page were shown
        // Opening the choice has already hidden the list. With the choice hidden as well, the
        // visibility check below passes only if the flow shows the page it returns to.
        listing.choice()->hide();

        listing.flow.slotCheckRestoreGuideReturnType(type);
        QWidget* expected = toChoice ? static_cast<QWidget*>(listing.choice()) : listing.list();
        QCOMPARE(listing.frame.GetCurrentPage(), expected);
        QVERIFY(expected->isVisible());
        QCOMPARE(listing.rowNames(), QStringList{"F"});
    }

    void restoreTypeOpensTheChoiceOnlyForAFullRestore()
    {
        Listing listing;
        listing.loadList();
        listing.flow.slotCheckRestoreType(RESTORE_WHATSAPP);
        QVERIFY(!listing.choice());
        QCOMPARE(listing.restoreModeWanted.count(), 1);

        // The full type opens the choice page itself, so the signal count stays at the 1 left by
        // the WhatsApp call, which went straight to the restore mode.
        listing.flow.slotCheckRestoreType(RESTORE_FULL_BACKUP);
        QVERIFY(listing.choice());
        QCOMPARE(listing.frame.GetCurrentPage(), static_cast<QWidget*>(listing.choice()));
        QCOMPARE(listing.restoreModeWanted.count(), 1);
    }

    void newListingForgetsTheOldList()
    {
        Listing listing;
        listing.backup("F", 1);
        listing.loadList();
        listing.chooseRow(0);
        QVERIFY(listing.underWay.listing.pSelectedBackup != nullptr);

        // F is still in the core, but the second request empties the table at once and waits for
        // events. The old selection is cleared too, so no later step can use an entry from the
        // previous listing.
        listing.showList();
        QCOMPARE(listing.core.enumerations(), 2);
        QCOMPARE(listing.table()->rowCount(), 0);
        QCOMPARE(listing.list()->findChild<QLabel*>(QStringLiteral("label_text"))->text(),
                 QString("Loading backup files..."));
        QVERIFY(listing.underWay.listing.pSelectedBackup == nullptr);
        // A row id from before the new listing reaches nothing.
        listing.flow.slotBackupListNext(0);
        QCOMPARE(listing.frame.GetCurrentPage(), static_cast<QWidget*>(listing.list()));
        QVERIFY(listing.underWay.listing.pSelectedBackup == nullptr);
    }

    void withoutACoreNothingIsAsked()
    {
        // A frame built without a core. Complete would normally make the flow report idle, but
        // with nothing requested the host must hear nothing, while the list page is still put up.
        FakeFrame frame;
        RestoreUnderWay underWay;
        BackupListFlow flow(frame, underWay, underWay.listing, nullptr);
        frame.show();
        flow.slotRestoreBackupListShow(false);
        flow.RequestBackupList();
        emit frame.Events().restoreSourceEvent(BackupListEvent::Complete, 0);
        QVERIFY(frame.hostMessages.isEmpty());
        QVERIFY(frame.GetCurrentPage() != nullptr);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_BackupListFlow)
#include "tst_BackupListFlow.moc"
