/*
 * Checks the parts of API_VersionControl that deal with menu keys, product names, web shortcuts
 * and started programs. Each test gets a new object on a fake platform; the test keeps a pointer
 * to that platform, so it can change folders later and look up what would have been opened or
 * started. Tables of rows drive most of the input checks. Tests that change the current folder put
 * it back before comparing.
 */
#include <memory>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "API_VersionControl.h"
#include "VersionTestSupport.h"

using XV::API_VersionControl;

class tst_API_VersionControl_shortcuts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void menuKeys_data();
    void menuKeys();
    void menuKeysAreDistinct();
    void productNames();
    void selectProductNumber_data();
    void selectProductNumber();
    void menuTableInMemory();

    void webShortcutPaths();
    void webShortcutFile_data();
    void webShortcutFile();
    void linkDirectory();

    void popInstallUrl_data();
    void popInstallUrl();
    void signingGetsOneArgument_data();
    void signingGetsOneArgument();
    void exeFolderBecomesCurrent();
    void platformDefaults();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<FakeVersionPlatform> m_platform;
    std::unique_ptr<API_VersionControl> m_version;
};

void tst_API_VersionControl_shortcuts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_platform = std::make_shared<FakeVersionPlatform>();
    // Neither this folder nor the programs folder is created here; a test that needs one on disk
    // makes it itself.
    m_platform->SetExecutableFile(m_dir->path() + QStringLiteral("/bin/tessel"));
    // The trailing slash is deliberate input: webShortcutPaths expects a single slash before
    // "Velmora".
    m_platform->SetProgramsFolder(m_dir->path() + QStringLiteral("/programs/"));
    m_version = std::make_unique<API_VersionControl>(m_platform);
}

void tst_API_VersionControl_shortcuts::menuKeys_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("key");

    QTest::newRow("0") << 0 << "VELMORA_MENU_TYPE";
    QTest::newRow("3") << 3 << "VELMORA_MENU_TUTORIAL";
    QTest::newRow("4") << 4 << "VELMORA_MENU_FREQUENTLY_ASKED_QUESTIONS";
    QTest::newRow("5") << 5 << "VELMORA_MENU_WRITE_A_PRODUCT_REVIEW";
    QTest::newRow("6") << 6 << "VELMORA_MENU_CONTACT_US";
    QTest::newRow("7") << 7 << "VELMORA_MENU_VIEW_FACEBOOK_FAN_PAGE";
    QTest::newRow("8") << 8 << "VELMORA_MENU_FOLLOW_US_ON_TWITTER";
    QTest::newRow("9") << 9 << "VELMORA_MENU_LANGUAGE";
    QTest::newRow("10") << 10 << "VELMORA_MENU_CHECK_FOR_UPDATES";
    QTest::newRow("11") << 11 << "VELMORA_MENU_ABOUT";
    QTest::newRow("12") << 12 << "VELMORA_MENU_EXIT";
    QTest::newRow("13") << 13 << "VELMORA_MENU_INSTALL_URL";
    QTest::newRow("15") << 15 << "VELMORA_MENU_START_HOME_PAGE";
    QTest::newRow("16") << 16 << "VELMORA_MENU_START_TUTORIAL";
    QTest::newRow("17") << 17 << "VELMORA_MENU_BY_PRODUCT";
    QTest::newRow("18") << 18 << "VELMORA_MENU_UPGRADE_LINK";
    // Positions run from 0 to 18. A number on either side gives the MAX_LENGTH key, which
    // therefore marks a position that does not exist.
    QTest::newRow("19") << 19 << "VELMORA_MENU_MAX_LENGTH";
    QTest::newRow("-1") << -1 << "VELMORA_MENU_MAX_LENGTH";
}

void tst_API_VersionControl_shortcuts::menuKeys()
{
    QFETCH(int, menu);
    QFETCH(QString, key);
    U16 out;
    m_version->MenuNumberToString(menu, out);
    QCOMPARE(out.text(), key);
}

void tst_API_VersionControl_shortcuts::menuKeysAreDistinct()
{
    // Two positions on one key would overwrite each other in "Version.ini".
    QSet<QString> keys;
    // Goes through all valid positions, including 1, 2 and 14, which have no row in menuKeys. A
    // position that fell through to the MAX_LENGTH key would fail here.
    for (int i = 0; i < 19; ++i) {
        U16 out;
        m_version->MenuNumberToString(i, out);
        QVERIFY2(out.text().startsWith(QStringLiteral("VELMORA_MENU_")), qPrintable(out.text()));
        QVERIFY(out.text() != QStringLiteral("VELMORA_MENU_MAX_LENGTH"));
        keys.insert(out.text());
    }
    QCOMPARE(keys.size(), 19);
}

void tst_API_VersionControl_shortcuts::productNames()
{
    // The order matters, since a product is addressed by its index: selectProductNumber expects
    // "Velmora Tessel" at 1 and "Velmora Tessel Pro" at 9.
    const QStringList names {
        "Velmora Lumen", "Velmora Tessel", "Velmora Gannet", "Velmora Gannet Pro", "Velmora Plover",
        "Velmora Heron", "Velmora Osprey", "Velmora Kestrel", "Velmora Chorda", "Velmora Tessel Pro",
    };
    QCOMPARE(m_version->GetProductMaxNumber(), 10);
    for (int i = 0; i < names.size(); ++i) {
        U16 out;
        m_version->GetProductName(i, out);
        QCOMPARE(out.text(), names.at(i));
    }
    // An index past the table must clear the caller's buffer, not leave the old text in it.
    U16 outside(QStringLiteral("junk"));
    m_version->GetProductName(10, outside);
    QCOMPARE(outside.text(), QString());
}

void tst_API_VersionControl_shortcuts::selectProductNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");

    // Only an exact name matches. "Velmora Tessel" is also the beginning of entry 9, yet must give
    // 1; a different letter case or a trailing blank gives -1.
    QTest::newRow("exact") << "Velmora Tessel Pro" << 9;
    QTest::newRow("first of two with one beginning") << "Velmora Tessel" << 1;
    QTest::newRow("other letter case") << "velmora tessel pro" << -1;
    QTest::newRow("trailing blank") << "Velmora Heron " << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_API_VersionControl_shortcuts::selectProductNumber()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    U16 in(name);
    QCOMPARE(m_version->SelectProductNumber(in), index);
}

void tst_API_VersionControl_shortcuts::menuTableInMemory()
{
    int state = 3;
    // 280 units fit the 300-unit buffer of U16 but not a stored field of 256, so the text is cut
    // to 255 units and a terminator.
    U16 longUrl(QString(280, QLatin1Char('u')));
    m_version->SetMenuStateAndURL(6, &state, longUrl);
    m_version->SetMenuStateAndURL(19, &state, longUrl); // outside: ignored

    int out = 0;
    U16 url;
    m_version->GetMenuStateAndURLEx(6, &out, url);
    QCOMPARE(out, 3);
    QCOMPARE(url.text(), QString(255, QLatin1Char('u'))); // the stored text keeps its NUL

    // Copies are independent, as memberwise copies are.
    API_VersionControl copy(*m_version);
    state = 4;
    U16 other(QStringLiteral("http://other"));
    copy.SetMenuStateAndURL(6, &state, other);
    m_version->GetMenuStateAndURLEx(6, &out, url);
    QCOMPARE(out, 3);

    // Reading an invalid position resets both outputs to 0 and empty text, so values left from the
    // previous call cannot pass for an answer.
    m_version->GetMenuStateAndURLEx(-1, &out, url);
    QCOMPARE(out, 0);
    QCOMPARE(url.text(), QString());
}

void tst_API_VersionControl_shortcuts::webShortcutPaths()
{
    const QString product = m_dir->path() + QStringLiteral("/programs/Velmora/");
    U16 first, homepage, howTo;

    // With no product chosen the name part is empty, which leaves two slashes in a row after
    // "Velmora".
    m_version->GetVersionStartMenuPath(first, homepage, howTo);
    QCOMPARE(homepage.text(), product + QStringLiteral("/ Homepage on the Web.url"));
    QCOMPARE(howTo.text(), product + QStringLiteral("/ How to Use on the Web.url"));

    U16 name(QStringLiteral("Velmora Tessel Pro"));
    m_version->SetCurrProductName(name);
    m_version->GetVersionStartMenuPath(first, homepage, howTo);
    QCOMPARE(homepage.text(), product + QStringLiteral("Velmora Tessel Pro/ Homepage on the Web.url"));
    QCOMPARE(howTo.text(), product + QStringLiteral("Velmora Tessel Pro/ How to Use on the Web.url"));
    // The name of the first shortcut is checked only by its folder, its ending and by being
    // different from the other two.
    QVERIFY(first.text().startsWith(product + QStringLiteral("Velmora Tessel Pro/ ")));
    QVERIFY(first.text().endsWith(QStringLiteral(".url")));
    QVERIFY(first.text() != homepage.text() && first.text() != howTo.text());

    // A path that does not fit the caller's 256 units is no path at all.
    m_platform->SetProgramsFolder(QLatin1Char('/') + QString(230, QLatin1Char('p')));
    m_version->GetVersionStartMenuPath(first, homepage, howTo);
    QCOMPARE(homepage.text(), QString());
}

void tst_API_VersionControl_shortcuts::webShortcutFile_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("written");

    QTest::newRow("plain") << "http://www.example.com/home" << true;
    // The limit applies to the whole line including "URL=": 4 + 255 = 259 bytes are written, 4 +
    // 256 = 260 are refused.
    QTest::newRow("line of 259 bytes") << QString(255, QLatin1Char('a')) << true;
    QTest::newRow("line of 260 bytes") << QString(256, QLatin1Char('a')) << false;
    QTest::newRow("bytes, not characters, count")
        << QString(126, QChar(0x00E9)) + QStringLiteral("abcd") << false; // 4 + 252 + 4 bytes
    QTest::newRow("8-bit text is UTF-8") << QString::fromUtf8("http://example.com/caf\xC3\xA9") << true;
    // The part after the break would become a key of its own in the shortcut file.
    QTest::newRow("line break would add a line") << "http://a\r\nIconFile=/x" << false;
}

void tst_API_VersionControl_shortcuts::webShortcutFile()
{
    QFETCH(QString, url);
    QFETCH(bool, written);

    // The character outside ASCII shows that the path survives the conversion from the caller's
    // char16_t text to a file name.
    const QString path = m_dir->path() + QString::fromUtf8("/ Homepage on the Web \xE2\x84\xA2.url");
    QFile old(path);
    // The old file is longer than any accepted shortcut. A written one must replace it entirely,
    // and a refused URL must leave all 400 bytes untouched.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(400, 'o')) == 400);
    old.close();

    U16 file(path), link(url);
    m_version->SetLinkUrl(file, link);
    const QByteArray expected = written ? QByteArray("[InternetShortcut]\r\nURL=") + url.toUtf8() : QByteArray(400, 'o');
    QCOMPARE(ReadAll(path), expected);
}

void tst_API_VersionControl_shortcuts::linkDirectory()
{
    const QString root = m_dir->path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("links")));
    // Neither link target exists, so the folder has to come from the link itself and not from the
    // file it points to.
    QVERIFY(QFile::link(root + QStringLiteral("/Install Here/tessel"), root + QStringLiteral("/links/absolute.lnk")));
    // A relative target counts from the folder that holds the link: "links/../app" becomes "app"
    // under the root, without dots in the answer.
    QVERIFY(QFile::link(QStringLiteral("../app/tessel"), root + QStringLiteral("/links/relative.lnk")));
    QFile plain(root + QStringLiteral("/links/plain.lnk"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    U16 folder;
    U16 absolute(root + QStringLiteral("/links/absolute.lnk"));
    QVERIFY(m_version->GetLinkDirectroy(absolute, folder));
    QCOMPARE(folder.text(), root + QStringLiteral("/Install Here/"));

    U16 relative(root + QStringLiteral("/links/relative.lnk"));
    QVERIFY(m_version->GetLinkDirectroy(relative, folder));
    QCOMPARE(folder.text(), root + QStringLiteral("/app/"));

    // A plain file is no link even with the .lnk ending. Both failures return false and also clear
    // the folder text, so the caller cannot go on with an old one.
    for (const QString& name : { QStringLiteral("plain.lnk"), QStringLiteral("absent.lnk") }) {
        U16 link(root + QStringLiteral("/links/") + name);
        folder = U16(QStringLiteral("junk"));
        QVERIFY(!m_version->GetLinkDirectroy(link, folder));
        QCOMPARE(folder.text(), QString());
    }
}

void tst_API_VersionControl_shortcuts::popInstallUrl_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");

    // Opening needs state 1 exactly and an http or https address with a host. Other schemes and
    // bare paths are rejected, because handing them to the desktop could open a local file or
    // program.
    QTest::newRow("in use") << 1 << "https://www.example.com/install?id=3" << true;
    QTest::newRow("plain http") << 1 << "http://www.example.com/" << true;
    QTest::newRow("not in use") << 0 << "https://www.example.com/install" << false;
    QTest::newRow("other state") << 2 << "https://www.example.com/install" << false;
    QTest::newRow("local file") << 1 << "file:///usr/bin/xterm" << false;
    QTest::newRow("program path") << 1 << "/usr/bin/xterm" << false;
    QTest::newRow("script scheme") << 1 << "javascript:alert(1)" << false;
    QTest::newRow("no host") << 1 << "http://" << false;
    QTest::newRow("empty") << 1 << "" << false;
}

void tst_API_VersionControl_shortcuts::popInstallUrl()
{
    QFETCH(int, state);
    QFETCH(QString, url);
    QFETCH(bool, opened);

    U16 link(url);
    // Position 13 is the install link, the only one this test fills.
    m_version->SetMenuStateAndURL(13, &state, link);
    m_version->PopInstallURL();
    QCOMPARE(m_platform->opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_platform->opened.first(), QUrl(url));
    // The address goes out as a URL request and not as a command line.
    QVERIFY(m_platform->started.isEmpty());
}

void tst_API_VersionControl_shortcuts::signingGetsOneArgument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("argument"); // relative to the current folder when not absolute

    // Blanks, quotes and shell characters must reach the script unchanged within a single
    // argument.
    QTest::newRow("blanks") << "/tmp/My Setup 1.0.exe" << "/tmp/My Setup 1.0.exe";
    QTest::newRow("double quotes") << "/tmp/a\" & del *.* & \"b.exe" << "/tmp/a\" & del *.* & \"b.exe";
    QTest::newRow("shell text") << "/tmp/$(touch x);`id`|y.exe" << "/tmp/$(touch x);`id`|y.exe";
    // Made absolute, this name starts with a slash, so the script cannot take it for an option.
    QTest::newRow("option-like relative name") << "-rf setup.exe" << "-rf setup.exe";
    QTest::newRow("no file: nothing runs") << "" << "";
}

void tst_API_VersionControl_shortcuts::signingGetsOneArgument()
{
    QFETCH(QString, file);
    QFETCH(QString, argument);

    const QString previous = QDir::currentPath();
    // The script path and relative file names are resolved against the current folder, so it is
    // set to a known place during the call.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    U16 path(file);
    m_version->SingInstallFile(path);
    QDir::setCurrent(previous);

    const QString current = QDir(m_dir->path()).absolutePath();
    QCOMPARE(m_platform->started.size(), file.isEmpty() ? 0 : 1);
    if (file.isEmpty())
        return;
    const FakeVersionPlatform::Started& started = m_platform->started.first();
    QCOMPARE(started.program, QStringLiteral("/bin/sh"));
    const QString expected = argument.startsWith(QLatin1Char('/')) ? argument : current + QLatin1Char('/') + argument;
    // Exactly two arguments go to the shell: the script and the file. Comparing the whole list
    // would expose a name split at its blanks.
    QCOMPARE(started.arguments, (QStringList { current + QStringLiteral("/signtool.sh"), expected }));
    QCOMPARE(started.folder, current);
}

void tst_API_VersionControl_shortcuts::exeFolderBecomesCurrent()
{
    // The folder has to exist before it can become the current one; init only names it.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("bin")));
    const QString previous = QDir::currentPath();
    m_version->SetExeWorkDirectory();
    const QString now = QDir::currentPath();
    // Put back before the comparison, since a failed check would leave the process in a folder
    // that is about to be deleted.
    QDir::setCurrent(previous);
    QCOMPARE(now, QDir(m_dir->path() + QStringLiteral("/bin")).absolutePath());
}

void tst_API_VersionControl_shortcuts::platformDefaults()
{
    // Told nothing, the layer finds the running program and the user's
    // applications folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/data")));
    const XV::CVersionPlatform platform;
    QCOMPARE(platform.ProgramsFolder(), m_dir->path() + QStringLiteral("/data/applications"));
    // Canonical paths resolve symbolic links, so two routes to the same executable compare equal.
    QCOMPARE(QFileInfo(platform.ExecutableFile()).canonicalFilePath(),
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(tst_API_VersionControl_shortcuts)
#include "tst_API_VersionControl_shortcuts.moc"
