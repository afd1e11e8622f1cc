#include "CIniProfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

#include "SalvoLogging.h"

namespace XV {

namespace {

const QByteArray UTF16_MARK("\xFF\xFE", 2);
const QByteArray UTF8_MARK("\xEF\xBB\xBF", 3);

// A name as the case-insensitive comparison sees it: every character, a
// pair of surrogates taken as one, simply case-folded.
QString Folded(const QString& name)
{
    QString folded;
    folded.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            const uint code = QChar::toCaseFolded(QChar::surrogateToUcs4(c, name.at(i + 1)));
            folded.append(QChar(QChar::highSurrogate(code)));
            folded.append(QChar(QChar::lowSurrogate(code)));
            ++i;
        } else {
            folded.append(c.toCaseFolded());
        }
    }
    return folded;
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

QString DecodeUtf16(const char* bytes, int size)
{
    QString text;
    text.reserve(size / 2);
    for (int i = 0; i + 1 < size; i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(bytes + i)));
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

CIniProfile::FileRead CIniProfile::ReadFile(QByteArray* bytes, QString* error) const
{
    bytes->clear();
    error->clear();
    QFile file(m_strFilePath);
    if (!file.exists())
        return FileRead::Missing;
    ++m_nFileReads;
    if (file.open(QIODevice::ReadOnly)) {
        // Read one byte past the cap, so that a file growing meanwhile is
        // caught too.
        *bytes = file.read(kMaxFileSize + 1);
        if (bytes->size() <= kMaxFileSize && file.error() == QFileDevice::NoError)
            return FileRead::Read;
        if (bytes->size() > kMaxFileSize)
            *error = QStringLiteral("\"%1\" is larger than %2 bytes and is not read")
                         .arg(m_strFilePath).arg(kMaxFileSize);
    }
    if (error->isEmpty())
        *error = QStringLiteral("\"%1\" cannot be read: %2").arg(m_strFilePath, file.errorString());
    bytes->clear();
    qCWarning(lcSalvoVersion) << *error;
    return FileRead::Refused;
}

// One pass over the lines; only what the reads and writes look up is kept.
CIniProfile::Document CIniProfile::Parse(const QByteArray& bytes)
{
    Document document;
    int bodyStart = 0;
    if (bytes.startsWith(UTF16_MARK)) {
        document.encoding = Encoding::Utf16Mark;
        bodyStart = UTF16_MARK.size();
    } else if (bytes.startsWith(UTF8_MARK)) {
        document.encoding = Encoding::Utf8Mark;
        bodyStart = UTF8_MARK.size();
    }

    const bool wide = document.encoding == Encoding::Utf16Mark;
    const int unit = wide ? 2 : 1;
    const QByteArray lf = Encode(QStringLiteral("\n"), document.encoding);
    const QByteArray crlf = Encode(QStringLiteral("\r\n"), document.encoding);
    document.lineEnd = crlf;
    bool lineEndSeen = false;
    int current = -1; // the section the lines belong to, when it is a first one

    const char* data = bytes.constData();
    const int size = bytes.size();
    int start = bodyStart;
    while (start < size) {
        int next = size;
        for (int i = start; i + unit <= size; i += unit) {
            if (data[i] == '\n' && (!wide || data[i + 1] == '\0')) {
                next = i + unit;
                break;
            }
        }
        int contentEnd = next;
        int endSize = 0;
        for (const QByteArray& end : { crlf, lf }) {
            if (next - start >= end.size() && std::memcmp(data + next - end.size(), end.constData(), size_t(end.size())) == 0) {
                endSize = end.size();
                break;
            }
        }
        contentEnd -= endSize;
        if (!lineEndSeen && endSize > 0) {
            lineEndSeen = true;
            document.lineEnd = endSize == crlf.size() ? crlf : lf;
        }
        document.lastLineOpen = endSize == 0;

        // An empty line is blank, whatever section it is in.
        if (contentEnd == start) {
            start = next;
            continue;
        }
        const QString text = wide ? DecodeUtf16(data + start, contentEnd - start)
                                  : QString::fromUtf8(data + start, contentEnd - start);
        QString name, value;
        if (SectionName(text, &name)) {
            const QString folded = Folded(name);
            current = -1;
            if (!document.sectionIndex.contains(folded)) {
                current = document.sections.size();
                document.sectionIndex.insert(folded, current);
                Section section;
                section.filledContentEnd = contentEnd;
                section.filledNext = next;
                document.sections.append(section);
            }
        } else if (current >= 0) {
            Section& section = document.sections[current];
            if (KeyLine(text, &name, &value)) {
                const QString folded = Folded(name);
                if (!section.keys.contains(folded))
                    section.keys.insert(folded, Key { Unquoted(value), start, contentEnd });
            }
            if (!text.trimmed().isEmpty()) {
                section.filledContentEnd = contentEnd;
                section.filledNext = next;
            }
        }
        start = next;
    }
    return document;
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

void CIniProfile::Load() const
{
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    QByteArray bytes;
    ReadFile(&bytes, &m_strError);
    m_document = Parse(bytes);
}

QString CIniProfile::Error() const
{
    return m_strError;
}

QString CIniProfile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue, int bufferChars) const
{
    if (bufferChars <= 0)
        return QString();
    Load();
    QString result = WithoutTrailingBlanks(defaultValue);
    const auto found = m_document.sectionIndex.constFind(Folded(section));
    if (found != m_document.sectionIndex.constEnd()) {
        const Section& keys = m_document.sections.at(found.value());
        const auto entry = keys.keys.constFind(Folded(key));
        if (entry != keys.keys.constEnd())
            result = entry->value;
    }
    return result.left(bufferChars - 1);
}

bool CIniProfile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const auto breaksLine = [](const QString& text) {
        return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
            || text.contains(QChar(0));
    };
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty() || breaksLine(section)
        || breaksLine(key) || breaksLine(value) || key.contains(QLatin1Char('='))
        || section.contains(QLatin1Char(']')) || key.trimmed().startsWith(QLatin1Char('[')))
        return false;

    QByteArray bytes;
    QString error;
    if (ReadFile(&bytes, &error) == FileRead::Refused) {
        m_strError = error;
        return false; // never replace a file we could not read
    }
    // A wide file of odd length has lost a byte somewhere: every line
    // added after it would be out of step and unreadable.
    if (bytes.startsWith(UTF16_MARK) && bytes.size() % 2 != 0)
        return false;
    const Document document = Parse(bytes);

    const auto encoded = [&document](const QString& text) { return Encode(text, document.encoding); };
    const QByteArray keyLine = encoded(key + QLatin1Char('=') + value);
    const auto found = document.sectionIndex.constFind(Folded(section));
    if (found == document.sectionIndex.constEnd()) {
        if (document.lastLineOpen)
            bytes += document.lineEnd;
        bytes += encoded(QLatin1Char('[') + section + QLatin1Char(']')) + document.lineEnd + keyLine + document.lineEnd;
    } else {
        const Section& target = document.sections.at(found.value());
        const auto entry = target.keys.constFind(Folded(key));
        if (entry != target.keys.constEnd())
            bytes.replace(entry->start, entry->end - entry->start, keyLine);
        else if (target.filledNext == target.filledContentEnd) // the file's last line, unended
            bytes.insert(target.filledContentEnd, document.lineEnd + keyLine + document.lineEnd);
        else
            bytes.insert(target.filledNext, keyLine + document.lineEnd);
    }

    QSaveFile file(m_strFilePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // What was written is what this object reads from now on.
    m_document = Parse(bytes);
    m_strError.clear();
    m_bLoaded = true;
    return true;
}

} // namespace XV
