#pragma once

#include "OneLineText.h"
#include "RecordText.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTextBoundaryFinder>
#include <QVector>

// The record-text functions over one input, as the fuzzer and the corpus
// replay run them (header-only, like FuzzReaders.h). Each check answers what
// went wrong, or nothing. They need a QGuiApplication (fonts).
namespace FuzzRecordText {

// The texts an input stands for: read as UTF-8, and its bytes taken as
// UTF-16 units, which reaches every string (lone surrogates too).
inline QVector<QString> Texts(const QByteArray& input)
{
    return {QString::fromUtf8(input),
            QString::fromUtf16(reinterpret_cast<const char16_t*>(input.constData()), input.size() / 2)};
}

inline bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Where the characters of text start and end (grapheme boundaries).
inline QVector<bool> CharacterBounds(const QString& text)
{
    QVector<bool> bounds(text.size() + 1, false);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    bounds[0] = true;
    for (int at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary())
        bounds[at] = true;
    return bounds;
}

// out must be text with only characters of added put in: never in front of
// a blank or a line break, never at a line's start or the text's ends, and
// always between two characters of text.
inline QString CheckInserted(const char* what, const QString& text, const QVector<bool>& bounds, const QString& out,
                             const QString& added)
{
    const QChar* const in = text.constData();
    const QChar* const put = out.constData();
    const int inSize = text.size();
    const int outSize = out.size();
    int j = 0;
    const auto fault = [&](const char* why) {
        return QStringLiteral("%1: at %2 of %3: %4").arg(QLatin1String(what)).arg(j).arg(inSize).arg(QLatin1String(why));
    };
    for (int i = 0; i < outSize; ++i) {
        if (j < inSize && put[i] == in[j]) {
            ++j;
            continue;
        }
        if (!added.contains(put[i]))
            return fault("a character added that is no break");
        if (j == 0 || j == inSize)
            return fault("a break at an end of the text");
        if (in[j].isSpace())
            return fault("a break in front of a blank or a line break");
        if (IsLineBreak(in[j - 1]))
            return fault("a break at the start of a line");
        if (!bounds.at(j))
            return fault("a break inside a character");
    }
    if (j != inSize)
        return fault("the text lost its end");
    return QString();
}

// A one-line text as QString::simplified leaves it.
inline QString CheckSimplified(const char* what, const QString& text, const QString& out)
{
    const QString where = QLatin1String(what);
    if (out.size() > text.size())
        return where + QStringLiteral(": longer than its input");
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace() && (c != QLatin1Char(' ') || i == 0 || i + 1 == out.size() || out.at(i - 1) == QLatin1Char(' ')))
            return where + QStringLiteral(": white space left at %1").arg(i);
    }
    return QString();
}

inline bool IsDirectionMark(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F;
}

// A one-line text as OneLineText::Safe leaves it: one line of single
// blanks, no control and no override or embedding left, the isolates it
// adds not counted against the length.
inline QString CheckOneLine(const char* what, const QString& text, const QString& out)
{
    const QString where = QLatin1String(what);
    QString shown;
    for (QChar c : out) {
        if (!IsDirectionMark(c))
            shown += c;
    }
    if (shown.size() > text.size() || shown.size() > OneLineText::kMaxLength + 1)
        return where + QStringLiteral(": longer than its input");
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        const ushort u = c.unicode();
        if (c.category() == QChar::Other_Control || (u >= 0x202A && u <= 0x202E) || IsLineBreak(c) || c == QLatin1Char('\t'))
            return where + QStringLiteral(": a control left at %1").arg(i);
        if (c == QLatin1Char(' ') && (i == 0 || i + 1 == shown.size() || shown.at(i - 1) == QLatin1Char(' ')))
            return where + QStringLiteral(": white space left at %1").arg(i);
    }
    return QString();
}

inline QString CheckLeadingPart(const QString& text, const QVector<bool>& bounds, int nMaxLength, int nMaxLines)
{
    const QString part = RecordText::LeadingPart(text, nMaxLength, nMaxLines);
    if (!text.startsWith(part))
        return QStringLiteral("leading part: not the start of the text");
    if (part.size() > nMaxLength || part.count(QLatin1Char('\n')) >= nMaxLines)
        return QStringLiteral("leading part: over its limits");
    if (text.size() <= nMaxLength && text.count(QLatin1Char('\n')) < nMaxLines && part != text)
        return QStringLiteral("leading part: cut a text within its limits");
    if (!bounds.at(part.size()))
        return QStringLiteral("leading part: ends inside a character");
    return QString();
}

// Every record-text function over text: the invariants above, and the
// note markup and the row and tip rules never longer than their input.
inline QString CheckText(const QString& text)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(14);
    const QFontMetrics metrics(font);
    const QVector<bool> bounds = CharacterBounds(text);
    QString fault;
    for (int width : {1, 260}) {
        if (!(fault = CheckInserted("BreakLines", text, bounds, RecordText::BreakLines(text, width, metrics), QStringLiteral("\n")))
                 .isEmpty())
            return fault;
        if (!(fault = CheckInserted("BreakableLongWords", text, bounds, RecordText::BreakableLongWords(text, width, metrics),
                                    QString(QChar(0x200B))))
                 .isEmpty())
            return fault;
    }
    if (!(fault = CheckInserted("BreakableWords", text, bounds, RecordText::BreakableWords(text), QString(QChar(0x200B)))).isEmpty())
        return fault;

    const QString note = RecordText::NoteBodyText(text);
    if (note.size() > text.size())
        return QStringLiteral("NoteBodyText: longer than its input");
    if (!text.contains(QLatin1Char('<')) && note != text)
        return QStringLiteral("NoteBodyText: changed a body without markup");

    if (!(fault = CheckOneLine("RowName", text, RecordText::RowName(text))).isEmpty())
        return fault;
    const QString fallback = QStringLiteral("Unknown");
    const QString named = RecordText::RowName(text, fallback);
    if (named != fallback && named != RecordText::RowName(text))
        return QStringLiteral("RowName: a fallback that is neither the name nor the fallback");
    if (!(fault = CheckSimplified("RedPacketTipText", text, RecordText::RedPacketTipText(text))).isEmpty())
        return fault;
    if (RecordText::MessageText(text).size() > text.size())
        return QStringLiteral("MessageText: longer than its input");

    const QString summary = RecordText::RowSummary(text);
    if (summary.size() > text.size() || summary.size() > RecordText::RowSummaryLength)
        return QStringLiteral("RowSummary: too long");
    if (summary.contains(QLatin1Char('\n')) || (!summary.isEmpty() && (summary.front().isSpace() || summary.back().isSpace())))
        return QStringLiteral("RowSummary: not one trimmed line");

    for (const auto& limits : {std::make_pair(1000, 50), std::make_pair(7, 2), std::make_pair(0, 1)}) {
        if (!(fault = CheckLeadingPart(text, bounds, limits.first, limits.second)).isEmpty())
            return fault;
    }
    return QString();
}

inline QString Check(const QByteArray& input)
{
    for (const QString& text : Texts(input)) {
        const QString fault = CheckText(text);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

} // namespace FuzzRecordText
