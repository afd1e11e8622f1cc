/*
 * Checks how a product type such as iPhone9,3 is turned into a model name by an XML table, with
 * iPhone as the answer whenever no model is found. The lookup rules are tried on XML built in
 * memory, the choice between the two file names in temporary folders, and the re-reading of an
 * edited file on one table object that lives through a series of edits. The last two tests use the
 * real tables: the sample one in the source tree and the one beside the executable.
 */
#include <QtTest>

#include "CDeviceTypeTable.h"
#include "TestFiles.h"

#include <QDomDocument>

namespace {

// Builds one entry: the name first, then the product types separated by spaces. The tag must stay
// spelled devieType, because entries tagged deviceType are not read.
QByteArray Entry(const QByteArray& name, const QByteArray& types)
{
    return "<devieType><name>" + name + "</name><types>" + types + "</types></devieType>";
}

// Numbers the names because XML forbids the same attribute twice in one element; a repeated name
// would make the document malformed and hide the bound under test. Attributes(2) gives " a0=''
// a1=''", with the leading space that lets it follow a tag name.
QByteArray Attributes(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=''";
    return text;
}

QByteArray Table(const QByteArray& devices)
{
    return "<?xml version=\"1.0\"?>\n<config>" + devices + "</config>\n";
}

} // namespace

class tst_CDeviceTypeTable : public QObject
{
    Q_OBJECT

private slots:
    void lookUp_data();
    void lookUp();
    void chooseFile_data();
    void chooseFile();
    void tableInstanceReadsAnEditedFileAtOnce();
    void snapshotKeepsTheTableItWasTakenFrom();
    void shippedTableNamesEveryTypeItHolds();
    void getDeviceTypeNameReadsTheTableBesideTheExecutable();
};

void tst_CDeviceTypeTable::lookUp_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("name");

    const QByteArray devices = "<devices>" + Entry("iPhone 7", "iPhone9,1 iPhone9,3") + Entry("iPhone 8", "iPhone10,1")
                               + "</devices>";
    QTest::newRow("found") << Table(devices) << "iPhone9,3" << "iPhone 7";
    QTest::newRow("unknown type") << Table(devices) << "iPhone99,1" << "iPhone";
    QTest::newRow("type compared with case") << Table(devices) << "iphone9,1" << "iPhone";
    // The asked type is searched for as plain text within the types, so "9,3" is found inside
    // "iPhone9,1 iPhone9,3".
    QTest::newRow("substring of the types matches") << Table(devices) << "9,3" << "iPhone 7";
    // An empty string is contained in every text, so without a rule of its own it would match the
    // first entry.
    QTest::newRow("empty type names no model") << Table(devices) << "" << "iPhone";
    QTest::newRow("first entry of a group wins")
        << Table("<devices>" + Entry("A", "X1") + Entry("B", "X1") + "</devices>") << "X1" << "A";
    // Within one group the first match stands, but a match in a later group overrides it: A is
    // found first here and B is the answer.
    QTest::newRow("a later group replaces an earlier match")
        << Table("<devices>" + Entry("A", "X1") + "</devices><devices>" + Entry("B", "X1") + "</devices>") << "X1" << "B";
    // An entry counts only with exactly two child nodes. X1 stands in the lone name here, yet the
    // entry is passed over and B answers.
    QTest::newRow("one child is skipped")
        << Table("<devices><devieType><name>X1</name></devieType>" + Entry("B", "X1") + "</devices>") << "X1" << "B";
    QTest::newRow("three children are skipped")
        << Table("<devices><devieType><n>A</n><t>X1</t><x/></devieType>" + Entry("B", "X1") + "</devices>") << "X1" << "B";
    QTest::newRow("comment inside an entry counts as a child")
        << Table("<devices><devieType><n>A</n><!--c--><t>X1</t></devieType></devices>") << "X1" << "iPhone";
    // The position of the two children decides, not their tags: the first is the name, the second
    // the types.
    QTest::newRow("inner names are not looked at")
        << Table("<devices><devieType><a>A</a><b>X1</b></devieType></devices>") << "X1" << "A";
    QTest::newRow("deviceType spelling is not read")
        << Table("<devices><deviceType><n>A</n><t>X1</t></deviceType></devices>") << "X1" << "iPhone";
    QTest::newRow("group name compared with case")
        << Table("<Devices>" + Entry("A", "X1") + "</Devices>") << "X1" << "iPhone";
    QTest::newRow("group below the root only")
        << Table("<wrap><devices>" + Entry("A", "X1") + "</devices></wrap>") << "X1" << "iPhone";
    QTest::newRow("empty") << QByteArray() << "X1" << "iPhone";
    // The XML declaration and its newline take 22 bytes, and the tags up to and including the name
    // A bring that to 57, so the cut at 60 falls inside the closing name tag. The unfinished
    // document gives the default name.
    QTest::newRow("truncated") << Table("<devices>" + Entry("A", "X1")).left(60) << "X1" << "iPhone";
    QTest::newRow("malformed") << QByteArray("<config><devices></config>") << "X1" << "iPhone";
    QTest::newRow("an element of 10,000 attributes")
        << QByteArray("<config" + Attributes(10000) + ">" + devices + "</config>") << "iPhone9,3" << "iPhone";
    // 2,000 entries of 3 attributes make 6,000 in all, while no single element comes near the 256
    // that a row below accepts. The wanted entry follows them in a valid group, so the default
    // name shows that the total is bounded too.
    QByteArray manyEntries = "<devices>";
    for (int i = 0; i < 2000; ++i)
        manyEntries += "<devieType a='1' b='2' c='3'><name>A</name><types>X1</types></devieType>";
    QTest::newRow("6,000 attributes in all, 3 an element") << Table(manyEntries + "</devices>" + devices)
                                                           << "iPhone9,3" << "iPhone";
    QTest::newRow("attributes within the bounds are read")
        << QByteArray("<config" + Attributes(256) + ">" + devices + "</config>") << "iPhone9,3" << "iPhone 7";
    // A reader that called itself once for each level could exhaust the stack at 200,000 levels;
    // the lookup has to come back with the default name.
    QTest::newRow("deeply nested")
        << QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000) << "X1" << "iPhone";
}

void tst_CDeviceTypeTable::lookUp()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, productType);
    QFETCH(QString, name);
    QCOMPARE(CDeviceTypeTable::LookUpXml(xml, productType), name);
}

void tst_CDeviceTypeTable::chooseFile_data()
{
    QTest::addColumn<QByteArray>("preferred");
    QTest::addColumn<QByteArray>("fallback");
    QTest::addColumn<QString>("name");

    // Both tables hold the same type under different names, so the name that comes back tells
    // which file was read.
    const QByteArray a = Table("<devices>" + Entry("from preferred", "X1") + "</devices>");
    const QByteArray b = Table("<devices>" + Entry("from fallback", "X1") + "</devices>");
    QTest::newRow("both: deviceType_config.xml") << a << b << "from preferred";
    QTest::newRow("only deviceTypeConfig.xml") << QByteArray() << b << "from fallback";
    QTest::newRow("neither") << QByteArray() << QByteArray() << "iPhone";
    // The presence of the preferred file decides, not whether it can be parsed: a good fallback
    // beside it is not consulted.
    QTest::newRow("a broken preferred file does not fall back") << QByteArray("<config>") << b << "iPhone";
    // The 5 MiB of spaces sit in a comment, so the XML stays well formed and still holds the entry
    // for X1. Only the size can be the reason for the default name, and here too the fallback is
    // left alone.
    QTest::newRow("huge preferred file")
        << QByteArray(a).replace("</config>", "<!--" + QByteArray(5 * 1024 * 1024, ' ') + "--></config>") << b
        << "iPhone";
}

void tst_CDeviceTypeTable::chooseFile()
{
    QFETCH(QByteArray, preferred);
    QFETCH(QByteArray, fallback);
    QFETCH(QString, name);

    QTemporaryDir folder;
    // An empty array stands for a file that is absent, so nothing is written for it.
    if (!preferred.isEmpty())
        QVERIFY(TestFiles::Write(folder.filePath("deviceType_config.xml"), preferred));
    if (!fallback.isEmpty())
        QVERIFY(TestFiles::Write(folder.filePath("deviceTypeConfig.xml"), fallback));
    QCOMPARE(CDeviceTypeTable::LookUp(folder.path(), "X1"), name);
}

// The table keeps what it parsed while the file's size and modification
// time stay as they were, and reads it again as soon as either changes.
void tst_CDeviceTypeTable::tableInstanceReadsAnEditedFileAtOnce()
{
    QTemporaryDir folder;
    const QString preferred = folder.filePath("deviceType_config.xml");
    const QString fallback = folder.filePath("deviceTypeConfig.xml");
    // One object serves all the steps below, and their order matters: each step depends on what
    // the table has kept from the one before. It starts with neither file in the folder.
    CDeviceTypeTable table(folder.path());
    QCOMPARE(table.Name("X1"), QString("iPhone"));

    QVERIFY(TestFiles::Write(fallback, Table("<devices>" + Entry("fallback", "X1") + "</devices>")));
    QCOMPARE(table.Name("X1"), QString("fallback"));

    QVERIFY(TestFiles::Write(preferred, Table("<devices>" + Entry("first", "X1") + "</devices>")));
    QCOMPARE(table.Name("X1"), QString("first"));
    // Taken before the next write, so that the edit can be given the same time stamp again.
    const QDateTime written = QFileInfo(preferred).lastModified();

    // Same size, same time: the parsed table still answers.
    QVERIFY(TestFiles::Write(preferred, Table("<devices>" + Entry("other", "X1") + "</devices>")));
    // "first" and "other" both have five letters, so the rewritten file keeps its size, and
    // putting the time back leaves no visible change. Opening with ReadWrite does not truncate the
    // file.
    QFile same(preferred);
    QVERIFY(same.open(QIODevice::ReadWrite));
    QVERIFY(same.setFileTime(written, QFileDevice::FileModificationTime));
    same.close();
    QCOMPARE(table.Name("X1"), QString("first"));

    // Same size, another time.
    QVERIFY(same.open(QIODevice::ReadWrite));
    // The time moves backwards, so a check for a newer file alone would miss this edit; any
    // difference must count.
    QVERIFY(same.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime));
    same.close();
    QCOMPARE(table.Name("X1"), QString("other"));
    QCOMPARE(table.Name("X2"), QString("iPhone"));

    // Another size, the time put back.
    QVERIFY(TestFiles::Write(preferred, Table("<devices>" + Entry("longer name", "X1 X2") + "</devices>")));
    // The same time as in the step before, so only the size differs: the longer name adds 6 bytes
    // and " X2" adds 3.
    QVERIFY(same.open(QIODevice::ReadWrite));
    QVERIFY(same.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime));
    same.close();
    QCOMPARE(table.Name("X1"), QString("longer name"));
    QCOMPARE(table.Name("X2"), QString("longer name"));

    // A broken table names nothing; removed, the other file counts again.
    QVERIFY(TestFiles::Write(preferred, "<config>"));
    // The names parsed before must not outlive a failed read, and the fallback file, still in the
    // folder, must not step in.
    QCOMPARE(table.Name("X1"), QString("iPhone"));
    QVERIFY(QFile::remove(preferred));
    QCOMPARE(table.Name("X1"), QString("fallback"));
    QCOMPARE(table.Name(""), QString("iPhone"));
}

// A snapshot answers from the table it was taken from, also for types it
// had not been asked yet; the table itself follows the edit.
void tst_CDeviceTypeTable::snapshotKeepsTheTableItWasTakenFrom()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("deviceType_config.xml");
    QVERIFY(TestFiles::Write(file, Table("<devices>" + Entry("old", "X1 X2") + "</devices>")));
    CDeviceTypeTable table(folder.path());
    CDeviceTypeTable::Snapshot snapshot = table.Current();
    QCOMPARE(snapshot.Name("X1"), QString("old"));

    // X3 exists only in the new text, which makes it the probe for whether the snapshot looks at
    // the file again.
    QVERIFY(TestFiles::Write(file, Table("<devices>" + Entry("a new name", "X1 X2 X3") + "</devices>")));
    QCOMPARE(snapshot.Name("X1"), QString("old"));
    QCOMPARE(snapshot.Name("X2"), QString("old"));
    QCOMPARE(snapshot.Name("X3"), QString("iPhone"));
    QCOMPARE(snapshot.Name(""), QString("iPhone"));
    QCOMPARE(table.Name("X3"), QString("a new name"));
    QCOMPARE(table.Current().Name("X1"), QString("a new name"));

    // An empty snapshot knows no model.
    QCOMPARE(CDeviceTypeTable::Snapshot().Name("X1"), QString("iPhone"));
}

// Lookups are substring searches, so an entry could shadow a later one whose
// type begins with its own (iPad7,1 and iPad7,11): every type must find its
// own entry.
void tst_CDeviceTypeTable::shippedTableNamesEveryTypeItHolds()
{
    QFile file(SALVO_SOURCE_DIR "/sample/deviceType_config.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    // The expected names come from a separate reading of the file with QDomDocument, so the test
    // needs no list of its own to be kept in step with the table.
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));

    int types = 0;
    const QDomNodeList entries = doc.elementsByTagName("devieType");
    for (int i = 0; i < entries.count(); ++i) {
        const QDomNodeList parts = entries.at(i).childNodes();
        // The lookup skips an entry with any other number of child nodes, and a comment inside an
        // entry counts as one.
        QCOMPARE(parts.count(), 2);
        const QString name = parts.at(0).toElement().text();
        const QStringList productTypes = parts.at(1).toElement().text().split(' ', Qt::SkipEmptyParts);
        QVERIFY(!productTypes.isEmpty());
        for (const QString& productType : productTypes) {
            // Fails when a type is also matched by another entry that takes precedence, be it
            // through a repeated type or a longer one that contains it.
            QCOMPARE(CDeviceTypeTable::LookUpXml(xml, productType), name);
            ++types;
        }
    }
    // Without a lower limit, a table in which no entries were found would pass with nothing
    // compared.
    QVERIFY(types > 150);
}

void tst_CDeviceTypeTable::getDeviceTypeNameReadsTheTableBesideTheExecutable()
{
    // Checked first, so that a table not copied beside the test executable shows up as that and
    // not as a run of wrong names.
    QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/deviceType_config.xml"));
    QCOMPARE(GetDeviceTypeName("iPhone1,1"), QString("iPhone"));
    QCOMPARE(GetDeviceTypeName("iPhone9,3"), QString("iPhone 7"));
    // Asking for iPad7,1 also matches the text iPad7,11, so within one group the entry for iPad7,1
    // has to come first. The same holds for iPad16,1 and iPad16,10 below.
    QCOMPARE(GetDeviceTypeName("iPad7,1"), QString("iPad Pro (12.9-inch) (2nd generation)"));
    QCOMPARE(GetDeviceTypeName("iPad7,11"), QString("iPad (7th generation)"));
    QCOMPARE(GetDeviceTypeName("iPod9,1"), QString("iPod touch (7th generation)"));
    QCOMPARE(GetDeviceTypeName("iPhone17,1"), QString("iPhone 16 Pro"));
    QCOMPARE(GetDeviceTypeName("iPhone18,5"), QString("iPhone 17e"));
    QCOMPARE(GetDeviceTypeName("iPad16,1"), QString("iPad mini (A17 Pro)"));
    QCOMPARE(GetDeviceTypeName("iPad16,9"), QString("iPad Air 11-inch (M4)"));
    QCOMPARE(GetDeviceTypeName("iPad16,10"), QString("iPad Air 13-inch (M4)"));
    QCOMPARE(GetDeviceTypeName("iPad17,2"), QString("iPad Pro 11-inch (M5)"));
    QCOMPARE(GetDeviceTypeName("iPad18,1"), QString("iPad Pro 13-inch (M5)"));
    // The default name is iPhone even for a type that belongs to another kind of device.
    QCOMPARE(GetDeviceTypeName("Watch6,1"), QString("iPhone"));
}

QTEST_MAIN(tst_CDeviceTypeTable)
#include "tst_CDeviceTypeTable.moc"
