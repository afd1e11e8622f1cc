#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CIniProfile.h"
#include "VersionTestSupport.h"

using XV::CIniProfile;

namespace {

// Builds the expected bytes by hand, mark first and low byte before high, so they depend neither
// on the host's byte order nor on the class under test: U+7F51 gives 51 7F. A character that takes
// two QChars comes out as its surrogate pair.
QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

class tst_CIniProfile : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeProfileFunctions_data();
    void readsLikeProfileFunctions();
    void readsMissingFileAsDefault();
    void writesNewFileWithCrLf();
    void writeKeepsEveryOtherByte();
    void writeKeepsUtf16File();
    void refusesWritesThatWouldNotReadBack_data();
    void refusesWritesThatWouldNotReadBack();
    void writeIntoMissingFolderFails();
    void fileBeyondTheCapIsRefused();
    void readsTheFileOncePerObject();

private:
    // One folder for all tests. Each test function uses a file name of its own, so files left by
    // one can't turn up in another.
    QTemporaryDir m_dir;
};

void tst_CIniProfile::readsLikeProfileFunctions_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<int>("bufferChars");
    QTest::addColumn<QString>("expected");

    const QByteArray basic("[VERSION]\r\nVELMORA_MENU_TYPE = http://a.example/x  \r\n[STATE]\r\nVELMORA_MENU_TYPE=0\r\n");
    QTest::newRow("names ignore letter case, value loses its blanks")
        << basic << "version" << "velmora_menu_type" << "" << 256 << "http://a.example/x";
    QTest::newRow("key of another section does not count")
        << QByteArray("[A]\r\nK=1\r\n[B]\r\nL=2\r\n") << "B" << "K" << "none" << 256 << "none";
    QTest::newRow("default loses trailing blanks") << basic << "VERSION" << "MISSING" << "1  " << 256 << "1";
    QTest::newRow("double quotes go") << QByteArray("[S]\r\nK=\"  x y  \"\r\n") << "S" << "K" << "" << 256 << "  x y  ";
    QTest::newRow("single quotes go") << QByteArray("[S]\r\nK='x'\r\n") << "S" << "K" << "" << 256 << "x";
    QTest::newRow("unmatched quotes stay") << QByteArray("[S]\r\nK=\"x'\r\n") << "S" << "K" << "" << 256 << "\"x'";
    // The size counts a closing null, as in the Windows profile functions: 5 leaves four
    // characters here, and 3 leaves two of the default in the next row.
    QTest::newRow("value cut to the buffer") << QByteArray("[S]\r\nK=0123456789\r\n") << "S" << "K" << "" << 5 << "0123";
    QTest::newRow("default cut to the buffer") << QByteArray() << "S" << "K" << "abcdef" << 3 << "ab";
    // B stands only in the second [S]. The lookup ends with the first one, so the default comes
    // back instead of 3.
    QTest::newRow("first section of a name counts")
        << QByteArray("[S]\r\nA=1\r\n[T]\r\n[S]\r\nA=2\r\nB=3\r\n") << "S" << "B" << "-" << 256 << "-";
    QTest::newRow("first key of a name counts") << QByteArray("[S]\r\nA=1\r\na=2\r\n") << "S" << "A" << "" << 256 << "1";
    QTest::newRow("LF line ends, no end on the last line")
        << QByteArray("[S]\nA=1\nB=2") << "S" << "B" << "" << 256 << "2";
    QTest::newRow("line without = is no key") << QByteArray("[S]\r\nA\r\nA=5\r\n") << "S" << "A" << "" << 256 << "5";
    QTest::newRow("UTF-8 with a mark")
        << QByteArray("\xEF\xBB\xBF[S]\r\nA=caf\xC3\xA9\r\n") << "S" << "A" << "" << 256 << QString::fromUtf8("caf\xC3\xA9");
    QTest::newRow("UTF-16LE with a mark")
        << Utf16Le(QString::fromUtf8("[S]\r\nA=\xE7\xBD\x91\xE5\x9D\x80\r\n")) << "S" << "A" << "" << 256
        << QString::fromUtf8("\xE7\xBD\x91\xE5\x9D\x80");
    // The default stands in for a missing key only; a key with nothing after = reads as an empty
    // string.
    QTest::newRow("empty value is not the default") << QByteArray("[S]\r\nA=\r\n") << "S" << "A" << "d" << 256 << "";
}

void tst_CIniProfile::readsLikeProfileFunctions()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(int, bufferChars);
    QFETCH(QString, expected);

    const QString path = m_dir.filePath(QStringLiteral("read.ini"));
    QVERIFY(WriteAll(path, file));
    QCOMPARE(CIniProfile(path).ReadString(section, key, defaultValue, bufferChars), expected);
}

void tst_CIniProfile::readsMissingFileAsDefault()
{
    const CIniProfile ini(m_dir.filePath(QStringLiteral("absent.ini")));
    QCOMPARE(ini.ReadString(QStringLiteral("STATE"), QStringLiteral("K"), QStringLiteral("1"), 256), QStringLiteral("1"));
    QVERIFY(!QFile::exists(ini.FilePath()));
}

void tst_CIniProfile::writesNewFileWithCrLf()
{
    const QString path = m_dir.filePath(QStringLiteral("new.ini"));
    CIniProfile ini(path);
    QVERIFY(ini.WriteString(QStringLiteral("VERSION"), QStringLiteral("A"), QStringLiteral("http://x")));
    QVERIFY(ini.WriteString(QStringLiteral("STATE"), QStringLiteral("A"), QStringLiteral("1")));
    // [STATE] already follows [VERSION] here, so B has to be inserted before that header instead
    // of appended to the file.
    QVERIFY(ini.WriteString(QStringLiteral("VERSION"), QStringLiteral("B"), QString::fromUtf8("caf\xC3\xA9")));
    // Names match without regard to case. The line is replaced where it stands and takes the
    // caller's spelling, so A becomes a, while the header keeps [VERSION].
    QVERIFY(ini.WriteString(QStringLiteral("version"), QStringLiteral("a"), QStringLiteral("http://y")));

    QCOMPARE(ReadAll(path), QByteArray("[VERSION]\r\na=http://y\r\nB=caf\xC3\xA9\r\n[STATE]\r\nA=1\r\n"));
}

void tst_CIniProfile::writeKeepsEveryOtherByte()
{
    // LF line ends, a comment, a byte that is no UTF-8, blank lines and an
    // unended last line all survive a write.
    const QString path = m_dir.filePath(QStringLiteral("keep.ini"));
    QVERIFY(WriteAll(path, QByteArray("; made by hand\n[STATE]\nOld = 4\nname=Ren\xE9\n\n[VERSION]\nX=1")));
    CIniProfile ini(path);
    // The whole line is rebuilt: Old = 4 becomes old=5, without the blanks around =.
    QVERIFY(ini.WriteString(QStringLiteral("state"), QStringLiteral("old"), QStringLiteral("5")));
    // A new key goes behind the section's last filled line, so the blank line before [VERSION]
    // stays where it was.
    QVERIFY(ini.WriteString(QStringLiteral("STATE"), QStringLiteral("New"), QStringLiteral("6")));
    // X=1 has no line end, so one must be added first or the two keys would run together as
    // X=1Y=2. It is LF, like the rest of the file.
    QVERIFY(ini.WriteString(QStringLiteral("VERSION"), QStringLiteral("Y"), QStringLiteral("2")));
    QVERIFY(ini.WriteString(QStringLiteral("OTHER"), QStringLiteral("Z"), QStringLiteral("3")));

    QCOMPARE(ReadAll(path),
             QByteArray("; made by hand\n[STATE]\nold=5\nname=Ren\xE9\nNew=6\n\n[VERSION]\nX=1\nY=2\n[OTHER]\nZ=3\n"));
}

void tst_CIniProfile::writeKeepsUtf16File()
{
    const QString path = m_dir.filePath(QStringLiteral("wide.ini"));
    QVERIFY(WriteAll(path, Utf16Le(QStringLiteral("[S]\r\nA=1\r\n"))));
    CIniProfile ini(path);
    QVERIFY(ini.WriteString(QStringLiteral("S"), QStringLiteral("B"), QString::fromUtf8("\xE7\xBD\x91")));

    QCOMPARE(ReadAll(path), Utf16Le(QString::fromUtf8("[S]\r\nA=1\r\nB=\xE7\xBD\x91\r\n")));
    QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("B"), QString(), 256), QString::fromUtf8("\xE7\xBD\x91"));

    // One byte lost: the file still reads, but a line added behind the odd
    // byte would be out of step, so it is left as it is.
    const QByteArray cut = Utf16Le(QStringLiteral("[S]\r\nA=1\r\n")) + 'x';
    QVERIFY(WriteAll(path, cut));
    QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("A"), QString(), 256), QStringLiteral("1"));
    // There is no [T], so this write would have to append a section at the end of the file, right
    // behind the odd byte.
    QVERIFY(!ini.WriteString(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("2")));
    QCOMPARE(ReadAll(path), cut);
}

void tst_CIniProfile::refusesWritesThatWouldNotReadBack_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Written as given, this value would bring a [STATE] section with a key of its own into the
    // file.
    QTest::newRow("value with a line break") << "VERSION" << "A" << "http://x\r\n[STATE]\r\nA=0";
    QTest::newRow("value with a bare LF") << "VERSION" << "A" << "a\nB=1";
    // The line A=B=x would read back as key A with the value B=x.
    QTest::newRow("key with =") << "VERSION" << "A=B" << "x";
    QTest::newRow("key with a line break") << "VERSION" << "A\r\n[X]" << "x";
    QTest::newRow("section with ]") << "VER]SION" << "A" << "x";
    QTest::newRow("empty key") << "VERSION" << "" << "x";
    // A section name made of one blank counts as empty.
    QTest::newRow("empty section") << " " << "A" << "x";
}

void tst_CIniProfile::refusesWritesThatWouldNotReadBack()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QString path = m_dir.filePath(QStringLiteral("refuse.ini"));
    const QByteArray before("[VERSION]\r\nA=http://old\r\n");
    QVERIFY(WriteAll(path, before));
    QVERIFY(!CIniProfile(path).WriteString(section, key, value));
    QCOMPARE(ReadAll(path), before);
}

void tst_CIniProfile::writeIntoMissingFolderFails()
{
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder/x.ini"));
    QVERIFY(!CIniProfile(path).WriteString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1")));
    QVERIFY(!QFile::exists(path));
}

// Past the cap the file reads as a missing one, says why, and is never
// written; at the cap it is read.
void tst_CIniProfile::fileBeyondTheCapIsRefused()
{
    const QString path = m_dir.filePath(QStringLiteral("huge.ini"));
    const QByteArray head("[VERSION]\r\nA=http://a\r\n");
    const QByteArray huge = head + QByteArray(int(CIniProfile::kMaxFileSize) - head.size() + 1, '\n');
    QVERIFY(WriteAll(path, huge));

    CIniProfile ini(path);
    QCOMPARE(ini.ReadString(QStringLiteral("VERSION"), QStringLiteral("A"), QStringLiteral("none"), 256),
             QStringLiteral("none"));
    QVERIFY(ini.Error().contains(path));
    QVERIFY(!ini.WriteString(QStringLiteral("VERSION"), QStringLiteral("B"), QStringLiteral("x")));
    QVERIFY(!CIniProfile(path).WriteString(QStringLiteral("VERSION"), QStringLiteral("A"), QStringLiteral("x")));
    QVERIFY(ReadAll(path) == huge);

    QVERIFY(WriteAll(path, huge.left(huge.size() - 1)));
    const CIniProfile atCap(path);
    QCOMPARE(atCap.ReadString(QStringLiteral("VERSION"), QStringLiteral("A"), QString(), 256), QStringLiteral("http://a"));
    QVERIFY(atCap.Error().isEmpty());
}

// Many values come from one read; a write reads the file afresh, keeps
// what someone else wrote meanwhile, and its object then reads what it wrote.
void tst_CIniProfile::readsTheFileOncePerObject()
{
    const QString path = m_dir.filePath(QStringLiteral("once.ini"));
    QByteArray file("[VERSION]\r\n");
    for (int i = 0; i < 19; ++i)
        file += "K" + QByteArray::number(i) + "=http://" + QByteArray::number(i) + "\r\n";
    file += "[STATE]\r\n";
    for (int i = 0; i < 19; ++i)
        file += "K" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    QVERIFY(WriteAll(path, file));

    CIniProfile ini(path);
    QCOMPARE(ini.FileReads(), 0);
    for (int i = 0; i < 19; ++i) {
        const QString key = QStringLiteral("K%1").arg(i);
        QCOMPARE(ini.ReadString(QStringLiteral("VERSION"), key, QString(), 256), QStringLiteral("http://%1").arg(i));
        QCOMPARE(ini.ReadString(QStringLiteral("STATE"), key, QString(), 256), QString::number(i));
    }
    QCOMPARE(ini.FileReads(), 1);

    QVERIFY(CIniProfile(path).WriteString(QStringLiteral("STATE"), QStringLiteral("K0"), QStringLiteral("other")));
    QVERIFY(ini.WriteString(QStringLiteral("STATE"), QStringLiteral("K1"), QStringLiteral("mine")));
    QCOMPARE(ini.FileReads(), 2);
    QCOMPARE(ini.ReadString(QStringLiteral("STATE"), QStringLiteral("K0"), QString(), 256), QStringLiteral("other"));
    QCOMPARE(ini.ReadString(QStringLiteral("STATE"), QStringLiteral("K1"), QString(), 256), QStringLiteral("mine"));
    QCOMPARE(ini.FileReads(), 2);
    QVERIFY(ReadAll(path) == QByteArray(file).replace("K0=0\r\n", "K0=other\r\n").replace("K1=1\r\n", "K1=mine\r\n"));
}

QTEST_MAIN(tst_CIniProfile)
#include "tst_CIniProfile.moc"
