/*
 * Measures and deletes real folder trees below temporary folders to pin down which entries
 * CONSOLE::CFileConsole counts and which it removes. Below the given folder, hidden folders are
 * neither counted nor removed, and the targets of links are left out of both operations. The trees
 * are built afresh in each test, and the expected sizes are exact sums of file lengths in bytes.
 */
#include <QtTest>

#include "CFileConsole.h"
#include "TestFiles.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The toUtf8 temporary lives until the end of the full expression, so the char pointer stays valid
// for the whole call.
quint64 SizeOf(const QString& dir)
{
    return CONSOLE::CFileConsole().GetFolderSize(dir.toUtf8().constData());
}

} // namespace

class tst_CFileConsole : public QObject
{
    Q_OBJECT

private slots:
    void measuresFilesOfTheTree();
    void measuresNothingForBadFolders_data();
    void measuresNothingForBadFolders();
    void countsFilesOf4GiBAndMore();
    void measuresPathsOfAnyLength();
    void subfoldersGoThroughTheVirtualFunction();
    void deleteFolderRemovesTheTreeButNotLinkTargets();
    void deleteFolderLeavesHiddenFolders();
};

// 100 + 200 + sub/50, plus what the rules leave out.
void tst_CFileConsole::measuresFilesOfTheTree()
{
    QTemporaryDir root;
    QTemporaryDir outside;
    const QString dir = root.path();
    QVERIFY(TestFiles::Write(dir + "/a", QByteArray(100, 'a')));
    QVERIFY(TestFiles::Write(dir + "/b", QByteArray(200, 'b')));
    QVERIFY(TestFiles::Write(dir + "/sub/c", QByteArray(50, 'c')));
    QVERIFY(TestFiles::Write(dir + "/.hidden/d", QByteArray(1000, 'd')));
    // A hidden file counts although a hidden folder does not: the sum is 100 + 200 + 50 + 7 = 357,
    // without the 1000 bytes in .hidden.
    QVERIFY(TestFiles::Write(dir + "/sub/.e", QByteArray(7, 'e')));
    QVERIFY(QDir().mkpath(dir + "/empty"));
    QVERIFY(TestFiles::Write(outside.path() + "/big", QByteArray(4000, 'x')));
    QVERIFY(QFile::link(outside.path(), dir + "/linkToFolder"));
    QVERIFY(QFile::link(outside.path() + "/big", dir + "/linkToFile"));
    // Leads from sub back to the top, so following links would count the tree over again.
    QVERIFY(QFile::link(dir, dir + "/sub/loop"));
    QCOMPARE(::mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0600), 0);

    QCOMPARE(SizeOf(dir), quint64(357));
    QCOMPARE(SizeOf(dir + "/"), quint64(357));
    // The rules apply below the folder asked for, not to it.
    QCOMPARE(SizeOf(dir + "/.hidden"), quint64(1000));
    // A link is followed when it is itself the folder asked for, which gives the 4000 bytes of
    // big.
    QCOMPARE(SizeOf(dir + "/linkToFolder"), quint64(4000));
}

void tst_CFileConsole::measuresNothingForBadFolders_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing") << "/missing";
    QTest::newRow("a file") << "/file";
    QTest::newRow("missing below a file") << "/file/x";
}

void tst_CFileConsole::measuresNothingForBadFolders()
{
    QFETCH(QString, relative);
    QTemporaryDir root;
    QVERIFY(TestFiles::Write(root.path() + "/file", "12345"));
    QCOMPARE(SizeOf(root.path() + relative), quint64(0));
    QCOMPARE(CONSOLE::CFileConsole().GetFolderSize(nullptr), quint64(0));
    QCOMPARE(CONSOLE::CFileConsole().GetFolderSize(""), quint64(0));
}

void tst_CFileConsole::countsFilesOf4GiBAndMore()
{
    QTemporaryDir root;
    // 5368709123 bytes; a 32-bit size would wrap to 1073741827. The LL suffix keeps the product
    // itself in 64 bits.
    const qint64 big = 5LL * 1024 * 1024 * 1024 + 3;
    if (!TestFiles::WriteSparse(root.path() + "/sub/big", big))
        QSKIP("no sparse files here");
    QVERIFY(TestFiles::Write(root.path() + "/small", QByteArray(10, 's')));
    QCOMPARE(SizeOf(root.path()), quint64(big) + 10);
}

void tst_CFileConsole::measuresPathsOfAnyLength()
{
    QTemporaryDir root;
    QString path = root.path();
    // Twelve components of 101 characters, slash included, add 1212 to the root path, while a
    // single name stays below the usual limit of 255 bytes.
    for (int i = 0; i < 12; ++i)
        path += '/' + QString(100, QChar('a' + i));
    QVERIFY(path.size() > 1024);
    QVERIFY(TestFiles::Write(path + "/f", QByteArray(42, 'f')));
    QCOMPARE(SizeOf(root.path()), quint64(42));
}

void tst_CFileConsole::subfoldersGoThroughTheVirtualFunction()
{
    struct Recording : CONSOLE::CFileConsole {
        QStringList dirs;
        // Notes the folder, then calls the base by its qualified name; an unqualified call would
        // come back here without end. The base reaches subfolders through the virtual function, so
        // they are noted too, parent before child, and .h does not appear because it is not
        // entered.
        quint64 GetFolderSize(const char* dir) override
        {
            dirs << QString::fromUtf8(dir);
            return CFileConsole::GetFolderSize(dir);
        }
    };
    QTemporaryDir root;
    QVERIFY(TestFiles::Write(root.path() + "/x/y/f", "1"));
    QVERIFY(TestFiles::Write(root.path() + "/.h/f", "1"));
    Recording console;
    QCOMPARE(console.GetFolderSize(root.path().toUtf8().constData()), quint64(1));
    QCOMPARE(console.dirs, QStringList({root.path(), root.path() + "/x", root.path() + "/x/y"}));
}

void tst_CFileConsole::deleteFolderRemovesTheTreeButNotLinkTargets()
{
    QTemporaryDir root;
    QTemporaryDir outside;
    const QString dir = root.path() + "/tree";
    QVERIFY(TestFiles::Write(dir + "/a", "a"));
    QVERIFY(TestFiles::Write(dir + "/.dotfile", "a"));
    QVERIFY(TestFiles::Write(dir + "/sub/deeper/b", "b"));
    QVERIFY(TestFiles::Write(outside.path() + "/keep", "keep"));
    QVERIFY(QFile::link(outside.path(), dir + "/sub/linkToFolder"));
    QVERIFY(QFile::link(outside.path() + "/keep", dir + "/linkToFile"));

    CONSOLE::CFileConsole().DeleteFolder(dir.toUtf8().constData());
    QVERIFY(!QFileInfo::exists(dir));
    QVERIFY(QFileInfo::exists(outside.path() + "/keep"));

    // A link given as the folder goes as a link.
    QVERIFY(QFile::link(outside.path(), root.path() + "/link"));
    CONSOLE::CFileConsole().DeleteFolder(QFile::encodeName(root.path() + "/link").constData());
    // isSymLink looks at the link itself, so a link left dangling would be noticed as well.
    QVERIFY(!QFileInfo(root.path() + "/link").isSymLink());
    QVERIFY(QFileInfo::exists(outside.path() + "/keep"));
}

void tst_CFileConsole::deleteFolderLeavesHiddenFolders()
{
    QTemporaryDir root;
    const QString dir = root.path() + "/tree";
    QVERIFY(TestFiles::Write(dir + "/a", "a"));
    QVERIFY(TestFiles::Write(dir + "/sub/b", "b"));
    QVERIFY(TestFiles::Write(dir + "/.hidden/c", "c"));

    CONSOLE::CFileConsole().DeleteFolder(dir.toUtf8().constData());
    QVERIFY(!QFileInfo::exists(dir + "/a"));
    QVERIFY(!QFileInfo::exists(dir + "/sub"));
    // The kept file also means that the given folder itself stays, since it is not empty.
    QVERIFY(QFileInfo::exists(dir + "/.hidden/c"));
}

QTEST_MAIN(tst_CFileConsole)
#include "tst_CFileConsole.moc"
