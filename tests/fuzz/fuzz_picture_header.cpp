/*
 * Copies each input into a QByteArray, checks it with PictureHeader and passes the result to
 * AbortOnFault.
 */
#include "FuzzReaders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReaders::AbortOnFault(FuzzReaders::PictureHeader(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size))));
    return 0;
}
