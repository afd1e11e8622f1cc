#ifndef BYTESIZETEXT_H
#define BYTESIZETEXT_H

#include <QString>

// A byte count as the module writes it: two decimals right before the unit,
// "0.00Byte", "1.00KB", "3.25GB". GB is the largest unit.
namespace ByteSizeText {

enum Unit
{
    UNIT_BYTE = 0,
    UNIT_KB = 1,
    UNIT_MB = 2,
    UNIT_GB = 3
};

// Divides value by base for as long as it stays strictly above 1024 (the
// bound is 1024 whatever the base) and returns how often; the rest goes to
// reduced. Not capped at GB.
int Reduce(double value, double base, double& reduced);

// Divides value by 1024 while it stays strictly above 1024 and the unit,
// counted up from nUnit, is below GB.
double Scale(double value, int& nUnit);

// "Byte", "KB", "MB"; "GB" for every other unit, negative ones too. With a
// context the name is translated in it, as that class's tr() does; without
// one it stays as it is.
QString UnitName(int nUnit, const char* trContext = nullptr);

// The text of a byte count, its unit named as UnitName does.
QString Text(quint64 nBytes, const char* trContext = nullptr);

} // namespace ByteSizeText

#endif // BYTESIZETEXT_H
