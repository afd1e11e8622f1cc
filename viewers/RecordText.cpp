#include "RecordText.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVector>

#include "OneLineText.h"
#include <array>
#include <vector>

namespace {

// Characters that end a line of the text itself.
bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// White space within a line. No inserted break stands in front of one, so
// a line never starts with a blank it did not have.
bool IsBlank(QChar c)
{
    return c.isSpace() && !IsLineBreak(c);
}

// Blanks that part words: all but the no-break ones.
bool PartsWords(QChar c)
{
    return IsBlank(c) && c != QChar(0x00A0) && c != QChar(0x2007) && c != QChar(0x202F);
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

// Where the rules of the script allow a line to break (between words, after
// a hyphen or a slash, between ideographs), in increasing order.
QVector<int> LineChances(const QString& text)
{
    QVector<int> chances;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        chances.append(at);
    return chances;
}

// The advances of the characters of one text, each measured once: a
// character that comes again is looked up.
class Advances
{
public:
    explicit Advances(const QFontMetrics& metrics) : m_metrics(metrics) { m_latin.fill(-1); }

    int Of(const QString& text, int start, int end)
    {
        if (end - start == 1) {
            const QChar c = text.at(start);
            if (c.unicode() < m_latin.size()) {
                int& known = m_latin[c.unicode()];
                if (known < 0)
                    known = m_metrics.horizontalAdvance(c);
                return known;
            }
            auto known = m_units.constFind(c.unicode());
            if (known == m_units.constEnd())
                known = m_units.insert(c.unicode(), m_metrics.horizontalAdvance(c));
            return known.value();
        }
        const QString character = text.mid(start, end - start);
        auto known = m_others.constFind(character);
        if (known == m_others.constEnd())
            known = m_others.insert(character, m_metrics.horizontalAdvance(character));
        return known.value();
    }

private:
    const QFontMetrics& m_metrics;
    std::array<int, 256> m_latin;
    QHash<ushort, int> m_units;
    QHash<QString, int> m_others;
};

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
// text when it is no entity this knows. Entities are short, so the search
// for the ';' stops after ten characters: a run of lone '&' stays linear.
QString DecodeEntity(const QString& text, int pos, int* pLength)
{
    const int length = text.midRef(pos + 1, 10).indexOf(QLatin1Char(';'));
    if (length < 0)
        return QString();
    const QString name = text.mid(pos + 1, length);
    *pLength = length + 2;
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

// A character that goes on a tag's name (ASCII, as the markup's names are).
bool IsWordCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

// The first place of a text at or after a position, asked with growing
// positions: one answer serves every position up to it, so all the asking
// reads the body once.
class ForwardSearch
{
public:
    explicit ForwardSearch(const QString& needle) : m_needle(needle) {}

    int At(const QString& body, int pos)
    {
        if (m_from < 0 || pos < m_from || (m_at >= 0 && pos > m_at)) {
            m_from = pos;
            m_at = body.indexOf(m_needle, pos);
        }
        return m_at;
    }

private:
    const QString m_needle;
    int m_from = -1;
    int m_at = -1;
};

// Reads a note body once from its start. Every search that could run to the
// end of the body for each '<' (a tag that never closes, a "<!" without '>')
// is answered from what an earlier search found, so the whole reading stays
// linear in the body.
class MarkupReader
{
public:
    explicit MarkupReader(const QString& body) : m_body(body) {}

    QString Read()
    {
        m_out.reserve(m_body.size());
        int i = 0;
        while (i < m_body.size()) {
            if (m_body.at(i) == QLatin1Char('<')) {
                // Every tag, comment or declaration ends in '>': with none
                // left, the rest is text.
                if (NextAngle(i) < 0) {
                    AppendText(i, m_body.size());
                    break;
                }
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

    // The end (one past '>') of a tag whose inside goes on at pos, reading
    // over quoted attribute values; -1 when the tag never closes. A search
    // that reaches the end of the body once makes the table of every
    // position's answer (one pass from the end), which answers the rest.
    int TagEnd(int pos)
    {
        if (!m_tagEnds.isEmpty())
            return pos < m_body.size() ? m_tagEnds.at(pos) : -1;
        QChar quote;
        for (int i = pos; i < m_body.size(); ++i) {
            const QChar c = m_body.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                return i + 1;
            }
        }
        MakeTagEnds();
        return -1;
    }

    void MakeTagEnds()
    {
        // The answer from i outside quotes, inside '"' and inside '\''.
        int plain = -1;
        int inDouble = -1;
        int inSingle = -1;
        m_tagEnds.resize(m_body.size());
        for (int i = m_body.size() - 1; i >= 0; --i) {
            const QChar c = m_body.at(i);
            const int afterPlain = plain;
            if (c == QLatin1Char('>'))
                plain = i + 1;
            else if (c == QLatin1Char('"'))
                plain = inDouble;
            else if (c == QLatin1Char('\''))
                plain = inSingle;
            if (c == QLatin1Char('"'))
                inDouble = afterPlain;
            if (c == QLatin1Char('\''))
                inSingle = afterPlain;
            m_tagEnds[i] = plain;
        }
    }

    // The first '>' or "-->" at or after pos, or -1.
    int NextAngle(int pos) { return m_angle.At(m_body, pos); }
    int NextCommentEnd(int pos) { return m_commentEnd.At(m_body, pos); }

    // Where "</name" stands as a tag of its own at or after pos, or -1.
    int ClosingTag(const QString& name, int pos) const
    {
        const QString closing = QStringLiteral("</") + name;
        for (int at = m_body.indexOf(closing, pos, Qt::CaseInsensitive); at >= 0;
             at = m_body.indexOf(closing, at + 1, Qt::CaseInsensitive)) {
            const int after = at + closing.size();
            if (after >= m_body.size() || !IsWordCharacter(m_body.at(after)))
                return at;
        }
        return -1;
    }

    // Reads the tag or comment at pos; returns where the text goes on, or
    // pos when what starts there is no tag (it is then text).
    int ReadTag(int pos)
    {
        if (m_body.midRef(pos, 4) == QLatin1String("<!--")) {
            const int end = NextCommentEnd(pos + 4);
            return end < 0 ? pos : end + 3;
        }
        if (pos + 1 < m_body.size() && (m_body.at(pos + 1) == QLatin1Char('!') || m_body.at(pos + 1) == QLatin1Char('?'))) {
            const int end = NextAngle(pos + 2);   // <!DOCTYPE ...>, <?xml ...?>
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
        const int end = TagEnd(i);
        if (end < 0)
            return pos;
        const QString name = m_body.mid(nameStart, i - nameStart).toLower();
        if (!closing && IsHiddenContentTag(name)) {
            const int closeAt = ClosingTag(name, end);
            const int closeEnd = closeAt < 0 ? -1 : TagEnd(closeAt + 2 + name.size());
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
        if (AtLineStart() && m_body.midRef(pos, end - pos).trimmed().isEmpty())
            return end;
        AppendText(pos, end);
        return end;
    }

    // The body from pos to end as text, its entities decoded.
    void AppendText(int pos, int end)
    {
        const QStringRef run = m_body.midRef(pos, end - pos);
        int from = 0;
        for (int amp = run.indexOf(QLatin1Char('&')); amp >= 0; amp = run.indexOf(QLatin1Char('&'), amp + 1)) {
            int length = 0;
            const QString decoded = DecodeEntity(m_body, pos + amp, &length);
            if (decoded.isEmpty())
                continue;
            m_out += run.mid(from, amp - from);
            m_out += decoded;
            from = amp + length;
            amp = from - 1;
        }
        m_out += run.mid(from);
    }

    const QString& m_body;
    QString m_out;
    QVector<int> m_tagEnds;
    ForwardSearch m_angle{QStringLiteral(">")};
    ForwardSearch m_commentEnd{QStringLiteral("-->")};
};

// Whether body holds a <div> or <br> tag (with or without '/', any case, a
// '>' somewhere after it), found in one pass.
bool HasBlockMarkup(const QString& body)
{
    for (int at = body.indexOf(QLatin1Char('<')); at >= 0; at = body.indexOf(QLatin1Char('<'), at + 1)) {
        int name = at + 1;
        if (name < body.size() && body.at(name) == QLatin1Char('/'))
            ++name;
        for (const QLatin1String tag : {QLatin1String("div"), QLatin1String("br")}) {
            const int after = name + tag.size();
            if (body.midRef(name, tag.size()).compare(tag, Qt::CaseInsensitive) == 0
                && (after >= body.size() || !IsWordCharacter(body.at(after))))
                // The first such name decides: a '>' after a later one is after this one too.
                return body.indexOf(QLatin1Char('>'), after) >= 0;
        }
    }
    return false;
}

// text without the core's elements for the red-packet icon of a tip
// (<img ...SystemMessages_HongbaoIcon.png...>). Each "<img" is read up to
// the next '<' or '>' once, so the search stays linear.
QString WithoutRedPacketIcon(const QString& text, const QString& iconName)
{
    QString kept;
    int from = 0;
    int at = text.indexOf(QLatin1String("<img"));
    while (at >= 0) {
        const int after = at + 4;
        int end = after;
        while (end < text.size() && text.at(end) != QLatin1Char('<') && text.at(end) != QLatin1Char('>'))
            ++end;
        const bool element = (after == text.size() || !IsWordCharacter(text.at(after))) && end < text.size()
            && text.at(end) == QLatin1Char('>') && text.midRef(after, end - after).contains(iconName);
        if (element) {
            kept += text.midRef(from, at - from);
            from = end + 1;
        }
        at = text.indexOf(QLatin1String("<img"), end);
    }
    return from == 0 ? text : kept + text.midRef(from);
}

// A text cut into characters (grapheme clusters) and into words as lines
// may break it: a line may break in front of a character where the
// script's rules allow it or after a blank that parts words, and never in
// front of a blank or a line break. Each character's advance is measured
// once (Advances).
struct Characters
{
    enum Kind : char { Other, Blank, LineBreak };

    // A word from a character on: the characters up to the next chance or
    // line break (end), the ink before the blanks it ends with (inkEnd) and
    // the width of that ink. The blanks may run past the line.
    struct Word
    {
        int end;
        int inkEnd;
        int width;
    };

    Characters(const QString& source, const QFontMetrics& metrics) : text(source)
    {
        const QVector<int> chances = LineChances(text);
        ends = CharacterEnds(text);
        count = ends.size();
        advances.resize(count);
        kinds.resize(count);
        breakable.resize(count);
        Advances measure(metrics);
        const QChar* const characters = text.constData();
        const int* chance = chances.cbegin();
        for (int k = 0; k < count; ++k) {
            const int start = Start(k);
            const QChar first = characters[start];
            kinds[k] = IsLineBreak(first) ? LineBreak : IsBlank(first) ? Blank : Other;
            advances[k] = kinds[k] == LineBreak ? 0 : measure.Of(text, start, ends[k]);
            while (chance != chances.cend() && *chance < start)
                ++chance;
            const bool scriptChance = chance != chances.cend() && *chance == start;
            breakable[k] = kinds[k] == Other && k > 0 && (scriptChance || PartsWords(characters[Start(k - 1)]));
        }
    }

    Word WordAt(int k) const
    {
        Word word{k + 1, k + 1, 0};
        if (kinds[k] == LineBreak)
            return word;
        while (word.end < count && !breakable[word.end] && kinds[word.end] != LineBreak)
            ++word.end;
        word.inkEnd = word.end;
        while (word.inkEnd > k && kinds[word.inkEnd - 1] == Blank)
            --word.inkEnd;
        for (int i = k; i < word.inkEnd; ++i)
            word.width += advances[i];
        return word;
    }

    int Start(int k) const { return k == 0 ? 0 : ends[k - 1]; }
    void Append(int k, QString* pOut) const { *pOut += text.midRef(Start(k), ends[k] - Start(k)); }

    const QString& text;
    int count = 0;
    QVector<int> ends;
    std::vector<int> advances;
    std::vector<char> kinds;
    std::vector<char> breakable;
};

} // namespace

namespace RecordText {

QString BreakLines(const QString& text, int nWrapWidth, const QFontMetrics& metrics)
{
    const Characters characters(text, metrics);
    QString broken;
    broken.reserve(text.size() + text.size() / 16);
    int width = 0;           // of the line so far, its blanks included
    bool lineStarted = false;
    for (int k = 0; k < characters.count;) {
        if (characters.kinds[k] == Characters::LineBreak) {
            characters.Append(k, &broken);
            width = 0;
            lineStarted = false;
            ++k;
            continue;
        }
        const Characters::Word word = characters.WordAt(k);
        if (lineStarted && word.width > 0 && width + word.width >= nWrapWidth) {
            broken += QLatin1Char('\n');
            width = 0;
            lineStarted = false;
        }
        // Only a word that no line holds is cut, where its next character
        // would reach the width.
        const bool cut = word.width >= nWrapWidth;
        for (int i = k; i < word.end; ++i) {
            if (cut && lineStarted && characters.kinds[i] == Characters::Other
                && width + characters.advances[i] >= nWrapWidth) {
                broken += QLatin1Char('\n');
                width = 0;
            }
            characters.Append(i, &broken);
            width += characters.advances[i];
            lineStarted = true;
        }
        k = word.end;
    }
    return broken;
}

QString BreakableLongWords(const QString& text, int nWrapWidth, const QFontMetrics& metrics)
{
    const Characters characters(text, metrics);
    QString breakable;
    breakable.reserve(text.size());
    for (int k = 0; k < characters.count;) {
        const Characters::Word word = characters.WordAt(k);
        const bool cut = word.width >= nWrapWidth;
        for (int i = k; i < word.end; ++i) {
            if (cut && i > k && i < word.inkEnd && characters.kinds[i] == Characters::Other)
                breakable += QChar(0x200B);
            characters.Append(i, &breakable);
        }
        k = word.end;
    }
    return breakable;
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
    if (!HasBlockMarkup(body))
        return body;
    return MarkupReader(body).Read();
}

QString RowName(const QString& name, const QString& fallback)
{
    const QString shown = OneLineText::Safe(name);
    return shown.isEmpty() ? OneLineText::Safe(fallback) : shown;
}

QString RedPacketIconName()
{
    return QStringLiteral("SystemMessages_HongbaoIcon" ".png");
}

QString MessageText(const QString& content)
{
    const QString iconName = RedPacketIconName();
    return content.contains(iconName) ? WithoutRedPacketIcon(content, iconName) : content;
}

QString RedPacketTipText(const QString& content)
{
    return MessageText(content).simplified();
}

QString RowSummary(const QString& content)
{
    // The first line is all a row shows, and no row is wider than this.
    const int lineEnd = content.indexOf(QLatin1Char('\n'));
    const QString line = MessageText(lineEnd < 0 ? content : content.left(lineEnd));
    return LeadingPart(line.trimmed(), RowSummaryLength, 1).trimmed();
}

QString LeadingPart(const QString& text, int nMaxLength, int nMaxLines)
{
    if (text.size() <= nMaxLength && nMaxLines >= text.size() + 1)
        return text;
    int end = qMin(text.size(), nMaxLength);
    int lines = 1;
    for (int i = 0; i < end; ++i) {
        if (text.at(i) == QLatin1Char('\n') && ++lines > nMaxLines) {
            end = i;
            break;
        }
    }
    if (end < text.size()) {
        // Whether end parts two characters depends on what is just around it.
        const QString around = text.left(end + 8);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
        finder.setPosition(end);
        if (!finder.isAtBoundary())
            end = qMax(0, finder.toPreviousBoundary());
    }
    return text.left(end);
}

} // namespace RecordText
