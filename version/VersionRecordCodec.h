#ifndef VERSIONRECORDCODEC_H
#define VERSIONRECORDCODEC_H

#include <QByteArray>

#include "SInstallFileTrailer.h"
#include "SMenuStateAndURL.h"

namespace XV {

// The stored bytes of the records: little-endian integers and UTF-16LE
// text, whatever the byte order of the machine.
namespace VersionRecordCodec {

QByteArray MenuLinkBytes(const SMenuStateAndURL& link);
SMenuStateAndURL ReadMenuLink(const char* data);            // 516 bytes

QByteArray MenuTableBytes(const SMenuStateAndURL* menu);     // MENU_LINK_COUNT links
void ReadMenuTable(const char* data, SMenuStateAndURL* menu); // MENU_TABLE_SIZE bytes

QByteArray TrailerBytes(const SInstallFileTrailer& trailer);
SInstallFileTrailer ReadTrailer(const char* data);          // 1540 bytes

// Whether 1540 bytes are a trailer: the magic, the tag and the GUID text.
bool IsTrailer(const char* data);

} // namespace VersionRecordCodec
} // namespace XV

#endif // VERSIONRECORDCODEC_H
