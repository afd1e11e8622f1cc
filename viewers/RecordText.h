#ifndef RECORDTEXT_H
#define RECORDTEXT_H

#include <QString>

class QFontMetrics;

// Turning the texts of the core's records into what the viewers show.
namespace RecordText {

// A copy of text broken into lines narrower than nWrapWidth pixels, each
// character measured by itself with metrics (a character that comes again
// is looked up, not measured again). Lines break between words, where the
// script allows it (after a blank, a hyphen or a slash, between
// ideographs); a word that does not fit on the line goes to the next one
// whole, and only a word that no line holds is cut, in front of the
// character that would reach the width. A line break of the text restarts
// the count. No break is put in front of a blank (with or without combining
// marks) or a line break, and a character is never split: a surrogate pair,
// or a letter with its combining marks, moves to the next line whole. The
// only thing added is "\n"; the cost is linear in the text.
QString BreakLines(const QString& text, int nWrapWidth, const QFontMetrics& metrics);

// text with a break chance (U+200B, zero width) between the characters of
// every word that no line of nWrapWidth pixels holds, words and widths as
// BreakLines takes them: a label that wraps at words then wraps such a word
// too instead of cutting it off, and keeps every other word whole.
QString BreakableLongWords(const QString& text, int nWrapWidth, const QFontMetrics& metrics);

// text with a break chance (U+200B, zero width) between the characters of
// every word longer than nLongWord characters, so a label that wraps at
// words can wrap an address or a link too instead of cutting it off.
QString BreakableWords(const QString& text, int nLongWord = 20);

// A note body as plain lines. A body that holds <div> or <br> markup has
// its blocks and breaks turned into line breaks, its other tags dropped and
// its entities decoded; picture marks stay where they are, and a '<' that
// opens no tag (one that never closes) is text. Any other body is returned
// as it stands. Linear in the body.
QString NoteBodyText(const QString& body);

// A name for a one-line row, made safe by OneLineText::Safe (a line break
// or a run of blanks becomes one blank), or fallback when nothing is left.
QString RowName(const QString& name, const QString& fallback = QString());

// The picture the core's text names in the icon element of a red-packet tip.
QString RedPacketIconName();

// A message's text as its bubble shows it: the core's red-packet icon
// elements (<img ... SystemMessages_HongbaoIcon.png ... />) taken out, for
// the tip draws its own icon; every other mark-up stays, shown as text.
QString MessageText(const QString& content);

// The text of a red-packet tip: MessageText with white space simplified.
QString RedPacketTipText(const QString& content);

// A message's text as a conversation row shows it: the first line of
// MessageText without the blanks around it, at most RowSummaryLength
// characters (far more than a row has room for).
const int RowSummaryLength = 1000;
QString RowSummary(const QString& content);

// The start of text that a bubble shows: at most nMaxLength UTF-16 units
// and nMaxLines lines, ending between two characters. text itself when it
// is within both.
QString LeadingPart(const QString& text, int nMaxLength, int nMaxLines);

} // namespace RecordText

#endif // RECORDTEXT_H
