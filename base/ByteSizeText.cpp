#include "ByteSizeText.h"

#include <QCoreApplication>

namespace ByteSizeText {

int Reduce(double value, double base, double& reduced)
{
    int nCount = 0;
    while (value > 1024.0) {
        value /= base;
        ++nCount;
    }
    reduced = value;
    return nCount;
}

double Scale(double value, int& nUnit)
{
    while (value > 1024.0 && nUnit < UNIT_GB) {
        value /= 1024.0;
        ++nUnit;
    }
    return value;
}

QString UnitName(int nUnit, const char* trContext)
{
    const char* szName = "GB";
    switch (nUnit) {
    case UNIT_BYTE: szName = "Byte"; break;
    case UNIT_KB: szName = "KB"; break;
    case UNIT_MB: szName = "MB"; break;
    default: break;
    }
    return trContext ? QCoreApplication::translate(trContext, szName) : QString::fromLatin1(szName);
}

QString Text(quint64 nBytes, const char* trContext)
{
    int nUnit = UNIT_BYTE;
    const double value = Scale(static_cast<double>(nBytes), nUnit);
    return QString::number(value, 'f', 2) + UnitName(nUnit, trContext);
}

} // namespace ByteSizeText
