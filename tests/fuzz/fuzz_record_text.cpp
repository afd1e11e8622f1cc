#include "FuzzReaders.h"
#include "FuzzRecordText.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

// Measuring text needs fonts, so a GUI application on the offscreen
// platform lives for the whole run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReaders::AbortOnFault(FuzzRecordText::Check(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size))));
    return 0;
}
