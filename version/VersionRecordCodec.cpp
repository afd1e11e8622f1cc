/*
 * Turns the menu link and trailer records into their stored bytes and back, field by field at the
 * offsets of the structs. The table functions repeat the single-link ones, and IsTrailer reads a
 * whole trailer once its magic fits. The readers take a bare pointer and check no length, so the
 * caller must have the full record behind it.
 */
#include "VersionRecordCodec.h"

#include <QtEndian>

#include "VersionText.h"

namespace XV {
namespace VersionRecordCodec {

namespace {

// Must equal the array length in both record structs: 4 + 2 * 256 gives 516, where the trailer's
// second text begins.
constexpr int TEXT_UNITS = 256;

void PutText(char* out, const char16_t* text)
{
    for (int i = 0; i < TEXT_UNITS; ++i)
        qToLittleEndian<quint16>(text[i], out + 2 * i);
}

// Copies all the units whether or not a NUL is among them, so the result may be unended and needs
// a length limit when it is read.
void GetText(const char* in, char16_t* text)
{
    for (int i = 0; i < TEXT_UNITS; ++i)
        text[i] = char16_t(qFromLittleEndian<quint16>(in + 2 * i));
}

} // namespace

QByteArray MenuLinkBytes(const SMenuStateAndURL& link)
{
    QByteArray bytes(int(sizeof(SMenuStateAndURL)), '\0');
    qToLittleEndian<qint32>(link.nState, bytes.data());
    PutText(bytes.data() + offsetof(SMenuStateAndURL, szURL), link.szURL);
    return bytes;
}

SMenuStateAndURL ReadMenuLink(const char* data)
{
    SMenuStateAndURL link;
    link.nState = qFromLittleEndian<qint32>(data);
    GetText(data + offsetof(SMenuStateAndURL, szURL), link.szURL);
    return link;
}

QByteArray MenuTableBytes(const SMenuStateAndURL* menu)
{
    QByteArray bytes;
    bytes.reserve(MENU_TABLE_SIZE);
    for (int i = 0; i < MENU_LINK_COUNT; ++i)
        bytes += MenuLinkBytes(menu[i]);
    return bytes;
}

void ReadMenuTable(const char* data, SMenuStateAndURL* menu)
{
    // Link i starts at i * 516; the last, 18, covers bytes 9288 to 9803.
    for (int i = 0; i < MENU_LINK_COUNT; ++i)
        menu[i] = ReadMenuLink(data + i * int(sizeof(SMenuStateAndURL)));
}

QByteArray TrailerBytes(const SInstallFileTrailer& trailer)
{
    QByteArray bytes(int(sizeof(SInstallFileTrailer)), '\0');
    qToLittleEndian<qint32>(trailer.nMagic, bytes.data());
    PutText(bytes.data() + offsetof(SInstallFileTrailer, szGuid), trailer.szGuid);
    PutText(bytes.data() + offsetof(SInstallFileTrailer, szTag), trailer.szTag);
    PutText(bytes.data() + offsetof(SInstallFileTrailer, szCurrProductName), trailer.szCurrProductName);
    return bytes;
}

SInstallFileTrailer ReadTrailer(const char* data)
{
    SInstallFileTrailer trailer;
    trailer.nMagic = qFromLittleEndian<qint32>(data);
    GetText(data + offsetof(SInstallFileTrailer, szGuid), trailer.szGuid);
    GetText(data + offsetof(SInstallFileTrailer, szTag), trailer.szTag);
    GetText(data + offsetof(SInstallFileTrailer, szCurrProductName), trailer.szCurrProductName);
    return trailer;
}

// The data may start at any address, as qFromLittleEndian does not need alignment.
bool IsTrailer(const char* data)
{
    // The magic first: this runs at every byte of the search window.
    if (qFromLittleEndian<qint32>(data) != INSTALL_TRAILER_MAGIC)
        return false;
    const SInstallFileTrailer trailer = ReadTrailer(data);
    // The product name is not compared, as it differs between installers.
    return VersionText::Equals(trailer.szTag, TEXT_UNITS, QString::fromUtf16(INSTALL_TRAILER_TAG))
        && VersionText::Equals(trailer.szGuid, TEXT_UNITS, QString::fromUtf16(INSTALL_TRAILER_GUID));
}

} // namespace VersionRecordCodec
} // namespace XV
