#include "RecordText.h"

#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVector>

#include "OneLineText.h"

namespace {

bool IsLineBreak(const QString& character)
{
    return !character.isEmpty() && (character.at(0) == QLatin1Char('\n') || character.at(0) == QLatin1Char('\r'));
}

// Where each character of text ends, a character being what a reader sees
// as one (a grapheme cluster).
QVector<int> CharacterEnds(const QString& text)
{
    QVector<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
        ends.append(end);
    return ends;
}

// ---- note markup ----------------------------------------------------------

// Tags that end the line before them and after them.
bool IsBlockTag(const QString& name)
{
    static const QStringList blocks{
        QStringLiteral("address"), QStringLiteral("article"), QStringLiteral("aside"), QStringLiteral("blockquote"),
        QStringLiteral("dd"),      QStringLiteral("div"),     QStringLiteral("dl"),    QStringLiteral("dt"),
        QStringLiteral("footer"),  QStringLiteral("h1"),      QStringLiteral("h2"),    QStringLiteral("h3"),
        QStringLiteral("h4"),      QStringLiteral("h5"),      QStringLiteral("h6"),    QStringLiteral("header"),
        QStringLiteral("hr"),      QStringLiteral("li"),      QStringLiteral("ol"),    QStringLiteral("p"),
        QStringLiteral("pre"),     QStringLiteral("section"), QStringLiteral("table"), QStringLiteral("tr"),
        QStringLiteral("ul")};
    return blocks.contains(name);
}

// Tags whose content is not text of the note.
bool IsHiddenContentTag(const QString& name)
{
    return name == QLatin1String("head") || name == QLatin1String("script") || name == QLatin1String("style")
        || name == QLatin1String("title");
}

// The entity at pos (which holds '&'), decoded, with its length; an empty
// text when it is no entity this knows.
QString DecodeEntity(const QString& text, int pos, int* pLength)
{
    const int semicolon = text.indexOf(QLatin1Char(';'), pos + 1);
    if (semicolon < 0 || semicolon - pos > 10)
        return QString();
    const QString name = text.mid(pos + 1, semicolon - pos - 1);
    *pLength = semicolon - pos + 1;
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
        const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString();
        return QString::fromUcs4(&code, 1);
    }
    static const QHash<QString, QChar> named{
        {QStringLiteral("amp"), QLatin1Char('&')},  {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')},   {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("apos"), QLatin1Char('\'')}, {QStringLiteral("nbsp"), QChar(0x00A0)}};
    const auto found = named.constFind(name.toLower());
    return found == named.constEnd() ? QString() : QString(*found);
}

// The end (one past '>') of the tag that starts at pos, reading over
// quoted attribute values; -1 when the tag never closes.
int TagEnd(const QString& text, int pos)
{
    QChar quote;
    for (int i = pos + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return -1;
}

class MarkupReader
{
public:
    explicit MarkupReader(const QString& body) : m_body(body) {}

    QString Read()
    {
        int i = 0;
        while (i < m_body.size()) {
            if (m_body.at(i) == QLatin1Char('<')) {
                const int next = ReadTag(i);
                if (next > i) {
                    i = next;
                    continue;
                }
            }
            i = ReadText(i);
        }
        while (m_out.endsWith(QLatin1Char('\n')))
            m_out.chop(1);
        return m_out;
    }

private:
    bool AtLineStart() const { return m_out.isEmpty() || m_out.endsWith(QLatin1Char('\n')); }
    void EndLine()
    {
        if (!AtLineStart())
            m_out += QLatin1Char('\n');
    }

    // Reads the tag or comment at pos; returns where the text goes on, or
    // pos when what starts there is no tag (it is then text).
    int ReadTag(int pos)
    {
        if (m_body.midRef(pos, 4) == QLatin1String("<!--")) {
            const int end = m_body.indexOf(QLatin1String("-->"), pos + 4);
            return end < 0 ? m_body.size() : end + 3;
        }
        if (pos + 1 < m_body.size() && (m_body.at(pos + 1) == QLatin1Char('!') || m_body.at(pos + 1) == QLatin1Char('?'))) {
            const int end = m_body.indexOf(QLatin1Char('>'), pos + 2);   // <!DOCTYPE ...>, <?xml ...?>
            return end < 0 ? pos : end + 1;
        }
        int i = pos + 1;
        const bool closing = i < m_body.size() && m_body.at(i) == QLatin1Char('/');
        if (closing)
            ++i;
        const int nameStart = i;
        while (i < m_body.size() && m_body.at(i).isLetterOrNumber() && m_body.at(i).unicode() < 128)
            ++i;
        if (i == nameStart || !m_body.at(nameStart).isLetter())
            return pos;
        const int end = TagEnd(m_body, i - 1);
        if (end < 0)
            return pos;
        const QString name = m_body.mid(nameStart, i - nameStart).toLower();
        if (!closing && IsHiddenContentTag(name)) {
            const QRegularExpression close(QStringLiteral("</%1\\b").arg(name), QRegularExpression::CaseInsensitiveOption);
            const int closeAt = m_body.indexOf(close, end);
            const int closeEnd = closeAt < 0 ? -1 : TagEnd(m_body, closeAt);
            return closeEnd < 0 ? m_body.size() : closeEnd;
        }
        if (name == QLatin1String("br"))
            m_out += QLatin1Char('\n');
        else if (IsBlockTag(name))
            EndLine();
        return end;
    }

    // Reads the text up to the next '<' after pos. White space between
    // blocks (the layout of the markup itself) is no text of the note.
    int ReadText(int pos)
    {
        int end = m_body.indexOf(QLatin1Char('<'), pos + 1);
        if (end < 0)
            end = m_body.size();
        const QStringRef run = m_body.midRef(pos, end - pos);
        if (AtLineStart() && run.trimmed().isEmpty())
            return end;
        for (int i = 0; i < run.size(); ++i) {
            if (run.at(i) == QLatin1Char('&')) {
                int length = 0;
                const QString decoded = DecodeEntity(m_body, pos + i, &length);
                if (!decoded.isEmpty()) {
                    m_out += decoded;
                    i += length - 1;
                    continue;
                }
            }
            m_out += run.at(i);
        }
        return end;
    }

    const QString& m_body;
    QString m_out;
};

} // namespace

namespace RecordText {

QString BreakLines(const QString& text, int nWrapWidth, const QFontMetrics& metrics)
{
    const QVector<int> ends = CharacterEnds(text);
    QString broken;
    broken.reserve(text.size() + text.size() / 8);
    int start = 0;
    int running = 0;
    int width = ends.isEmpty() ? 0 : metrics.horizontalAdvance(text.left(ends.first()));
    for (int k = 0; k < ends.size(); ++k) {
        broken += text.midRef(start, ends[k] - start);
        running += width;
        start = ends[k];
        if (k + 1 == ends.size())
            break;
        const QString next = text.mid(start, ends[k + 1] - start);
        width = metrics.horizontalAdvance(next);
        const bool due = nWrapWidth - running <= width;
        if (IsLineBreak(next))
            running = 0;
        if (due && !IsLineBreak(next) && next != QLatin1String(" ")) {
            broken += QLatin1Char('\n');
            running = 0;
        }
    }
    return broken;
}

QString BreakableWords(const QString& text, int nLongWord)
{
    const QVector<int> ends = CharacterEnds(text);
    QString result;
    result.reserve(text.size());
    // Words are runs of characters that are not white space; firstChar is
    // the index in ends of the word's first character.
    int firstChar = 0;
    const auto addWord = [&](int endChar) {
        const bool bLong = endChar - firstChar > nLongWord;
        for (int k = firstChar; k < endChar; ++k) {
            const int start = k == 0 ? 0 : ends[k - 1];
            result += text.midRef(start, ends[k] - start);
            if (bLong && k + 1 < endChar)
                result += QChar(0x200B);
        }
    };
    for (int k = 0; k < ends.size(); ++k) {
        const int start = k == 0 ? 0 : ends[k - 1];
        if (!text.at(start).isSpace())
            continue;
        addWord(k);
        result += text.midRef(start, ends[k] - start);
        firstChar = k + 1;
    }
    addWord(ends.size());
    return result;
}

QString NoteBodyText(const QString& body)
{
    static const QRegularExpression markup(QStringLiteral("</?(div|br)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    if (!body.contains(QLatin1Char('<')) || !body.contains(markup))
        return body;
    return MarkupReader(body).Read();
}

QString RowName(const QString& name, const QString& fallback)
{
    const QString shown = OneLineText::Safe(name);
    return shown.isEmpty() ? OneLineText::Safe(fallback) : shown;
}

} // namespace RecordText
