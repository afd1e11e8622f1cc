/*
 * Moves text between fixed char16_t buffers and QString. Length stops at a limit, and the bounded
 * ToString and Equals build on it, so a buffer without a NUL is not read past its end.
 */
#include "VersionText.h"

#include <algorithm>

namespace XV {
namespace VersionText {

int Length(const char16_t* text, int maxUnits)
{
    if (!text)
        return 0;
    int n = 0;
    while (n < maxUnits && text[n] != u'\0')
        ++n;
    return n;
}

QString ToString(const char16_t* text, int maxUnits)
{
    return QString(reinterpret_cast<const QChar*>(text), Length(text, maxUnits));
}

QString ToString(const char16_t* text)
{
    if (!text)
        return QString();
    return QString::fromUtf16(text);
}

void Store(char16_t* buffer, int capacity, const QString& text)
{
    if (!buffer || capacity <= 0)
        return;
    int n = std::min(int(text.size()), capacity - 1);
    // With capacity 3, "a" plus a surrogate pair gives n = 2, which ends on the high half; n drops
    // to 1.
    if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, buffer);
    std::fill(buffer + n, buffer + capacity, u'\0');
}

bool Equals(const char16_t* buffer, int maxUnits, const QString& text)
{
    const int n = Length(buffer, maxUnits);
    // n == maxUnits means no NUL was found, which is a mismatch.
    return n < maxUnits && n == text.size()
        && std::equal(buffer, buffer + n, reinterpret_cast<const char16_t*>(text.utf16()));
}

} // namespace VersionText
} // namespace XV
