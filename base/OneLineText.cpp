#include "OneLineText.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <QTextBoundaryFinder>
#include <QVector>

#include <algorithm>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLre = 0x202A, kRle = 0x202B, kPdf = 0x202C, kLro = 0x202D, kRlo = 0x202E;
constexpr char32_t kLri = 0x2066, kRli = 0x2067, kFsi = 0x2068, kPdi = 0x2069;
constexpr char32_t kLrm = 0x200E, kRlm = 0x200F;

bool IsBreakOrTab(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// What opened an explicit direction that is still open.
enum class Opener { Embedding, Override, Isolate };

class Cleaner
{
public:
    // Lines: every break is kept as "\n" and blanks stay as they are.
    enum class Mode { OneLine, Lines };

    explicit Cleaner(Mode mode = Mode::OneLine)
        : m_bLines(mode == Mode::Lines)
    {
    }

    QString Take(const QString& text)
    {
        m_out.reserve(text.size());
        for (int i = 0; i < text.size(); ++i) {
            const QChar unit = text.at(i);
            char32_t c = unit.unicode();
            if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(unit, text.at(++i));
            else if (unit.isSurrogate())
                c = kReplacement;
            // CR LF is one break.
            if (m_bLines && c == 0x0D && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue;
            Add(c);
        }
        CloseAll();
        return m_bVisible || m_bLines ? m_out : QString();
    }

private:
    void Add(char32_t c)
    {
        if (m_bLines && (c == 0x09 || c == 0x20)) {
            m_out += QChar(static_cast<ushort>(c));
        } else if (m_bLines && IsBreakOrTab(c)) {
            CloseAll();
            m_out += QLatin1Char('\n');
        } else if (IsBreakOrTab(c)) {
            CloseAll();   // a paragraph ended there
            m_bBlank = true;
        } else if (c == 0x20) {
            m_bBlank = true;
        } else if (IsControl(c)) {
            Visible(kReplacement);
        } else if (c == kLre || c == kRle) {
            Open(Opener::Embedding, c == kLre ? kLri : kRli);
        } else if (c == kLro || c == kRlo) {
            m_open.append(Opener::Override);
        } else if (c == kLri || c == kRli || c == kFsi) {
            Open(Opener::Isolate, c);
        } else if (c == kPdf) {
            if (!m_open.isEmpty() && m_open.last() != Opener::Isolate)
                Close();
        } else if (c == kPdi) {
            if (m_open.contains(Opener::Isolate)) {
                while (m_open.last() != Opener::Isolate)
                    Close();
                Close();
            }
        } else {
            Visible(c);
        }
    }

    void FlushBlank()
    {
        if (m_bBlank && m_bVisible)
            m_out += QLatin1Char(' ');
        m_bBlank = false;
    }

    void Visible(char32_t c)
    {
        FlushBlank();
        if (QChar::requiresSurrogates(c)) {
            m_out += QChar(QChar::highSurrogate(c));
            m_out += QChar(QChar::lowSurrogate(c));
        } else {
            m_out += QChar(static_cast<ushort>(c));
        }
        m_bVisible = true;
    }

    void Open(Opener opener, char32_t shown)
    {
        FlushBlank();
        m_open.append(opener);
        m_out += QChar(static_cast<ushort>(shown));
    }

    void Close()
    {
        if (m_open.takeLast() != Opener::Override)
            m_out += QChar(static_cast<ushort>(kPdi));
    }

    void CloseAll()
    {
        while (!m_open.isEmpty())
            Close();
    }

    const bool m_bLines;
    QString m_out;
    QVector<Opener> m_open;
    bool m_bBlank = false;
    bool m_bVisible = false;
};

bool IsDirectionMark(QChar c)
{
    const ushort u = c.unicode();
    return u == kLri || u == kRli || u == kFsi || u == kPdi || u == kLrm || u == kRlm;
}

// Units of text that are not direction marks.
int VisibleLength(const QString& text)
{
    return static_cast<int>(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !IsDirectionMark(c); }));
}

// text cut after nLength units that are not direction marks, at a character
// boundary at or before that; a single character longer than that (a
// letter under hundreds of marks) keeps its first code points.
QString CutAt(const QString& text, int nLength)
{
    int cut = 0;
    for (int nCounted = 0; cut < text.size() && nCounted < nLength; ++cut) {
        if (!IsDirectionMark(text.at(cut)))
            ++nCounted;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(cut);
    int end = finder.isAtBoundary() ? cut : finder.toPreviousBoundary();
    if (VisibleLength(text.left(end)) == 0) {
        end = cut;
        if (text.at(end).isLowSurrogate())
            --end;
    }
    return text.left(end);
}

// The explicit isolates cut text leaves open, closed.
QString Balanced(QString text)
{
    int nOpen = 0;
    for (const QChar c : qAsConst(text)) {
        if (c == QChar(static_cast<ushort>(kLri)) || c == QChar(static_cast<ushort>(kRli))
            || c == QChar(static_cast<ushort>(kFsi)))
            ++nOpen;
        else if (c == QChar(static_cast<ushort>(kPdi)))
            --nOpen;
    }
    for (; nOpen > 0; --nOpen)
        text += QChar(static_cast<ushort>(kPdi));
    return text;
}

// Whether text could change the order of what is shown beside it.
bool NeedsIsolate(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        uint c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < text.size())
            c = QChar::surrogateToUcs4(unit, text.at(++i));
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Whether text is one isolate from its first character to its last, as
// this gives it; it is not wrapped again then.
bool IsIsolated(const QString& text)
{
    int nDepth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c == kLri || c == kRli || c == kFsi)
            ++nDepth;
        else if (c == kPdi)
            --nDepth;
        if (nDepth == 0)
            return i == text.size() - 1 && i > 0;
    }
    return false;
}

// Printable ASCII with single blanks inside, short enough: most names and
// dates are, and they come back as they are without a copy.
bool IsPlainLine(const QString& text)
{
    if (text.size() > OneLineText::kMaxLength)
        return false;
    ushort previous = ' ';
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7E || (u == ' ' && previous == ' '))
            return false;
        previous = u;
    }
    return previous != ' ';
}

// Whether a unit could need a change in a text of several lines; most
// message texts have none, and their check is one pass without a copy.
bool MayChangeInLines(ushort u)
{
    if (u < 0x20)
        return u != '\n' && u != '\t';
    if (u < 0x7F)
        return false;
    return u <= 0x9F || (u >= kLre && u <= kRlo) || (u >= kLri && u <= kPdi) || u == 0x2028 || u == 0x2029
           || QChar::isSurrogate(u);
}

} // namespace

namespace OneLineText {

QString Safe(const QString& text)
{
    if (IsPlainLine(text))
        return text;
    QString shown = Cleaner().Take(text);
    if (shown.size() > kMaxLength && VisibleLength(shown) > kMaxLength)
        shown = Balanced(CutAt(shown, kMaxLength - 1)) + QChar(0x2026);
    if (!NeedsIsolate(shown))
        return shown;
    // Rich text takes the direction of its line from the first letter, even
    // one inside an isolate; the mark in front keeps the application's.
    const QChar mark(static_cast<ushort>(QGuiApplication::layoutDirection() == Qt::RightToLeft ? kRlm : kLrm));
    if (shown.startsWith(mark) && IsIsolated(shown.mid(1)))
        return shown;
    if (!IsIsolated(shown))
        shown = QChar(static_cast<ushort>(kFsi)) + shown + QChar(static_cast<ushort>(kPdi));
    return mark + shown;
}

bool IsCleanLines(const QString& text)
{
    const QChar* units = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const ushort u = units[i].unicode();
        if (!MayChangeInLines(u))
            continue;
        // A whole surrogate pair stays.
        if (QChar::isHighSurrogate(u) && i + 1 < size && units[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

QString Lines(const QString& text)
{
    if (IsCleanLines(text))
        return text;
    return Cleaner(Cleaner::Mode::Lines).Take(text);
}

QString ToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace OneLineText
