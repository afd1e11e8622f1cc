#ifndef SINSTALLFILETRAILER_H
#define SINSTALLFILETRAILER_H

#include <cstddef>

#include <QtGlobal>

namespace XV {

// The block after the menu table at the very end of an installer. Texts are
// 256 UTF-16 code units each (char16_t, see SMenuStateAndURL), integers
// little-endian.
struct SInstallFileTrailer
{
    qint32 nMagic;
    char16_t szGuid[256];
    char16_t szTag[256];
    char16_t szCurrProductName[256];
};

static_assert(sizeof(SInstallFileTrailer) == 1540, "the installer trailer is 1540 bytes");
static_assert(offsetof(SInstallFileTrailer, szGuid) == 4, "trailer layout");
static_assert(offsetof(SInstallFileTrailer, szTag) == 516, "trailer layout");
static_assert(offsetof(SInstallFileTrailer, szCurrProductName) == 1028, "trailer layout");

constexpr qint32 INSTALL_TRAILER_MAGIC = 0x4096;
constexpr char16_t INSTALL_TRAILER_GUID[] = u"E15436C9-F797-4CBD-B3AA-9E27D649D47E";
constexpr char16_t INSTALL_TRAILER_TAG[] = u"Version";

} // namespace XV

#endif // SINSTALLFILETRAILER_H
