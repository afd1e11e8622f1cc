/*
 * Looks up and changes single values in a sectioned key=value text file. Parse cuts the raw bytes
 * into lines that hold both their stored bytes and their decoded text; SectionName and KeyLine
 * sort the decoded text, and Serialise joins the stored bytes again. Searching therefore works on
 * text and saving on bytes, so a line that was not edited is not re-encoded. Reading and writing
 * share only the path: each call parses the file anew and drops the result.
 */
#include "CIniProfile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace XV {

namespace {

const QByteArray UTF16_MARK("\xFF\xFE", 2);
const QByteArray UTF8_MARK("\xEF\xBB\xBF", 3);

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Needs two characters because a lone quote is both first and last. Only the outer pair goes:
// ""a"" becomes "a", while a value that opens with " and closes with ' stays as it is.
QString Unquoted(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

QString WithoutTrailingBlanks(QString text)
{
    int n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    text.truncate(n);
    return text;
}

// An odd last byte has no partner and is left out of the text: five bytes give two units. The
// line's stored content still holds it.
QString DecodeUtf16(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(bytes.constData() + i)));
    return text;
}

} // namespace

CIniProfile::CIniProfile(const QString& filePath)
    : m_strFilePath(filePath)
{
}

// Adds no mark, since it also encodes single lines and line ends; Serialise puts the mark in front
// once. Both UTF-8 forms therefore give the same bytes here.
QByteArray CIniProfile::Encode(const QString& text, Encoding encoding)
{
    if (encoding != Encoding::Utf16Mark)
        return text.toUtf8();
    QByteArray bytes(text.size() * 2, '\0');
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + 2 * i);
    return bytes;
}

CIniProfile::Document CIniProfile::Parse(const QByteArray& bytes)
{
    Document document;
    QByteArray body = bytes;
    if (body.startsWith(UTF16_MARK)) {
        document.encoding = Encoding::Utf16Mark;
        body.remove(0, UTF16_MARK.size());
    } else if (body.startsWith(UTF8_MARK)) {
        document.encoding = Encoding::Utf8Mark;
        body.remove(0, UTF8_MARK.size());
    }

    const bool wide = document.encoding == Encoding::Utf16Mark;
    const int unit = wide ? 2 : 1;
    const QByteArray lf = Encode(QStringLiteral("\n"), document.encoding);
    const QByteArray crlf = Encode(QStringLiteral("\r\n"), document.encoding);
    bool lineEndSeen = false;

    int start = 0;
    while (start < body.size()) {
        int next = body.size();
        // Steps by whole units, so a 0A byte that is half of another character does not end a
        // line: U+0A41 is stored as 41 0A and its 0A is stepped over, and U+010A, stored as 0A 01,
        // fails the test on the second byte.
        for (int i = start; i + unit <= body.size(); i += unit) {
            if (body.at(i) == '\n' && (!wide || body.at(i + 1) == '\0')) {
                next = i + unit;
                break;
            }
        }
        Line line;
        line.content = body.mid(start, next - start);
        // CR LF is tried first because such a line also ends with LF; the other order would leave
        // the CR in the content.
        for (const QByteArray& end : { crlf, lf }) {
            if (line.content.endsWith(end)) {
                line.end = end;
                line.content.chop(end.size());
                break;
            }
        }
        // The first line end found becomes the one for added lines. In a file with mixed ends, the
        // existing lines still keep their own.
        if (!lineEndSeen && !line.end.isEmpty()) {
            lineEndSeen = true;
            document.lineEnd = line.end == crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        }
        // Bytes that are not valid UTF-8 turn into replacement characters in the text only;
        // content keeps them for saving.
        line.text = wide ? DecodeUtf16(line.content) : QString::fromUtf8(line.content);
        document.lines.append(line);
        start = next;
    }
    return document;
}

QByteArray CIniProfile::Serialise(const Document& document)
{
    QByteArray bytes;
    if (document.encoding == Encoding::Utf16Mark)
        bytes = UTF16_MARK;
    else if (document.encoding == Encoding::Utf8Mark)
        bytes = UTF8_MARK;
    for (const Line& line : document.lines)
        bytes += line.content + line.end;
    return bytes;
}

// Tolerant of form: "[ Main ] x" and "[Main" both give "Main". The name is set only when the line
// is a header.
bool CIniProfile::SectionName(const QString& line, QString* name)
{
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char('[')))
        return false;
    const int close = text.indexOf(QLatin1Char(']'));
    *name = (close < 0 ? text.mid(1) : text.mid(1, close - 1)).trimmed();
    return true;
}

// Splits at the first "=", so "a=b=c" is key "a" with value "b=c". Quotes stay on the value for
// the caller to remove. With "=x" the answer is false although both outputs have been written.
bool CIniProfile::KeyLine(const QString& line, QString* key, QString* value)
{
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    *key = line.left(equals).trimmed();
    *value = line.mid(equals + 1).trimmed();
    return !key->isEmpty();
}

QString CIniProfile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue, int bufferChars) const
{
    if (bufferChars <= 0)
        return QString();
    // The default stands until a key is found, so a file that does not open needs no branch of its
    // own. A key with nothing after "=" does replace it, with an empty text.
    QString result = WithoutTrailingBlanks(defaultValue);

    QFile file(m_strFilePath);
    if (file.open(QIODevice::ReadOnly)) {
        const Document document = Parse(file.readAll());
        bool inSection = false;
        bool sectionSeen = false;
        for (const Line& line : document.lines) {
            QString name, value;
            // The header test comes before the key test, so "[a=b]" counts as a section and not as
            // a key.
            if (SectionName(line.text, &name)) {
                if (sectionSeen)
                    break; // only the first section of that name counts
                inSection = SameName(name, section);
                sectionSeen = inSection;
            } else if (inSection && KeyLine(line.text, &name, &value) && SameName(name, key)) {
                result = Unquoted(value);
                break;
            }
        }
    }
    return result.left(bufferChars - 1);
}

bool CIniProfile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const auto breaksLine = [](const QString& text) {
        return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
            || text.contains(QChar(0));
    };
    // A key that starts with "[" would be taken for a section header on the next read, and a "]"
    // inside a section name would end the name early.
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty() || breaksLine(section)
        || breaksLine(key) || breaksLine(value) || key.contains(QLatin1Char('='))
        || section.contains(QLatin1Char(']')) || key.trimmed().startsWith(QLatin1Char('[')))
        return false;

    Document document;
    QFile existing(m_strFilePath);
    // A missing file is no error: the empty Document goes on with its default encoding and line
    // end.
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return false; // never replace a file we could not read
        const QByteArray bytes = existing.readAll();
        // A wide file of odd length has lost a byte somewhere: every line
        // added after it would be out of step and unreadable.
        if (bytes.startsWith(UTF16_MARK) && bytes.size() % 2 != 0)
            return false;
        document = Parse(bytes);
        existing.close();
    }

    const QString keyText = key + QLatin1Char('=') + value;
    auto newLine = [&document](const QString& text) {
        return Line { Encode(text, document.encoding), Encode(document.lineEnd, document.encoding), text };
    };
    // Without this, text added after an unended last line would run into it: "b=2" and "c=3" would
    // become "b=2c=3".
    auto endLine = [&document](int index) {
        Line& line = document.lines[index];
        if (line.end.isEmpty())
            line.end = Encode(document.lineEnd, document.encoding);
    };

    int sectionIndex = -1;
    for (int i = 0; i < document.lines.size() && sectionIndex < 0; ++i) {
        QString name;
        if (SectionName(document.lines.at(i).text, &name) && SameName(name, section))
            sectionIndex = i;
    }

    if (sectionIndex < 0) {
        if (!document.lines.isEmpty())
            endLine(document.lines.size() - 1);
        document.lines.append(newLine(QLatin1Char('[') + section + QLatin1Char(']')));
        document.lines.append(newLine(keyText));
    } else {
        // Starts at the header, so a section without keys gets its first one right below it. Blank
        // lines before the next header stay below the new key: with [A], x=1, a blank line and [B]
        // at 0 to 3, lastFilled is 1 and the key goes in at 2.
        int lastFilled = sectionIndex;
        bool replaced = false;
        for (int i = sectionIndex + 1; i < document.lines.size(); ++i) {
            Line& line = document.lines[i];
            QString name, oldValue;
            if (SectionName(line.text, &name))
                break;
            if (KeyLine(line.text, &name, &oldValue) && SameName(name, key)) {
                // Only the content changes; the line keeps its own stored end, even where that
                // differs from document.lineEnd.
                line.content = Encode(keyText, document.encoding);
                line.text = keyText;
                replaced = true;
                break;
            }
            if (!line.text.trimmed().isEmpty())
                lastFilled = i;
        }
        if (!replaced) {
            endLine(lastFilled);
            document.lines.insert(lastFilled + 1, newLine(keyText));
        }
    }

    QSaveFile file(m_strFilePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = Serialise(document);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace XV
