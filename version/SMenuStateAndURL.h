#ifndef SMENUSTATEANDURL_H
#define SMENUSTATEANDURL_H

#include <cstddef>

#include <QtGlobal>

namespace XV {

// One menu link, laid out as the version files and installers store it:
// a little-endian 32-bit state, then 256 UTF-16 code units ended by a NUL.
// The text is char16_t rather than wchar_t so the record keeps its 516
// bytes where wchar_t is 32-bit.
struct SMenuStateAndURL
{
    qint32 nState;       // 1 when the link is in use
    char16_t szURL[256];
};

static_assert(sizeof(SMenuStateAndURL) == 516, "a menu link is 516 bytes");
static_assert(offsetof(SMenuStateAndURL, szURL) == 4, "the URL follows the state");

// The menu table: positions 0 to 18, stored one after the other.
constexpr int MENU_LINK_COUNT = 19;
constexpr int MENU_TABLE_SIZE = MENU_LINK_COUNT * int(sizeof(SMenuStateAndURL));
static_assert(MENU_TABLE_SIZE == 9804, "the menu table is 9804 bytes");

} // namespace XV

#endif // SMENUSTATEANDURL_H
