#ifndef CINIPROFILE_H
#define CINIPROFILE_H

#include <QByteArray>
#include <QHash>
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
// A profile object reads its file once, at its first read, and answers
// every value from that; a write reads the file afresh, so that it keeps
// what others wrote meanwhile, and replaces the whole file through a
// temporary file, so a failed write leaves the old file whole. A file
// larger than kMaxFileSize is refused: it reads as a missing one, with
// Error() saying why, and is never written.
class CIniProfile
{
public:
    // The version file holds 38 short lines; a megabyte is far beyond any
    // hand-edited one.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit CIniProfile(const QString& filePath);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue, int bufferChars) const;

    // False when the file cannot be read or written, is too large or is a
    // UTF-16 file of odd length, and for names or values that would not read
    // back as themselves (a line break anywhere, "=" in the key, "]" in the
    // section, an empty name); the file is then untouched.
    bool WriteString(const QString& section, const QString& key, const QString& value);

    // Why the last read or write of the file was refused; empty when it was
    // read, and for a missing file.
    QString Error() const;

    // How often the file was read.
    int FileReads() const { return m_nFileReads; }

    QString FilePath() const { return m_strFilePath; }

private:
    enum class Encoding { Utf8, Utf8Mark, Utf16Mark };

    // The first line of a key in its section: its value and where the line's
    // stored bytes lie.
    struct Key
    {
        QString value;
        int start = 0;
        int end = 0;
    };

    // The first section of a name: its keys by folded name, and the end of
    // its last line that is not blank (its header when there is none), with
    // and without that line's end.
    struct Section
    {
        QHash<QString, Key> keys;
        int filledContentEnd = 0;
        int filledNext = 0;
    };

    struct Document
    {
        Encoding encoding = Encoding::Utf8;
        QByteArray lineEnd = QByteArrayLiteral("\r\n"); // encoded
        bool lastLineOpen = false;               // the last line has no end
        QHash<QString, int> sectionIndex;        // by folded name
        QVector<Section> sections;
    };

    enum class FileRead { Read, Missing, Refused };

    FileRead ReadFile(QByteArray* bytes, QString* error) const;
    static Document Parse(const QByteArray& bytes);
    static QByteArray Encode(const QString& text, Encoding encoding);
    static bool SectionName(const QString& line, QString* name);
    static bool KeyLine(const QString& line, QString* key, QString* value);
    void Load() const;

    QString m_strFilePath;
    // What the first read found; kept for every later read.
    mutable bool m_bLoaded = false;
    mutable Document m_document;
    mutable QString m_strError;
    mutable int m_nFileReads = 0;
};

} // namespace XV

#endif // CINIPROFILE_H
