#ifndef IDATACALLRECORD_H
#define IDATACALLRECORD_H

#include "contract/IDataRecord.h"

// A row of the table viewer: a call, a bookmark, a Safari-history entry or
// a reminder. Each answers every getter here, empty where it has no such
// field: a call has name, number, date, type and time; a bookmark or
// history entry page title, address and date; a reminder title, start
// (GetDate), end, location and note (GetPageTitle).
class IDataCallRecord : public IDataRecord
{
public:
    const QString& GetPhoneNumber() { return Field15(); }
    const QString& GetDate() { return Field16(); }
    const QString& GetCallType() { return Field17(); }
    const QString& GetTime() { return Field18(); }
    const QString& GetEndTime() { return Field28(); }
    const QString& GetTitle() { return Field30(); }
    const QString& GetLocation() { return Field31(); }
    const QString& GetPageTitle() { return Field32(); }
    const QString& GetUrl() { return Field33(); }
protected:
    ~IDataCallRecord() = default;
};

#endif // IDATACALLRECORD_H
