#ifndef VERSIONTEXT_H
#define VERSIONTEXT_H

#include <QString>

namespace XV {

// NUL-ended UTF-16 buffers of the version class, to and from QString.
namespace VersionText {

// Code units before the first NUL, looking at no more than maxUnits.
int Length(const char16_t* text, int maxUnits);

// The text of a buffer, up to its NUL or maxUnits; empty for no buffer.
QString ToString(const char16_t* text, int maxUnits);

// The text of a caller's NUL-ended string of any length.
QString ToString(const char16_t* text);

// Writes text into a buffer of capacity units: at most capacity - 1 units
// (never half a surrogate pair), a NUL, and zeros up to capacity, so a
// stored record has no leftover bytes.
void Store(char16_t* buffer, int capacity, const QString& text);

// Whether the buffer holds exactly the given text followed by its NUL
// within maxUnits.
bool Equals(const char16_t* buffer, int maxUnits, const QString& text);

} // namespace VersionText
} // namespace XV

#endif // VERSIONTEXT_H
