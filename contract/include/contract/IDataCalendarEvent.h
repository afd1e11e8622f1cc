/*
 * Gives calendar names to the string positions of IDataRecord. The getters are plain inline
 * forwards, so the class adds nothing to the position-bound table.
 */
#ifndef IDATACALENDAREVENT_H
#define IDATACALENDAREVENT_H

#include "contract/IDataRecord.h"

// A calendar event.
class IDataCalendarEvent : public IDataRecord
{
public:
    const QString& GetStartTime() { return Field16(); }
    const QString& GetEndTime() { return Field28(); }
    const QString& GetTitle() { return Field30(); }
    const QString& GetLocation() { return Field31(); }
    const QString& GetNote() { return Field32(); }
protected:
    ~IDataCalendarEvent() = default;
};

#endif // IDATACALENDAREVENT_H
