#ifndef RECORDTEXT_H
#define RECORDTEXT_H

#include <QString>

class QFontMetrics;

// Turning the texts of the core's records into what the viewers show.
namespace RecordText {

// A copy of text with "\n" put in front of the character that would reach
// nWrapWidth pixels, each character measured by itself with metrics; a
// line break of the text restarts the count. No break is put in front of a
// blank or a line break, and a character is never split: a surrogate pair,
// or a letter with its combining marks, moves to the next line whole.
QString BreakLines(const QString& text, int nWrapWidth, const QFontMetrics& metrics);

// text with a break chance (U+200B, zero width) between the characters of
// every word longer than nLongWord characters, so a label that wraps at
// words can wrap an address or a link too instead of cutting it off.
QString BreakableWords(const QString& text, int nLongWord = 20);

// A note body as plain lines. A body that holds <div> or <br> markup has
// its blocks and breaks turned into line breaks, its other tags dropped and
// its entities decoded; picture marks stay where they are. Any other body
// is returned as it stands.
QString NoteBodyText(const QString& body);

// A name for a one-line row, made safe by OneLineText::Safe (a line break
// or a run of blanks becomes one blank), or fallback when nothing is left.
QString RowName(const QString& name, const QString& fallback = QString());

} // namespace RecordText

#endif // RECORDTEXT_H
