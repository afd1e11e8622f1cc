/*
 * Drives the backup list page in its local and its iCloud mode with fake entries and checks what
 * its real child widgets show and which signals it sends. For local backups, LocalPage owns page
 * and entries: it starts an enumeration, add() feeds one row at a time, and ShowLocalListLoaded()
 * ends the loading state in which Next, double clicks and the login link do nothing. Tests then
 * act by mouse and keyboard as a user would. The signals carry the id kept in a hidden column,
 * which equals the row number, also while a filter hides rows.
 */
#include <QtTest>
#include <QTextDocument>

#include <QComboBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTableWidget>

#include <memory>
#include <vector>

#include "CSkin.h"
#include "FakeCore.h"
#include "RestoreBackupListView.h"
#include "SE_BackupListMode.h"

namespace {

// An entry with every property set, as a typical backup reports them.
void fillSample(FakeEntry& entry)
{
    entry.kind = 2;
    entry.path = QStringLiteral("/backups/a");
    entry.serial = QStringLiteral("SERIAL");
    entry.name = QStringLiteral("Anna's iPhone");
    entry.version = QStringLiteral("11.4");
    entry.date = QStringLiteral("2018-06-07T10:20:30Z");
    entry.productType = QStringLiteral("Zz99,9");
    entry.size = 2048;
}

// A page as the controller keeps it, with the entries it was fed.
struct LocalPage
{
    // Declared before the entries because the constructor needs only the page; entries come later,
    // through make().
    RestoreBackupListView page{int(SE_BackupListMode::Local)};
    // Held by pointer so that an entry keeps its address while the vector grows; the page is
    // handed that address.
    std::vector<std::unique_ptr<FakeEntry>> entries;

    LocalPage()
    {
        // The page is built first, then shown, then reset, which starts an enumeration. From here
        // the page counts as loading until a test calls ShowLocalListLoaded().
        page.InitLocalBackupPage();
        page.resize(950, 632);
        page.show();
        page.ResetLocalBackupPage();
    }

    // Only stores a filled entry and doesn't tell the page, so a test can change properties before
    // it calls AddLocalBackupRow().
    FakeEntry* make()
    {
        entries.push_back(std::make_unique<FakeEntry>());
        fillSample(*entries.back());
        return entries.back().get();
    }

    FakeEntry* add(int type, bool encrypted = false)
    {
        FakeEntry* entry = make();
        entry->backupType = type;
        entry->encrypted = encrypted;
        // make() has already stored the entry, so the first one is "Device 0". The number matches
        // the row until the page is reset: the entries stay, so after three rows and a reset, row
        // 0 is "Device 3".
        entry->name = QStringLiteral("Device %1").arg(entries.size() - 1);
        page.AddLocalBackupRow(entry);
        return entry;
    }

    // Adds one row per type in list order and completes the list, so a position in the list is
    // also the row number.
    void addTypes(const QList<int>& types)
    {
        for (int type : types)
            add(type);
        page.ShowLocalListLoaded();
    }

    // These look the child up by object name, or by type for the one drop-down, on each call.
    // cell() needs an existing row and column, since item() gives null for others.
    QTableWidget* table() { return page.findChild<QTableWidget*>(QStringLiteral("tableWidget_BackupList")); }
    QComboBox* combo() { return page.findChild<QComboBox*>(); }
    QPushButton* next() { return page.findChild<QPushButton*>(QStringLiteral("pushButton_next")); }
    QLabel* label(const char* name) { return page.findChild<QLabel*>(QString::fromLatin1(name)); }
    QString cell(int row, int column) { return table()->item(row, column)->text(); }

    QStringList comboItems()
    {
        QStringList items;
        for (int i = 0; i < combo()->count(); ++i)
            items << combo()->itemText(i);
        return items;
    }

    // The filter hides rows and removes none, so these are row numbers of the whole table, not
    // positions among the visible rows.
    QList<int> visibleRows()
    {
        QList<int> rows;
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (!table()->isRowHidden(row))
                rows << row;
        }
        return rows;
    }

    // Picks a source the way a user does with the keyboard on the drop-down.
    void chooseSource(const QString& text)
    {
        const int index = combo()->findText(text);
        // Also guards the loops below: with an index of -1 the second one would never end, as
        // Key_Up stops at the first item.
        QVERIFY2(index >= 0, qPrintable(text));
        combo()->setFocus();
        // One key press moves one item, so the page also filters by the sources on the way: from
        // the first item to the third it passes the second.
        while (combo()->currentIndex() < index)
            QTest::keyClick(combo(), Qt::Key_Down);
        while (combo()->currentIndex() > index)
            QTest::keyClick(combo(), Qt::Key_Up);
    }

    void clickRow(int row)
    {
        // visualItemRect() is in viewport coordinates, hence the click on the viewport and not on
        // the table. The row must be visible, neither hidden nor scrolled away.
        const QRect rect = table()->visualItemRect(table()->item(row, 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void doubleClickRow(int row)
    {
        const QRect rect = table()->visualItemRect(table()->item(row, 1));
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // A disabled button swallows the click, which the tests use to show that Next does nothing
    // yet.
    void clickNext() { QTest::mouseClick(next(), Qt::LeftButton); }
};

} // namespace

// Qt Test runs a slot once for each row its _data slot adds. The tests build their page anew in
// each run, so the order of rows and tests doesn't matter.
class tst_RestoreBackupListView : public QObject
{
    Q_OBJECT

private slots:
    void sizeText_data();
    void sizeText();
    void typeNameAndIcon_data();
    void typeNameAndIcon();
    void cellTexts_data();
    void cellTexts();
    void nameWithLineBreaksTakesOneLineOfItsRow();
    void idsFollowRowOrderAndRestartOnReset();
    void burstOfRowsIsShownWhenItIsOver();
    void loadingStateUntilComplete();
    void completionWithoutRows();
    void dropDownOffersSourcesFound_data();
    void dropDownOffersSourcesFound();
    void filterKeepsRowsOfSource_data();
    void filterKeepsRowsOfSource();
    void nextHandsOverChosenRow();
    void nextOnEncryptedBackupReportsItOnly_data();
    void nextOnEncryptedBackupReportsItOnly();
    void doubleClickActsOnlyWhenLoaded();
    void loginLinkActsOnlyWhenLoaded();
    void iCloudMode();
};

void tst_RestoreBackupListView::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    // A unit is left only when the size is above 1024 of it: 1024 bytes stay "1024.00Byte", while
    // 1025 / 1024 = 1.001 gives "1.00KB". GB is the last unit, so 2 TiB read 2048.00GB.
    const quint64 KiB = 1024, MiB = KiB * KiB, GiB = MiB * KiB, TiB = GiB * KiB;
    QTest::newRow("zero") << quint64(0) << "0.00Byte";
    QTest::newRow("1 KiB stays bytes") << KiB << "1024.00Byte";
    QTest::newRow("just above 1 KiB") << KiB + 1 << "1.00KB";
    QTest::newRow("1.5 KiB") << KiB + 512 << "1.50KB";
    QTest::newRow("1 MiB stays KB") << MiB << "1024.00KB";
    QTest::newRow("just above 1 MiB") << MiB + 1 << "1.00MB";
    QTest::newRow("3 GiB") << 3 * GiB << "3.00GB";
    QTest::newRow("1 TiB") << TiB << "1024.00GB";
    QTest::newRow("2 TiB stays GB") << 2 * TiB << "2048.00GB";
    // The largest value, 2^64 - 1, divided by 2^30 is just under 2^34 and rounds to
    // 17179869184.00.
    QTest::newRow("largest") << std::numeric_limits<quint64>::max() << "17179869184.00GB";
}

void tst_RestoreBackupListView::sizeText()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    LocalPage local;
    FakeEntry* entry = local.make();
    entry->size = bytes;
    local.page.AddLocalBackupRow(entry);
    QCOMPARE(local.cell(0, 4), text);
}

void tst_RestoreBackupListView::typeNameAndIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    // Types 0 to 5 and 7 are each one kind of backup with a name of its own. Encryption changes
    // the icon of an iTunes backup but not of a full one.
    QTest::newRow("iTunes") << 0 << false << "iTunes" << "/Application/iconiTunesBackup.png";
    QTest::newRow("encrypted iTunes") << 0 << true << "iTunes" << "/Application/iconiTunesBackupEncrypt.png";
    QTest::newRow("full") << 1 << false << "Full Backup" << "/Application/iconVelmoraBackup.png";
    QTest::newRow("encrypted full keeps its icon") << 1 << true << "Full Backup" << "/Application/iconVelmoraBackup.png";
    QTest::newRow("WeChat") << 2 << false << "WeChat" << "/Application/iconWeChatBackup.png";
    QTest::newRow("WhatsApp") << 3 << false << "WhatsApp" << "/Application/iconWhatsAppBackup.png";
    QTest::newRow("Message") << 4 << false << "Message" << "/Application/iconMessageBackup.png";
    QTest::newRow("Contacts") << 5 << false << "Contacts" << "/Application/iconiTunesBackup.png";
    QTest::newRow("iCloud") << 7 << false << "iCloud" << "/Application/iconiCloudBackupDownload.png";
    // Other values are read as bits, and the names of the set ones are joined: 6 = 2 + 4 is WeChat
    // and WhatsApp, 30 = 2 + 4 + 8 + 16 is all four. The single kinds win where both could apply,
    // so 4 alone is "Message" although bit 4 stands for WhatsApp in a sum.
    QTest::newRow("6") << 6 << false << "WeChat&WhatsApp" << "/Application/iconiTunesBackup.png";
    QTest::newRow("30") << 30 << false << "WeChat&WhatsApp&Messages&Contacts" << "/Application/iconiTunesBackup.png";
    QTest::newRow("8") << 8 << false << "Messages" << "/Application/iconiTunesBackup.png";
    // 1 + 16 + 32 + 64 = 113, of which 16 alone has a name.
    QTest::newRow("bit 1 and above 16 add nothing") << (1 | 16 | 32 | 64) << false << "Contacts"
                                                    << "/Application/iconiTunesBackup.png";
    // No named bit is set, so the name stays empty and the icon falls back to the iTunes one.
    QTest::newRow("32") << 32 << false << "" << "/Application/iconiTunesBackup.png";
}

void tst_RestoreBackupListView::typeNameAndIcon()
{
    QFETCH(int, type);
    QFETCH(bool, encrypted);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    LocalPage local;
    local.add(type, encrypted);
    const QTableWidgetItem* cell = local.table()->item(0, 0);
    QCOMPARE(cell->text(), name);

    const QString iconPath = g_skin.GetImagePath() + icon;
    // Without this check a missing picture could pass, since the expected icon would then be as
    // empty as the shown one.
    QVERIFY2(QFile::exists(iconPath), qPrintable(iconPath));
    const QSize size = local.table()->iconSize();
    // Icons have no comparison by content, so both are drawn at the table's icon size and compared
    // as images.
    QCOMPARE(cell->icon().pixmap(size).toImage(), QIcon(iconPath).pixmap(size).toImage());
}

void tst_RestoreBackupListView::cellTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<QString>("detailsText");
    QTest::addColumn<QString>("dateText");
    // The model's name stands in brackets after the version. In the date, T turns into a blank and
    // the closing Z goes.
    QTest::newRow("full entry") << "Anna's iPhone" << "17.1.2" << "2018-06-07T10:20:30Z" << "iPhone14,2"
                                << "Anna's iPhone" << "17.1.2(iPhone 13 Pro)" << "2018-06-07 10:20:30";
    // Empty name, version and date each fall back to "Unknown"; a product type without a known
    // model reads "iPhone".
    QTest::newRow("empty properties, unknown model") << "" << "" << "" << "NoSuchProduct1,1"
                                                     << "Unknown" << "Unknown(iPhone)" << "Unknown";
    // These two dates hold no digits but end differently: with a T the cell is empty, with nothing
    // but Z it says "Unknown".
    QTest::newRow("date of only T and Z") << "x" << "9.0" << "TZ" << "NoSuchProduct1,1" << "x" << "9.0(iPhone)" << "";
    QTest::newRow("date of only Z") << "x" << "9.0" << "ZZ" << "NoSuchProduct1,1" << "x" << "9.0(iPhone)" << "Unknown";
    QTest::newRow("markup stays text") << "<b>Bob</b>" << "12.0" << "2020-01-02T03:04:05Z" << "NoSuchProduct1,1"
                                       << "<b>Bob</b>" << "12.0(iPhone)" << "2020-01-02 03:04:05";
    // A carriage return with its line feed is one break and gives one blank, not two.
    QTest::newRow("line breaks in the name") << "Anna's\nold\r\niPhone" << "12.0" << "2020-01-02T03:04:05Z"
                                             << "NoSuchProduct1,1" << "Anna's old iPhone" << "12.0(iPhone)"
                                             << "2020-01-02 03:04:05";
    // QStringLiteral takes its length from the literal, so the NUL stays inside the string instead
    // of ending it. It must show as U+FFFD, and the direction override must vanish.
    QTest::newRow("override and NUL in the name")
        << QStringLiteral(u"Ann\u0000\u202EenohPi") << "12.0" << "2020-01-02T03:04:05Z" << "NoSuchProduct1,1"
        << QStringLiteral(u"Ann\uFFFDenohPi") << "12.0(iPhone)" << "2020-01-02 03:04:05";
    // 220 characters without a blank, but with slashes at which a text layout may break the line.
    const QString link = QStringLiteral("https://example.com/") + QStringLiteral("aaaa/bbbb/").repeated(20);
    QTest::newRow("long name without a blank") << QString(250, QLatin1Char('W')) << "12.0" << "2020-01-02T03:04:05Z"
                                               << "NoSuchProduct1,1" << QString(250, QLatin1Char('W')) << "12.0(iPhone)"
                                               << "2020-01-02 03:04:05";
    QTest::newRow("link-like name") << link << "12.0" << "2020-01-02T03:04:05Z" << "NoSuchProduct1,1" << link
                                    << "12.0(iPhone)" << "2020-01-02 03:04:05";
}

void tst_RestoreBackupListView::cellTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, date);
    QFETCH(QString, productType);
    LocalPage local;
    FakeEntry* entry = local.make();
    entry->name = name;
    entry->version = version;
    entry->date = date;
    entry->productType = productType;
    local.page.AddLocalBackupRow(entry);

    // QTEST compares with the named column of the current data row, so the expected texts need no
    // QFETCH.
    QTEST(local.cell(0, 1), "nameText");
    QTEST(local.cell(0, 2), "detailsText");
    QTEST(local.cell(0, 3), "dateText");
    QCOMPARE(local.table()->item(0, 1)->foreground().color(), QColor(97, 108, 114));
    // The column may cut a cell; its tip holds the whole, as plain text.
    for (int column : {1, 2, 3}) {
        // A tool tip that looks like markup is drawn as rich text, so what counts is the text
        // after rendering. An unescaped "<b>Bob</b>" would show as "Bob" and fail, while a tip
        // that Qt takes as plain is compared as it stands.
        const QString tip = local.table()->item(0, column)->toolTip();
        QTextDocument shown;
        shown.setHtml(tip);
        QCOMPARE(Qt::mightBeRichText(tip) ? shown.toPlainText() : tip, local.cell(0, column));
    }
}

void tst_RestoreBackupListView::nameWithLineBreaksTakesOneLineOfItsRow()
{
    LocalPage local;
    FakeEntry* entry = local.make();
    entry->name = QStringLiteral("Anna's\nold\niPhone");
    local.page.AddLocalBackupRow(entry);
    // A second row with a name of one line gives the height to compare with.
    FakeEntry* plain = local.make();
    plain->name = QStringLiteral("Anna's");
    local.page.AddLocalBackupRow(plain);
    local.page.ShowLocalListLoaded();

    QTableWidget* table = local.table();
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    // Asks the delegate for the height it wants instead of reading rowHeight(), which would stay
    // the same if the rows have a fixed height.
    const auto height = [&](int row) {
        return table->itemDelegate()->sizeHint(option, table->model()->index(row, 1)).height();
    };
    QCOMPARE(height(0), height(1));
    QVERIFY(!local.cell(0, 1).contains(QLatin1Char('\n')));
    // Nor does a link-like name wrap at its slashes: the view cuts it.
    QVERIFY(!table->wordWrap());
    QCOMPARE(table->textElideMode(), Qt::ElideRight);
}

void tst_RestoreBackupListView::idsFollowRowOrderAndRestartOnReset()
{
    LocalPage local;
    local.addTypes({1, 0, 2});
    QCOMPARE(local.table()->rowCount(), 3);
    QVERIFY(local.table()->isColumnHidden(5));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(local.cell(row, 5), QString::number(row));
    // Leaves a filter on that hides the iTunes row 1, so that the reset below has one to clear.
    local.chooseSource(QStringLiteral("Velmora Backups"));
    QCOMPARE(local.visibleRows(), (QList<int>{0, 2}));

    // A new enumeration starts from an empty, unfiltered list.
    local.page.ResetLocalBackupPage();
    QCOMPARE(local.table()->rowCount(), 0);
    // While a list loads, the drop-down holds the unfiltered choice alone.
    QCOMPARE(local.comboItems(), QStringList{"Backups"});
    // Both rows are iTunes backups, so a filter that outlived the reset would hide them.
    local.add(0);
    local.add(0);
    QCOMPARE(local.table()->rowCount(), 2);
    QCOMPARE(local.visibleRows(), (QList<int>{0, 1}));
    // The ids start again at 0, so the second row has id 1, not 4.
    QCOMPARE(local.cell(1, 5), QString("1"));
    QCOMPARE(local.cell(1, 0), QString("iTunes"));
}

// Thousands of entries may arrive in one go; the table holds its painting
// while they do and shows every row afterwards.
void tst_RestoreBackupListView::burstOfRowsIsShownWhenItIsOver()
{
    LocalPage local;
    const QList<int> types{0, 1, 2, 3, 4, 7};
    // The six types repeat in turn, so the last row gets 599 % 6 = 5, the sixth type, 7, whose
    // iCloud icon is checked below.
    for (int i = 0; i < 600; ++i)
        local.add(types.at(i % types.size()));
    local.page.ShowLocalListLoaded();
    QCOMPARE(local.table()->rowCount(), 600);
    // Polls while running the event loop, as painting may be switched on again only once the burst
    // is over.
    QTRY_VERIFY(local.table()->updatesEnabled());

    // The first, a middle and the last row stand for the whole burst.
    for (int row : {0, 299, 599}) {
        QCOMPARE(local.cell(row, 1), QStringLiteral("Device %1").arg(row));
        QCOMPARE(local.cell(row, 5), QString::number(row));
        QCOMPARE(local.table()->rowHeight(row), 40);
    }
    const QSize size = local.table()->iconSize();
    QCOMPARE(local.table()->item(599, 0)->icon().pixmap(size).toImage(),
             QIcon(g_skin.GetImagePath() + "/Application/iconiCloudBackupDownload.png").pixmap(size).toImage());
    QCOMPARE(local.table()->currentRow(), 0);

    // A second burst after the first has been shown holds painting again.
    local.page.ResetLocalBackupPage();
    local.add(0);
    // No events have run since add(), so painting must still be held at this point.
    QVERIFY(!local.table()->updatesEnabled());
    QTRY_VERIFY(local.table()->updatesEnabled());
}

void tst_RestoreBackupListView::loadingStateUntilComplete()
{
    LocalPage local;
    QMovie* movie = local.label("label_gif")->movie();
    QVERIFY(movie);
    QVERIFY(movie->isValid());

    local.add(0);
    local.add(1);
    QCOMPARE(local.label("label_text")->text(), QString("Loading backup files..."));
    QVERIFY(local.label("label_gif")->isVisible());
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(!local.next()->isEnabled());
    // The first row is already chosen while loading, yet Next stays disabled until the list is
    // complete.
    QCOMPARE(local.table()->currentRow(), 0);

    // The spy is set before the click on the disabled button, so a signal sent by mistake would be
    // counted.
    QSignalSpy chosen(&local.page, &RestoreBackupListView::signalBackupListNext);
    local.clickNext();
    QCOMPARE(chosen.count(), 0);

    local.page.ShowLocalListLoaded();
    QCOMPARE(local.label("label_text")->text(), QString("Choose a backup to restore:"));
    QVERIFY(!local.label("label_gif")->isVisible());
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QVERIFY(local.next()->isEnabled());
    // Completing the list keeps the choice made while it was loading.
    QCOMPARE(local.table()->currentRow(), 0);
    QCOMPARE(local.table()->item(0, 0)->toolTip(), QString("iTunes"));
}

void tst_RestoreBackupListView::completionWithoutRows()
{
    LocalPage local;
    local.page.ShowLocalListLoaded();
    // With no rows to filter, completion leaves the drop-down without even its "Backups" item.
    QCOMPARE(local.combo()->count(), 0);
    QVERIFY(!local.next()->isEnabled());
    QCOMPARE(local.label("label_text")->text(), QString("Choose a backup to restore:"));

    QSignalSpy chosen(&local.page, &RestoreBackupListView::signalBackupListNext);
    local.clickNext();
    QCOMPARE(chosen.count(), 0);
}

void tst_RestoreBackupListView::dropDownOffersSourcesFound_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("items");
    // The sources follow the first row that brings each: iTunes from row 1, own backups from the
    // full one in row 2, iCloud from row 3. The WeChat backup in row 0 adds no source, and the
    // second iTunes one adds nothing new.
    QTest::newRow("every source, first occurrence order")
        << QList<int>{2, 0, 1, 7, 0} << QStringList{"Backups", "iTunes Backups", "Velmora Backups", "iCloud Backups"};
    QTest::newRow("only per-app backups") << QList<int>{2, 4} << QStringList{"Backups"};
    QTest::newRow("combined own backup is no full backup") << QList<int>{6} << QStringList{"Backups"};
}

void tst_RestoreBackupListView::dropDownOffersSourcesFound()
{
    QFETCH(QList<int>, types);
    LocalPage local;
    local.addTypes(types);
    QTEST(local.comboItems(), "items");
    QCOMPARE(local.combo()->currentText(), QString("Backups"));
    // Offering a source hides nothing: all rows stay visible until one is chosen.
    QCOMPARE(local.visibleRows().size(), types.size());
}

void tst_RestoreBackupListView::filterKeepsRowsOfSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<int>>("rows");
    // Rows: 0 WeChat, 1 iTunes, 2 Full Backup, 3 iCloud, 4 iTunes, 5 WeChat&WhatsApp.
    QTest::newRow("iTunes") << "iTunes Backups" << QList<int>{1, 4};
    // A full backup is what gets this source offered, but once chosen it also keeps the per-app
    // and the combined backups.
    QTest::newRow("own") << "Velmora Backups" << QList<int>{0, 2, 5};
    QTest::newRow("iCloud") << "iCloud Backups" << QList<int>{3};
    QTest::newRow("all") << "Backups" << QList<int>{0, 1, 2, 3, 4, 5};
}

void tst_RestoreBackupListView::filterKeepsRowsOfSource()
{
    QFETCH(QString, source);
    QFETCH(QList<int>, rows);
    LocalPage local;
    local.addTypes({2, 0, 1, 7, 0, 6});
    local.clickRow(3);  // start from another row so the default choice shows
    // Going through iCloud first leaves row 3 alone visible, so the next source must bring hidden
    // rows back as well as hide others.
    local.chooseSource(QStringLiteral("iCloud Backups"));
    local.chooseSource(source);

    QCOMPARE(local.visibleRows(), rows);
    // After filtering, the first row left is chosen. For iTunes that is row 1, and Next must send
    // 1, its id, not its position 0 among the visible rows.
    QCOMPARE(local.table()->currentRow(), rows.first());
    QSignalSpy chosen(&local.page, &RestoreBackupListView::signalBackupListNext);
    local.clickNext();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), rows.first());
}

void tst_RestoreBackupListView::nextHandsOverChosenRow()
{
    LocalPage local;
    local.addTypes({1, 0, 2});
    QSignalSpy chosen(&local.page, &RestoreBackupListView::signalBackupListNext);
    QSignalSpy encrypted(&local.page, &RestoreBackupListView::signalBackkupEncrypted);
    // Two choices in a row show that Next sends the row chosen at the time of the click and can be
    // used again.
    local.clickRow(2);
    local.clickNext();
    local.clickRow(0);
    local.clickNext();
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
    QCOMPARE(chosen.at(1).at(0).toInt(), 0);
    QCOMPARE(encrypted.count(), 0);
}

void tst_RestoreBackupListView::nextOnEncryptedBackupReportsItOnly_data()
{
    QTest::addColumn<int>("type");
    // Two kinds of backup, as the report depends on the entry's encrypted flag and not on its
    // type.
    QTest::newRow("iTunes") << 0;
    QTest::newRow("WeChat") << 2;
}

void tst_RestoreBackupListView::nextOnEncryptedBackupReportsItOnly()
{
    QFETCH(int, type);
    LocalPage local;
    // The plain backup in row 0 is the default choice, so the encrypted one has to be clicked.
    local.add(1);
    local.add(type, true);
    local.page.ShowLocalListLoaded();
    QSignalSpy chosen(&local.page, &RestoreBackupListView::signalBackupListNext);
    QSignalSpy encrypted(&local.page, &RestoreBackupListView::signalBackkupEncrypted);

    local.clickRow(1);
    local.clickNext();
    local.doubleClickRow(1);
    // One report from Next and one from the double click; neither may also send the signal that
    // starts a restore.
    QCOMPARE(encrypted.count(), 2);
    QCOMPARE(chosen.count(), 0);
}

void tst_RestoreBackupListView::doubleClickActsOnlyWhenLoaded()
{
    LocalPage local;
    local.add(0);
    local.add(1);
    QSignalSpy chosen(&local.page, &RestoreBackupListView::signalBackupListNext);
    // Still loading, so the double click must be as dead as the disabled Next.
    local.doubleClickRow(1);
    QCOMPARE(chosen.count(), 0);

    local.page.ShowLocalListLoaded();
    // The same action on the same row now works, so the loading state alone made the difference.
    local.doubleClickRow(1);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
}

void tst_RestoreBackupListView::loginLinkActsOnlyWhenLoaded()
{
    LocalPage local;
    local.add(0);
    QLabel* link = local.label("label_link");
    QVERIFY(link->isVisible());
    QVERIFY(!local.page.findChild<QPushButton*>(QStringLiteral("pushButton_quit"))->isVisible());
    QSignalSpy login(&local.page, &RestoreBackupListView::signalJumpICloudLogin);
    // Four pixels from the left edge at half height, where the link's text is; the label may be
    // wider than its text.
    const QPoint onLink(4, link->height() / 2);

    QTest::mouseClick(link, Qt::LeftButton, {}, onLink);
    QCOMPARE(login.count(), 0);
    // A click that does nothing must also leave the page open; once the list is loaded, following
    // the link hides it.
    QVERIFY(local.page.isVisible());

    local.page.ShowLocalListLoaded();
    QTest::mouseClick(link, Qt::LeftButton, {}, onLink);
    QCOMPARE(login.count(), 1);
    QVERIFY(!local.page.isVisible());
}

// Walks one page through a whole iCloud session in order: sign-in text, empty list, two rows,
// download, quit and a second sign-in. Later steps build on the rows and the choice left by
// earlier ones.
void tst_RestoreBackupListView::iCloudMode()
{
    RestoreBackupListView page(int(SE_BackupListMode::ICloud));
    page.InitICloudBackupPage();
    page.resize(950, 632);
    page.show();
    auto* table = page.findChild<QTableWidget*>(QStringLiteral("tableWidget_BackupList"));
    auto* next = page.findChild<QPushButton*>(QStringLiteral("pushButton_next"));
    auto* quit = page.findChild<QPushButton*>(QStringLiteral("pushButton_quit"));
    auto* link = page.findChild<QLabel*>(QStringLiteral("label_link"));
    QVERIFY(!page.findChild<QComboBox*>());
    QVERIFY(!page.findChild<QLabel*>(QStringLiteral("label_gif"))->isVisible());
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label_text"))->text(),
             QString("Choose an iCloud backup from the list:"));
    // One column fewer than the local list, as there is no type column: name, version, date and
    // size move one to the left and the hidden id is column 4.
    QCOMPARE(table->columnCount(), 5);
    QVERIFY(table->isColumnHidden(4));
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QString("id"));

    // An account name with markup must appear letter for letter, hence the plain text format.
    page.SetAccountText(QStringLiteral("<a href='x'>me@example.com</a>"));
    QCOMPARE(link->textFormat(), Qt::PlainText);
    QCOMPARE(link->text(), QString("<a href='x'>me@example.com</a>"));

    page.ClearICloudBackupRows();
    QCOMPARE(table->rowCount(), 0);
    QSignalSpy download(&page, &RestoreBackupListView::signalDownloadICloud);
    // With no rows there is nothing to download, so Next must stay silent.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(download.count(), 0);

    FakeEntry first, second;
    fillSample(first);
    fillSample(second);
    first.kind = second.kind = 4;
    first.productType = QStringLiteral("iPhone10,3");
    // The cleared name must show as "Unknown", as in the local list; the size of 1025 bytes is the
    // smallest that reads in KB.
    first.name.clear();
    second.size = 1025;
    page.AddICloudBackupRow(&first);
    page.AddICloudBackupRow(&second);
    page.ShowICloudListLoaded();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->item(0, 0)->text(), QString("Unknown"));
    // Here the product type itself stands in the brackets, where the local list puts a model name.
    QCOMPARE(table->item(0, 1)->text(), QString("11.4(iPhone10,3)"));
    QCOMPARE(table->item(0, 2)->text(), QString("2018-06-07 10:20:30"));
    QCOMPARE(table->item(1, 3)->text(), QString("1.00KB"));
    QVERIFY(next->isEnabled());

    const QRect secondRow = table->visualItemRect(table->item(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, secondRow.center());
    QTest::mouseClick(next, Qt::LeftButton);
    // Next and the double click each ask for the download once, both with id 1 for the second row.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, secondRow.center());
    QCOMPARE(download.count(), 2);
    QCOMPARE(download.at(0).at(0).toInt(), 1);
    QCOMPARE(download.at(1).at(0).toInt(), 1);

    // Quit sends the same signal as the login link of the local list.
    QSignalSpy login(&page, &RestoreBackupListView::signalJumpICloudLogin);
    QVERIFY(quit->isVisible());
    QTest::mouseClick(quit, Qt::LeftButton);
    QCOMPARE(login.count(), 1);

    // A second sign-in shows the page without rows at once.
    page.ClearICloudBackupRows();
    QCOMPARE(table->rowCount(), 0);
}

// QTEST_MAIN sets up the QApplication that widgets, icons and simulated input need.
QTEST_MAIN(tst_RestoreBackupListView)
#include "tst_RestoreBackupListView.moc"
