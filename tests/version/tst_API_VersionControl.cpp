#include <climits>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "API_VersionControl.h"
#include "CIniProfile.h"
#include "VersionTestSupport.h"

using XV::API_VersionControl;

namespace {

const QString PRODUCT = QStringLiteral("Velmora Tessel Pro");
const QString GUID = QStringLiteral("E15436C9-F797-4CBD-B3AA-9E27D649D47E");

// Builds the block that closes an installer: 4 bytes of magic and three fields of 512 bytes, 1540
// in all. The defaults form a trailer the reader accepts when the product is a known name, so a
// test can spoil one part at a time.
QByteArray TrailerBytes(const QString& product, const QString& guid = GUID,
                        const QString& tag = QStringLiteral("Version"), quint32 magic = 0x4096)
{
    return Le32(magic) + Utf16Field(guid) + Utf16Field(tag) + Utf16Field(product);
}

// The stored menu table of the links that SetLinks sets.
QByteArray SetLinksTable()
{
    // Must match the calls in SetLinks: the same three positions are filled and the other 16 hold
    // state 0 and no text. 19 records of 516 bytes make 9804.
    QByteArray table;
    for (int i = 0; i < 19; ++i) {
        if (i == 0)
            table += LinkBytes(1, QStringLiteral("http://a.example/type"));
        else if (i == 13)
            table += LinkBytes(0, QString::fromUtf8("https://install.example/\xE7\xBD\x91"));
        else if (i == 18)
            table += LinkBytes(7, QString(255, QLatin1Char('x')));
        else
            table += LinkBytes(0, QString());
    }
    return table;
}

// A version object that fails its n-th profile write.
class FailingWriteVersion : public API_VersionControl
{
public:
    using API_VersionControl::API_VersionControl;
    bool WriteVersion(char16_t* key, char16_t* url, int* state, char16_t* file) override
    {
        // Calls count from 1, so the default m_nFailAt of 0 lets the writes through, and 5 lets
        // four succeed before the failure.
        if (++m_nCalls == m_nFailAt)
            return false;
        return API_VersionControl::WriteVersion(key, url, state, file);
    }
    int m_nFailAt = 0;
    int m_nCalls = 0;
};

} // namespace

class tst_API_VersionControl : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void versionIniAndBinRoundTrip();
    void versionInfoReadsBinRecords();
    void failedIniWriteKeepsOldFile();
    void nothingWrittenWithoutProgramShortcut();
    void refusedIniKeepsTableAndBin();
    void readVersionDefaults_data();
    void readVersionDefaults();
    void readsUrlFromAnyIniFile();

    void installerGetsTableAndTrailer();
    void installerCopyFailures();
    void trailerSearch_data();
    void trailerSearch();

private:
    std::shared_ptr<FakeVersionPlatform> Platform();
    void LinkProgram();
    void SetLinks(API_VersionControl& version);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_exeFolder;
    QString m_installFolder;
    QString m_programs;
};

// Each call returns a separate platform, so two version objects in one test share nothing but the
// folders on disk. The executable path only tells the class its folder; no file is created there.
std::shared_ptr<FakeVersionPlatform> tst_API_VersionControl::Platform()
{
    auto platform = std::make_shared<FakeVersionPlatform>();
    platform->SetExecutableFile(m_exeFolder + QStringLiteral("tessel"));
    platform->SetProgramsFolder(m_programs);
    return platform;
}

// Qt Test calls this before each test function and each data row, so no row sees files of an
// earlier one. Replacing m_dir also deletes the previous folder.
void tst_API_VersionControl::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir root(m_dir->path());
    // The exe and install folders end in a slash because the tests append file names directly;
    // m_programs has none.
    m_exeFolder = m_dir->path() + QStringLiteral("/exe/");
    m_installFolder = m_dir->path() + QStringLiteral("/Install Here/");
    m_programs = m_dir->path() + QStringLiteral("/programs");
    QVERIFY(root.mkpath(m_exeFolder) && root.mkpath(m_installFolder));
    QVERIFY(root.mkpath(m_programs + QStringLiteral("/Velmora/") + PRODUCT));
}

// The class finds the install folder through this shortcut in the programs folder. The link's
// target file does not exist; its path alone is enough to give the folder. Tests that need
// "Version.ini" written must call this first.
void tst_API_VersionControl::LinkProgram()
{
    const QString link = m_programs + QStringLiteral("/Velmora/") + PRODUCT + QLatin1Char('/') + PRODUCT + QStringLiteral(".lnk");
    QVERIFY(QFile::link(m_installFolder + QStringLiteral("tessel"), link));
}

// Fills the first position, the last one and one between, with states 1, 7 and 0. The URLs cover
// plain ASCII, text outside ASCII and 255 units, the longest that still leaves a terminator in a
// 256-unit field. The product name is set too, since the shortcut path is built from it.
void tst_API_VersionControl::SetLinks(API_VersionControl& version)
{
    int used = 1, unused = 0, odd = 7;
    U16 type(QStringLiteral("http://a.example/type")), install(QString::fromUtf8("https://install.example/\xE7\xBD\x91")),
        upgrade(QString(255, QLatin1Char('x')));
    version.SetMenuStateAndURL(0, &used, type);
    version.SetMenuStateAndURL(13, &unused, install);
    version.SetMenuStateAndURL(18, &odd, upgrade);
    U16 name(PRODUCT);
    version.SetCurrProductName(name);
}

void tst_API_VersionControl::versionIniAndBinRoundTrip()
{
    LinkProgram();
    API_VersionControl writer(Platform());
    SetLinks(writer);
    QVERIFY(writer.WriteVersionFile());

    const QByteArray ini = ReadAll(m_installFolder + QStringLiteral("Version.ini"));
    // URLs come first under [VERSION] and states follow under [STATE], both in menu order, so the
    // file ends with the state of position 18.
    QVERIFY(ini.startsWith("[VERSION]\r\nVELMORA_MENU_TYPE=http://a.example/type\r\n"));
    QVERIFY(ini.contains("\r\nVELMORA_MENU_INSTALL_URL=https://install.example/\xE7\xBD\x91\r\n"));
    QVERIFY(ini.contains("\r\n[STATE]\r\nVELMORA_MENU_TYPE=1\r\n"));
    QVERIFY(ini.endsWith("\r\nVELMORA_MENU_UPGRADE_LINK=7\r\n"));
    // The listing also shows that no helper file stays behind and that WriteVersionFile alone
    // makes no "Version.bin".
    QCOMPARE(QDir(m_installFolder).entryList(QDir::Files), QStringList { QStringLiteral("Version.ini") });

    // A fresh object turns that file into the binary one.
    API_VersionControl reader(Platform());
    // The product name is needed again here: the new object has to find the same shortcut before
    // it can find the ini file.
    U16 name(PRODUCT);
    reader.SetCurrProductName(name);
    reader.VersionTranslated();

    // A header of 256 zero bytes and the 9804-byte table give 10060.
    QByteArray expected(256, '\0');
    expected += SetLinksTable();
    QCOMPARE(expected.size(), 10060);
    QCOMPARE(ReadAll(m_installFolder + QStringLiteral("Version.bin")), expected);

    // VersionTranslated also loads the links into the object, so they can be read from memory
    // afterwards.
    int state = -1;
    U16 url;
    reader.GetMenuStateAndURLEx(18, &state, url);
    QCOMPARE(state, 7);
    QCOMPARE(url.text(), QString(255, QLatin1Char('x')));
}

void tst_API_VersionControl::versionInfoReadsBinRecords()
{
    QByteArray bin(256, '\x5A'); // whatever a header holds is skipped
    for (int i = 0; i < 19; ++i)
        bin += LinkBytes(i + 100, QStringLiteral("http://link/%1").arg(i));
    QVERIFY(WriteAll(m_exeFolder + QStringLiteral("Version.bin"), bin));

    API_VersionControl version(Platform());
    int state = 0;
    U16 url;
    QVERIFY(version.GetVersionInfo(0, &state, url));
    QCOMPARE(state, 100);
    QCOMPARE(url.text(), QStringLiteral("http://link/0"));
    QVERIFY(version.GetVersionInfo(18, &state, url));
    QCOMPARE(state, 118);
    QCOMPARE(url.text(), QStringLiteral("http://link/18"));
    // Valid positions are 0 to 18; the neighbours on both sides are refused.
    QVERIFY(!version.GetVersionInfo(19, &state, url));
    QVERIFY(!version.GetVersionInfo(-1, &state, url));

    // A cut file answers the whole records and refuses the cut one.
    bin.chop(1);
    // The file is now 10059 bytes. Record 18 needs all 10060, while record 17 ends at 256 + 18 *
    // 516 = 9544 and stays readable.
    QVERIFY(WriteAll(m_exeFolder + QStringLiteral("Version.bin"), bin));
    state = 0;
    // A refused read must leave both outputs as they were, so they get values that no record
    // holds.
    url = U16(QStringLiteral("untouched"));
    QVERIFY(!version.GetVersionInfo(18, &state, url));
    QCOMPARE(state, 0);
    QCOMPARE(url.text(), QStringLiteral("untouched"));
    QVERIFY(version.GetVersionInfo(17, &state, url));

    QVERIFY(QFile::remove(m_exeFolder + QStringLiteral("Version.bin")));
    QVERIFY(!version.GetVersionInfo(0, &state, url));
}

// Rewriting the ini file is all or nothing: when a write fails partway, the old file must survive
// byte for byte.
void tst_API_VersionControl::failedIniWriteKeepsOldFile()
{
    LinkProgram();
    const QString iniPath = m_installFolder + QStringLiteral("Version.ini");
    const QByteArray before("[VERSION]\r\nVELMORA_MENU_TYPE=http://old\r\n");
    QVERIFY(WriteAll(iniPath, before));

    FailingWriteVersion version(Platform());
    SetLinks(version);
    // Four entries are already written when the fifth fails, so a half-filled file would be
    // noticed if it replaced the old one or stayed in the folder.
    version.m_nFailAt = 5;
    QVERIFY(!version.WriteVersionFile());
    QCOMPARE(ReadAll(iniPath), before);
    QCOMPARE(QDir(m_installFolder).entryList(QDir::Files), QStringList { QStringLiteral("Version.ini") });
}

void tst_API_VersionControl::nothingWrittenWithoutProgramShortcut()
{
    // Without the shortcut there is no install folder: nothing may land in
    // the current folder instead.
    const QString previous = QDir::currentPath();
    // The decoy "Version.ini" lies in the current folder, where an empty install path joined with
    // the file name would lead.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(WriteAll(m_dir->path() + QStringLiteral("/Version.ini"), "[VERSION]\r\n"));

    API_VersionControl version(Platform());
    SetLinks(version);
    const bool written = version.WriteVersionFile();
    version.VersionTranslated();
    // Restored before the checks, because a failing QVERIFY returns at once and would leave later
    // tests in a folder that gets deleted.
    QDir::setCurrent(previous);

    QVERIFY(!written);
    QCOMPARE(ReadAll(m_dir->path() + QStringLiteral("/Version.ini")), QByteArray("[VERSION]\r\n"));
    QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/Version.bin")));
    QVERIFY(QDir(m_installFolder).isEmpty());
}

// A "Version.ini" past the profile cap turns into nothing: the table and the
// old "Version.bin" stay as they were.
void tst_API_VersionControl::refusedIniKeepsTableAndBin()
{
    LinkProgram();
    const QByteArray ini = QByteArray("[VERSION]\r\nVELMORA_MENU_TYPE=http://from-ini\r\n")
                           + QByteArray(int(XV::CIniProfile::kMaxFileSize), '\n');
    const QByteArray bin("an old binary file");
    QVERIFY(WriteAll(m_installFolder + QStringLiteral("Version.ini"), ini));
    QVERIFY(WriteAll(m_installFolder + QStringLiteral("Version.bin"), bin));

    API_VersionControl version(Platform());
    SetLinks(version);
    version.VersionTranslated();

    QVERIFY(ReadAll(m_installFolder + QStringLiteral("Version.bin")) == bin);
    QVERIFY(ReadAll(m_installFolder + QStringLiteral("Version.ini")) == ini);
    int state = -1;
    U16 url;
    version.GetMenuStateAndURLEx(0, &state, url);
    QCOMPARE(state, 1);
    QCOMPARE(url.text(), QStringLiteral("http://a.example/type"));
}

void tst_API_VersionControl::readVersionDefaults_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("state");

    // Each row gives the expected result for position 3, whose key is VELMORA_MENU_TUTORIAL. A
    // missing key means an empty URL and state 1, but a state that is present and not a number
    // means 0. Leading digits count, as in "12ab", blanks around the number are skipped, and a
    // number too large stops at INT_MAX.
    QTest::newRow("no file") << QByteArray() << "" << 1;
    QTest::newRow("URL only") << QByteArray("[VERSION]\r\nVELMORA_MENU_TUTORIAL=http://t\r\n") << "http://t" << 1;
    QTest::newRow("state 0") << QByteArray("[STATE]\r\nVELMORA_MENU_TUTORIAL=0\r\n") << "" << 0;
    QTest::newRow("state no number") << QByteArray("[STATE]\r\nVELMORA_MENU_TUTORIAL=on\r\n") << "" << 0;
    QTest::newRow("state digits then text") << QByteArray("[STATE]\r\nVELMORA_MENU_TUTORIAL=12ab\r\n") << "" << 12;
    QTest::newRow("negative state") << QByteArray("[STATE]\r\nVELMORA_MENU_TUTORIAL= -3 \r\n") << "" << -3;
    QTest::newRow("state beyond int") << QByteArray("[STATE]\r\nVELMORA_MENU_TUTORIAL=99999999999\r\n") << "" << INT_MAX;
    QTest::newRow("other key only") << QByteArray("[VERSION]\r\nVELMORA_MENU_ABOUT=http://a\r\n") << "" << 1;
}

void tst_API_VersionControl::readVersionDefaults()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, url);
    QFETCH(int, state);

    // The empty row creates no file at all, so it tests a missing file and not an empty one.
    if (!ini.isEmpty())
        QVERIFY(WriteAll(m_exeFolder + QStringLiteral("Version.ini"), ini));
    API_VersionControl version(Platform());
    // Starting values that no row expects show that both outputs are written even when the file
    // has nothing to offer.
    int readState = -99;
    U16 readUrl(QStringLiteral("junk"));
    // No shortcut exists in this test: the values come from the ini file beside the executable,
    // not from the table in memory.
    version.GetMenuStateAndURL(3, &readState, readUrl);
    QCOMPARE(readUrl.text(), url);
    QCOMPARE(readState, state);
}

// Loads one URL from a section and key the caller names into position 15. Only the URL changes;
// the state of 5 set before stays.
void tst_API_VersionControl::readsUrlFromAnyIniFile()
{
    const QString path = m_dir->path() + QStringLiteral("/product.ini");
    QVERIFY(WriteAll(path, "[Links]\r\nHome=http://home.example\r\n"));
    API_VersionControl version(Platform());
    int state = 5;
    U16 old(QStringLiteral("http://old"));
    version.SetMenuStateAndURL(15, &state, old);

    U16 section(QStringLiteral("Links")), key(QStringLiteral("Home")), file(path), missing(QStringLiteral("Gone"));
    version.ReadProductVersionUrlFile(section, key, 15, file);
    U16 url;
    version.GetMenuStateAndURLEx(15, &state, url);
    QCOMPARE(url.text(), QStringLiteral("http://home.example"));
    QCOMPARE(state, 5);

    // A missing key empties the URL instead of keeping the one read before.
    version.ReadProductVersionUrlFile(section, missing, 15, file);
    version.GetMenuStateAndURLEx(15, &state, url);
    QCOMPARE(url.text(), QString());
}

void tst_API_VersionControl::installerGetsTableAndTrailer()
{
    // Since 7 shares no factor with 256, these bytes run through all 256 values, including zero,
    // so a copy that treats the installer as text would be caught.
    QByteArray installer;
    for (int i = 0; i < 5000; ++i)
        installer.append(char(i * 7));
    const QString source = m_dir->path() + QStringLiteral("/setup.bin");
    const QString target = m_dir->path() + QStringLiteral("/setup-out.bin");
    QVERIFY(WriteAll(source, installer));
    // The copy has to stay runnable, so the source gets the owner's execute permission and the
    // target is checked for it below.
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(WriteAll(target, QByteArray(40000, 'J'))); // an old, longer target is replaced

    API_VersionControl writer(Platform());
    SetLinks(writer);
    U16 from(source), to(target);
    QVERIFY(writer.ProductInstallFile(from, to));

    QByteArray expected = installer;
    expected += SetLinksTable();
    expected += TrailerBytes(PRODUCT);
    // The result is 16344 bytes, shorter than the 40000 of the old target, so leftovers of that
    // file would make the comparison fail.
    QCOMPARE(expected.size(), 5000 + 9804 + 1540);
    QCOMPARE(ReadAll(target), expected);
    QVERIFY(QFileInfo(target).permissions() & QFile::ExeOwner);

    // A fresh object reads the table and the product name back.
    API_VersionControl reader(Platform());
    QVERIFY(reader.ReadInstallFile(to));
    int state = 0;
    U16 url;
    reader.GetMenuStateAndURLEx(13, &state, url);
    QCOMPARE(state, 0);
    QCOMPARE(url.text(), QString::fromUtf8("https://install.example/\xE7\xBD\x91"));
    reader.GetMenuStateAndURLEx(18, &state, url);
    QCOMPARE(state, 7);
    U16 first, homepage, howTo;
    reader.GetVersionStartMenuPath(first, homepage, howTo);
    // This object was given no product name; the one in the path can only come from the trailer.
    QCOMPARE(homepage.text(), m_programs + QStringLiteral("/Velmora/") + PRODUCT + QStringLiteral("/ Homepage on the Web.url"));
}

void tst_API_VersionControl::installerCopyFailures()
{
    const QString target = m_dir->path() + QStringLiteral("/target.bin");
    QVERIFY(WriteAll(target, "keep me"));
    API_VersionControl version(Platform());

    // An unreadable source must be noticed before the target is emptied.
    U16 missing(m_dir->path() + QStringLiteral("/absent.bin")), to(target);
    QVERIFY(!version.ProductInstallFile(missing, to));
    QCOMPARE(ReadAll(target), QByteArray("keep me"));

    // Copying a file over itself would only grow it.
    QVERIFY(!version.ProductInstallFile(to, to));
    QCOMPARE(ReadAll(target), QByteArray("keep me"));

    // The source exists this time; the copy fails because the target's folder does not.
    U16 source(target), nowhere(m_dir->path() + QStringLiteral("/no/folder/out.bin"));
    QVERIFY(!version.ProductInstallFile(source, nowhere));
}

void tst_API_VersionControl::trailerSearch_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("found");

    QByteArray table;
    // State 2 and the "found" URLs differ from what trailerSearch sets beforehand, so a successful
    // read can be told from a miss.
    for (int i = 0; i < 19; ++i)
        table += LinkBytes(2, QStringLiteral("http://found/%1").arg(i));
    const QByteArray trailer = TrailerBytes(QStringLiteral("Velmora Heron"));
    const QByteArray installer = QByteArray(300, 'I') + table + trailer;

    QTest::newRow("trailer at the end") << installer << true;
    // The search reaches back a limited way from the end of the file. With 98459 bytes behind it
    // the trailer starts 99999 bytes before the end and is found; one more byte makes that 100000
    // and it is not.
    QTest::newRow("98459 bytes after the trailer") << installer + QByteArray(98459, '\xAB') << true;
    QTest::newRow("98460 bytes after the trailer") << installer + QByteArray(98460, '\xAB') << false;
    // The table is expected directly before the trailer, so the least that can precede it is 9804
    // bytes. The next row has 9803 and is refused.
    QTest::newRow("table at the very start") << table + trailer << true;
    QTest::newRow("table cut short") << table.mid(1) + trailer << false;
    // Only the last digit differs, so the whole GUID has to be compared.
    QTest::newRow("other GUID") << QByteArray(300, 'I') + table
            + TrailerBytes(QStringLiteral("Velmora Heron"), QStringLiteral("E15436C9-F797-4CBD-B3AA-9E27D649D47F")) << false;
    QTest::newRow("GUID in other letter case") << QByteArray(300, 'I') + table
            + TrailerBytes(QStringLiteral("Velmora Heron"), GUID.toLower()) << false;
    QTest::newRow("other tag") << QByteArray(300, 'I') + table
            + TrailerBytes(QStringLiteral("Velmora Heron"), GUID, QStringLiteral("Versions")) << false;
    QTest::newRow("other magic") << QByteArray(300, 'I') + table
            + TrailerBytes(QStringLiteral("Velmora Heron"), GUID, QStringLiteral("Version"), 0x4097) << false;
    // The product name names folders and files: only a name of the product
    // table is taken.
    const auto named = [&](const QString& name) -> QByteArray { return QByteArray(300, 'I') + table + TrailerBytes(name); };
    QTest::newRow("name: another table name") << named(QStringLiteral("Velmora Gannet Pro")) << true;
    QTest::newRow("name: traversal") << named(QStringLiteral("../../../../tmp/x")) << false;
    QTest::newRow("name: absolute path") << named(QStringLiteral("/tmp/x")) << false;
    QTest::newRow("name: table name with a folder") << named(QStringLiteral("Velmora Heron/../../x")) << false;
    QTest::newRow("name: unknown") << named(QStringLiteral("Velmora Albatross")) << false;
    QTest::newRow("name: other letter case") << named(QStringLiteral("velmora heron")) << false;
    QTest::newRow("name: empty") << named(QString()) << false;
    // 256 units fill the field completely and leave no room for a terminator.
    QTest::newRow("name: no end within its field") << named(QString(256, QLatin1Char('V'))) << false;
    // A refused trailer does not end the search. The good one lies 9804 + 1540 = 11344 bytes
    // before the end and is still taken.
    QTest::newRow("refused trailer after a good one")
            << installer + table + TrailerBytes(QStringLiteral("../x")) << true;
    QTest::newRow("shorter than a trailer") << trailer.left(1539) << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void tst_API_VersionControl::trailerSearch()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, found);

    const QString path = m_dir->path() + QStringLiteral("/installer.exe");
    QVERIFY(WriteAll(path, file));

    API_VersionControl version(Platform());
    // The object starts with its own link and product name, so the test can see both whether a hit
    // replaces them and whether a miss leaves them.
    int state = 9;
    U16 before(QStringLiteral("http://before")), name(QStringLiteral("Velmora Lumen"));
    version.SetMenuStateAndURL(4, &state, before);
    version.SetCurrProductName(name);

    U16 installer(path);
    QCOMPARE(version.ReadInstallFile(installer), found);

    U16 url, first, homepage, howTo;
    version.GetMenuStateAndURLEx(4, &state, url);
    version.GetVersionStartMenuPath(first, homepage, howTo);
    if (found) {
        QCOMPARE(state, 2);
        QCOMPARE(url.text(), QStringLiteral("http://found/4"));
        QVERIFY(homepage.text().contains(QRegularExpression(QStringLiteral("/Velmora (Heron|Gannet Pro)/ Homepage"))));
    } else {
        // A miss keeps both the table and the product name.
        QCOMPARE(state, 9);
        QCOMPARE(url.text(), QStringLiteral("http://before"));
        QVERIFY(homepage.text().contains(QStringLiteral("/Velmora Lumen/")));
    }
}

QTEST_MAIN(tst_API_VersionControl)
#include "tst_API_VersionControl.moc"
