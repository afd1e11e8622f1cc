#ifndef ONELINETEXT_H
#define ONELINETEXT_H

#include <QString>

// Text from the core (a backup, device, contact or file name, a preview)
// made safe to show in a one-line field.
namespace OneLineText {

// Longest text kept, in UTF-16 units not counting direction marks; a
// longer one is cut after the last whole character that leaves room for a
// closing "…". File systems cap a file name at 255 units, so no real file
// name is cut.
constexpr int kMaxLength = 256;

// text as one line:
// - a line break, tab or run of blanks becomes one blank; blanks at the
//   ends go;
// - any other C0 or C1 control (NUL too) and a lone surrogate become
//   U+FFFD, so the place stays visible and words do not run together;
// - direction overrides (LRO RLO) are dropped, embeddings (LRE RLE) become
//   the matching isolates (LRI RLI), an unmatched PDF or PDI is dropped and
//   what is still open is closed at a line break and at the end; text that
//   has right-to-left letters or isolates is then wrapped in FSI ... PDI
//   behind a mark of the application's direction (LRM or RLM), so nothing
//   in it can reorder the text shown around it, in plain and in rich text;
// - combining marks and every other character stay as they are.
// Text with nothing visible left gives an empty string.
QString Safe(const QString& text);

// text for a field of several lines (a message bubble), each line cleaned
// by the same rules as Safe: controls (NUL too) and lone surrogates become
// U+FFFD, direction overrides are dropped, embeddings become isolates and
// whatever is open is closed at the end of its line. Every line break is
// kept as "\n" (CR LF, CR, NEL, VT, FF and the line and paragraph
// separators alike); blanks and tabs stay as they are, nothing is cut and
// no line is wrapped in an isolate, for each line is a paragraph of its
// own. text itself when nothing in it needs a change.
QString Lines(const QString& text);

// Whether Lines gives text back as it stands; one pass, no copy.
bool IsCleanLines(const QString& text);

// A tool tip that shows text as it stands, even when it looks like rich
// text.
QString ToolTip(const QString& text);

} // namespace OneLineText

#endif // ONELINETEXT_H
