#ifndef CINIPROFILE_H
#define CINIPROFILE_H

#include <QByteArray>
#include <QString>
#include <QVector>

namespace XV {

// A "[section]" / "key=value" settings file read and written the way the
// profile-file functions of the product's original platform do it, so
// files move between the two unchanged:
// - section and key names match without regard to letter case; the first
//   matching section and the first matching key in it count;
// - a value loses the blanks around it and one pair of enclosing quotes
//   (double or single) and is cut to the reader's buffer (bufferChars - 1
//   characters); a missing file, section or key gives the default, less its
//   trailing blanks;
// - a write changes the key's line in place, or adds the key at the end of
//   its section, or adds the section at the end of the file; every other
//   line keeps its bytes. New files are UTF-8 without a mark (the 8-bit
//   code page on Linux) with CR LF line ends; a file that begins with a
//   UTF-16LE or UTF-8 mark, or uses LF line ends, keeps them.
// Every read opens the file afresh; every write replaces the whole file
// through a temporary file, so a failed write leaves the old file whole.
class CIniProfile
{
public:
    explicit CIniProfile(const QString& filePath);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue, int bufferChars) const;

    // False when the file cannot be read or written or is a UTF-16 file of
    // odd length, and for names or values that would not read back as
    // themselves (a line break anywhere, "=" in the key, "]" in the section,
    // an empty name); the file is then untouched.
    bool WriteString(const QString& section, const QString& key, const QString& value);

    QString FilePath() const { return m_strFilePath; }

private:
    enum class Encoding { Utf8, Utf8Mark, Utf16Mark };

    struct Line
    {
        QByteArray content; // the stored bytes of the line
        QByteArray end;     // its stored line end; empty on an unended last line
        QString text;       // the decoded content
    };

    struct Document
    {
        Encoding encoding = Encoding::Utf8;
        QString lineEnd = QStringLiteral("\r\n");
        QVector<Line> lines;
    };

    static Document Parse(const QByteArray& bytes);
    static QByteArray Encode(const QString& text, Encoding encoding);
    static QByteArray Serialise(const Document& document);
    static bool SectionName(const QString& line, QString* name);
    static bool KeyLine(const QString& line, QString* key, QString* value);

    QString m_strFilePath;
};

} // namespace XV

#endif // CINIPROFILE_H
