#ifndef BACKUPLISTPAGES_H
#define BACKUPLISTPAGES_H

// The backup list and the full/partial choice as a user drives them, under
// the widget that shows them (a flow's own frame or the window), over a core
// the test feeds.

#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "FakeCore.h"
#include "RestoreBackupListView.h"
#include "RestoreFullBackupGuideView.h"
#include "contract/ICallBackConnectITunes.h"

inline const QString kEncryptedText = QStringLiteral(
    "Due to the limitation of iTunes, Velmora doesn't supports restoring the encrypted iTunes backup for now.");

class BackupListPages
{
public:
    BackupListPages(QWidget& root, FakeCore& core) : m_root(root), m_core(core) {}
    virtual ~BackupListPages() = default;

    // What the host's show does: the list page and a new listing.
    virtual void showList() = 0;

    FakeEntry* backup(const QString& name, int type, int kind = EntryKind::LocalBackup)
    {
        FakeEntry* entry = m_core.addEntry(kind, name);
        entry->backupType = type;
        entry->date = QStringLiteral("2021-03-04T05:06:07Z");
        return entry;
    }

    // One enumeration event, from the core's own thread as the real core sends it.
    void coreEvent(int code)
    {
        ICallBackConnectITunes* callBack = m_core.enumerationCallBack();
        QVERIFY(callBack);
        FakeCore::runOnWorker([&] { callBack->CallBackConnectITunes(code, 0); });
        QCoreApplication::processEvents();
    }

    void loadList()
    {
        showList();
        coreEvent(BackupListEvent::Restarted);
        coreEvent(BackupListEvent::Complete);
    }

    RestoreBackupListView* list() { return m_root.findChild<RestoreBackupListView*>(); }
    RestoreFullBackupGuideView* choice() { return m_root.findChild<RestoreFullBackupGuideView*>(); }
    QTableWidget* table() { return list()->findChild<QTableWidget*>(QStringLiteral("tableWidget_BackupList")); }

    QStringList rowNames()
    {
        QStringList names;
        for (int row = 0; row < table()->rowCount(); ++row)
            names << table()->item(row, 1)->text();
        return names;
    }

    void chooseRow(int row)
    {
        const QRect rect = table()->visualItemRect(table()->item(row, 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseClick(list()->findChild<QPushButton*>(QStringLiteral("pushButton_next")), Qt::LeftButton);
    }

private:
    QWidget& m_root;
    FakeCore& m_core;
};

#endif // BACKUPLISTPAGES_H
