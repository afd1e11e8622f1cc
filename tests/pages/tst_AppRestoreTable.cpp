#include <QtTest>
#include <iterator>

#include "AppRestoreTable.h"

class tst_AppRestoreTable : public QObject
{
    Q_OBJECT

private slots:
    // Every restore of one app's data has its row, and only those do.
    void eachAppRestoreHasOneRow_data()
    {
        QTest::addColumn<RestoreType>("type");
        QTest::addColumn<bool>("app");
        QTest::newRow("full") << RESTORE_FULL_BACKUP << false;
        QTest::newRow("partial") << RESTORE_PARTIAL_BACKUP << false;
        QTest::newRow("wechat") << RESTORE_WECHAT << true;
        QTest::newRow("whatsapp") << RESTORE_WHATSAPP << true;
        QTest::newRow("messages") << RESTORE_MESSAGES << true;
        QTest::newRow("icloud local") << RESTORE_ICLOUD_LOCAL << false;
        QTest::newRow("icloud download") << RESTORE_ICLOUD_DOWNLOAD << false;
    }

    void eachAppRestoreHasOneRow()
    {
        QFETCH(RestoreType, type);
        QFETCH(bool, app);
        const AppRestoreRow* row = AppRestoreTable::Find(type);
        QCOMPARE(row != nullptr, app);
        if (row == nullptr)
            return;
        // Each key finds the same row back.
        QCOMPARE(AppRestoreTable::FindByFileType(row->nFileTypeId), row);
        QCOMPARE(AppRestoreTable::FindByAppType(row->nAppType), row);
    }

    // The bits are what the product writes into its own backups' type, and
    // a label lists the apps in bit order.
    void backupBitsAreTheStoredOnesInOrder()
    {
        QVector<int> bits;
        QSet<quint64> messages;
        for (const AppRestoreRow& row : AppRestoreTable::kRows) {
            bits << row.nBackupBit;
            messages << row.eBackupMessage;
        }
        bits << AppRestoreTable::kContactsBackupBit;
        QCOMPARE(bits, (QVector<int>{2, 4, 8, 16}));
        QCOMPARE(messages.size(), int(std::size(AppRestoreTable::kRows)));
        QVERIFY(!messages.contains(MSG_BACKUP_FULL));
    }
};

QTEST_GUILESS_MAIN(tst_AppRestoreTable)
#include "tst_AppRestoreTable.moc"
