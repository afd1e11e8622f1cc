#include <QtTest>

#include "CSettingConfig.h"
#include "TestFiles.h"

namespace {

const char kRelativeFile[] = "/AppData/Local/velmoraSet/TesselPro/setting.xml";
// Stands for the home folder in the rows: Qt Test runs a _data slot before init, so the real path
// is not known yet. WithHome puts it in.
const char kHome[] = "<home>";

QByteArray Nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

QByteArray Attributes(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    return text;
}

QByteArray Utf16(const QString& text)
{
    return QByteArray("\xff\xfe", 2)
        + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Turns an expected value into the one for this run. Lists are replaced entry by entry, and an
// invalid variant, which means an unset key, is returned as it is.
QVariant WithHome(const QVariant& value, const QString& home)
{
    if (value.type() == QVariant::StringList) {
        QStringList list = value.toStringList();
        list.replaceInStrings(kHome, home);
        return list;
    }
    if (value.type() == QVariant::String)
        return value.toString().replace(kHome, home);
    return value;
}

} // namespace

class tst_CSettingConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsValues_data();
    void readsValues();
    void notARegularFileGivesDefaults();
    void getValueReadsTheFileAgain();
    void getValueReadsAnUnchangedFileOnce();
    void saveWritesTheDocumentLayout();
    void saveNeedsTheFolder();
    void backupPathList_data();
    void backupPathList();

private:
    void WriteSettings(const QByteArray& xml) { QVERIFY(TestFiles::Write(m_home->path() + kRelativeFile, xml)); }

    QScopedPointer<QTemporaryDir> m_home;
};

// Qt Test calls this before each test function and each row, so no settings file is carried over;
// reset deletes the previous QTemporaryDir and its folder with it.
void tst_CSettingConfig::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
}

void tst_CSettingConfig::readsValues_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QVariant>("exportType");
    QTest::addColumn<QVariant>("exportPath");
    QTest::addColumn<QVariant>("exportLastPath");
    QTest::addColumn<QVariant>("backupPath");

    const QVariant none;
    const QVariant empty = QString();

    QTest::newRow("missing file gives defaults") << false << QByteArray() << false << QVariant(".XLS")
                                                 << QVariant(kHome) << QVariant(kHome) << QVariant(QStringList{kHome});
    QTest::newRow("full file") << true
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settingType>\n"
                      "    <ExportType>\n        <type>.CSV</type>\n    </ExportType>\n"
                      "    <ExportPath>\n        <exportPath>/e</exportPath>\n"
                      "        <exportLastPath>/l</exportLastPath>\n    </ExportPath>\n"
                      "    <BackupPath>\n        <backupPath>/old</backupPath>\n    </BackupPath>\n"
                      "    <BackupPath>\n        <backupPath>/new \xc3\xa9</backupPath>\n    </BackupPath>\n"
                      "</settingType>\n")
        << true << QVariant(".CSV") << QVariant("/e") << QVariant("/l") << QVariant(QStringList{"/old", "/new \u00e9"});
    QTest::newRow("type only: empty folders and list") << true
        << QByteArray("<s><ExportType><type>.HTML</type></ExportType></s>")
        << true << QVariant(".HTML") << empty << empty << QVariant(QStringList());
    QTest::newRow("no type element leaves the key unset") << true << QByteArray("<s><x><exportPath>/e</exportPath></x></s>")
        << true << none << QVariant("/e") << empty << QVariant(QStringList());
    QTest::newRow("any group name; last wins but every backupPath counts") << true
        << QByteArray("<s><g><type>1</type><backupPath>a</backupPath></g><h><type>2</type><backupPath>b</backupPath>"
                      "<exportPath>x</exportPath><exportPath>y</exportPath></h></s>")
        << true << QVariant("2") << QVariant("y") << empty << QVariant(QStringList{"a", "b"});
    QTest::newRow("names in another case are not read") << true
        << QByteArray("<s><g><Type>t</Type><exportpath>e</exportpath><BackupPath>b</BackupPath></g></s>")
        << true << none << empty << empty << QVariant(QStringList());
    QTest::newRow("names directly under the root are not read") << true << QByteArray("<s><type>t</type></s>")
        << true << none << empty << empty << QVariant(QStringList());
    QTest::newRow("empty file") << true << QByteArray() << false << none << none << none << none;
    QTest::newRow("truncated") << true << QByteArray("<s><g><type>.CSV</type></g") << false << none << none << none << none;
    QTest::newRow("not xml") << true << QByteArray("\x00\xff garbage", 10) << false << none << none << none << none;
    QTest::newRow("two roots") << true << QByteArray("<s/><t/>") << false << none << none << none << none;
    QTest::newRow("deeply nested") << true << Nested(100000) << false << none << none << none << none;
    QTest::newRow("nested at the limit is read") << true
        << QByteArray("<s><g><type>deep</type></g>") + Nested(60) + QByteArray("</s>")
        << true << QVariant("deep") << empty << empty << QVariant(QStringList());
    QTest::newRow("entity expansion bomb") << true
        << QByteArray("<!DOCTYPE s [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                      "<s><g><type>&e;</type></g></s>")
        << false << none << none << none << none;
    QTest::newRow("an element of 10,000 attributes") << true
        << "<s" + Attributes(10000) + "><g><type>.CSV</type></g></s>" << false << none << none << none << none;
    QByteArray manyElements = "<s>";
    for (int i = 0; i < 2000; ++i)
        manyElements += "<g a=\"1\" b=\"2\" c=\"3\"><type>.CSV</type></g>";
    QTest::newRow("6,000 attributes in all, 3 an element") << true << manyElements + "</s>"
        << false << none << none << none << none;
    QTest::newRow("attributes within the bounds are read") << true
        << "<s" + Attributes(256) + "><g a='>' b=\"=\"><type>.A</type></g><!-- <x a=1 b=2> --></s>"
        << true << QVariant(".A") << empty << empty << QVariant(QStringList());
    QTest::newRow("an element past the bound in UTF-16, its quotes hidden from the bytes") << true
        << Utf16("<s a=\"\u2022\"" + QString::fromLatin1(Attributes(300)) + "><g><type>.A</type></g></s>")
        << false << none << none << none << none;
    QTest::newRow("attribute defaults from the document type") << true
        << QByteArray("<!DOCTYPE s [<!ATTLIST g a CDATA \"x\">]><s><g><type>.A</type></g></s>")
        << false << none << none << none << none;
    QTest::newRow("markup in an entity") << true
        << QByteArray("<!DOCTYPE s [<!ENTITY e \"&#60;type a&#61;'1'>.A&#60;/type>\">]><s><g>&e;</g></s>")
        << false << none << none << none << none;
    QTest::newRow("text entities are read") << true
        << QByteArray("<!DOCTYPE s [<!ENTITY e \".A\">]><s><g><type>&e;</type></g></s>")
        << true << QVariant(".A") << empty << empty << QVariant(QStringList());
    QTest::newRow("huge file") << true
        << QByteArray("<s><g><type>big</type></g><!--") + QByteArray(5 * 1024 * 1024, 'x') + QByteArray("--></s>")
        << false << none << none << none << none;
}

void tst_CSettingConfig::readsValues()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, xml);
    QFETCH(bool, loaded);
    QFETCH(QVariant, exportType);
    QFETCH(QVariant, exportPath);
    QFETCH(QVariant, exportLastPath);
    QFETCH(QVariant, backupPath);
    if (present)
        WriteSettings(xml);

    const QString home = m_home->path();
    CSettingConfig config(home);
    QCOMPARE(config.FilePath(), home + kRelativeFile);
    QCOMPARE(config.Load(), loaded);
    QCOMPARE(config.GetValue("export_type"), WithHome(exportType, home));
    QCOMPARE(config.GetValue("export_path"), WithHome(exportPath, home));
    QCOMPARE(config.GetValue("exportLastPath"), WithHome(exportLastPath, home));
    QCOMPARE(config.GetValue("backup_path"), WithHome(backupPath, home));
    QVERIFY(!config.GetValue("unknown").isValid());
    // Only read: a refused file is left as it was, and a later write does
    // not put defaults in its place.
    if (present && !loaded) {
        config.SetValue("export_type", ".CSV");
        config.SetValue("backup_path", home);
        QVERIFY(!config.Save());
    }
    if (present) {
        QFile file(config.FilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == xml);
    }

    // The parsing step on its own agrees with the file.
    if (present) {
        CSettingConfig fromData(home);
        QCOMPARE(fromData.LoadData(xml), loaded);
        QCOMPARE(fromData.StoredValue("export_type"), WithHome(exportType, home));
        QCOMPARE(fromData.StoredValue("backup_path"), WithHome(backupPath, home));
    }
}

void tst_CSettingConfig::notARegularFileGivesDefaults()
{
    // Makes a folder where the file belongs; it is treated like a missing file, not like a broken
    // one.
    QVERIFY(QDir().mkpath(m_home->path() + kRelativeFile));
    CSettingConfig config(m_home->path());
    QCOMPARE(config.GetValue("export_type"), QVariant(".XLS"));
    QCOMPARE(config.GetValue("backup_path"), QVariant(QStringList{m_home->path()}));
}

void tst_CSettingConfig::getValueReadsTheFileAgain()
{
    CSettingConfig config(m_home->path());
    QCOMPARE(config.GetValue("export_type"), QVariant(".XLS"));
    WriteSettings("<s><g><type>.TXT</type></g></s>");
    QCOMPARE(config.GetValue("export_type"), QVariant(".TXT"));
    // The earlier .TXT is not kept when the file no longer parses: the key becomes unset and does
    // not go back to the default.
    WriteSettings("<s><g><type>.TXT</type>");
    QVERIFY(!config.GetValue("export_type").isValid());
}

// Same size and time: the values as read answer; another time reads again.
void tst_CSettingConfig::getValueReadsAnUnchangedFileOnce()
{
    WriteSettings("<s><g><type>.TXT</type></g></s>");
    CSettingConfig config(m_home->path());
    QCOMPARE(config.GetValue("export_type"), QVariant(".TXT"));
    const QDateTime written = QFileInfo(config.FilePath()).lastModified();

    WriteSettings("<s><g><type>.CSV</type></g></s>");
    QFile file(config.FilePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(config.GetValue("export_type"), QVariant(".TXT"));

    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(config.GetValue("export_type"), QVariant(".CSV"));
}

void tst_CSettingConfig::saveWritesTheDocumentLayout()
{
    // Creates the settings folder, without which nothing is saved, and starts from a parsed file
    // with no values, so the backup list holds just the two paths set below and not the default
    // home folder.
    WriteSettings("<s/>");
    CSettingConfig config(m_home->path());
    config.SetValue("export_type", ".CSV");
    config.SetValue("export_path", "/export");
    config.SetValue("exportLastPath", "/last & <odd>");
    // Setting backup_path appends to the list. SetValue also writes the file, as no Save call
    // comes before it is read back.
    config.SetValue("backup_path", "/b1");
    config.SetValue("backup_path", "/b2");

    QFile file(config.FilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The root is named settingType although the file started with s, and a backup path gets a
    // group of its own. In text the ampersand and the less-than sign are escaped, the greater-than
    // sign is not.
    QCOMPARE(file.readAll(),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<settingType>\n"
                        "    <ExportType>\n"
                        "        <type>.CSV</type>\n"
                        "    </ExportType>\n"
                        "    <ExportPath>\n"
                        "        <exportPath>/export</exportPath>\n"
                        "        <exportLastPath>/last &amp; &lt;odd></exportLastPath>\n"
                        "    </ExportPath>\n"
                        "    <BackupPath>\n"
                        "        <backupPath>/b1</backupPath>\n"
                        "    </BackupPath>\n"
                        "    <BackupPath>\n"
                        "        <backupPath>/b2</backupPath>\n"
                        "    </BackupPath>\n"
                        "</settingType>\n"));

    CSettingConfig reader(m_home->path());
    QCOMPARE(reader.GetValue("exportLastPath"), QVariant("/last & <odd>"));
    QCOMPARE(reader.GetValue("backup_path"), QVariant(QStringList{"/b1", "/b2"}));
}

void tst_CSettingConfig::saveNeedsTheFolder()
{
    CSettingConfig config(m_home->path());
    QVERIFY(config.Load() == false);
    QVERIFY(!config.Save());
    // Setting a value does not create the folder, and as GetValue then looks for the missing file
    // again, the .CSV is lost and the default comes back.
    config.SetValue("export_type", ".CSV");
    QVERIFY(!QFileInfo::exists(QFileInfo(config.FilePath()).absolutePath()));
    QCOMPARE(config.GetValue("export_type"), QVariant(".XLS"));
}

void tst_CSettingConfig::backupPathList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected");

    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << QStringLiteral("/f%1").arg(i);

    // The oldest five, /f0 to /f4, drop out: 25 kept and one added make 26 entries. mid returns a
    // copy, so the append leaves thirty alone.
    QTest::newRow("30 entries keep the newest 25 and the new one")
        << thirty << "/new" << QStringList(thirty.mid(5) << "/new");
    QTest::newRow("the same folder moves to the end")
        << QStringList{"/a", "/b", "/a", "/c"} << "/a" << QStringList{"/b", "/c", "/a"};
    QTest::newRow("another case form stays")
        << QStringList{"/A", "/b"} << "/a" << QStringList{"/A", "/b", "/a"};
    QTest::newRow("empty list") << QStringList() << "/a" << QStringList{"/a"};
}

void tst_CSettingConfig::backupPathList()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);

    QByteArray xml = "<settingType><ExportType><type>.XLS</type></ExportType>";
    // The paths go in unescaped, so the rows must hold no markup characters. One group for a path
    // is the layout that saving produces.
    for (const QString& entry : stored)
        xml += "<BackupPath><backupPath>" + entry.toUtf8() + "</backupPath></BackupPath>";
    WriteSettings(xml + "</settingType>");

    CSettingConfig config(m_home->path());
    config.SetValue("backup_path", folder);
    // A fresh object makes sure that the list comes from the file and not from the object that set
    // it.
    QCOMPARE(CSettingConfig(m_home->path()).GetValue("backup_path").toStringList(), expected);
}

QTEST_MAIN(tst_CSettingConfig)
#include "tst_CSettingConfig.moc"
