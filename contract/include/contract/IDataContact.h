#ifndef IDATACONTACT_H
#define IDATACONTACT_H

#include "contract/IDataRecord.h"

// A contact. Its shown name is part 1 followed directly by part 2, or
// GetName when both are empty. The search texts are never shown.
class IDataContact : public IDataRecord
{
public:
    const QString& GetNamePart1() { return Field22(); }
    const QString& GetNamePart2() { return Field23(); }
    const QString& GetSearchText2() { return Field26(); }
    // Phone numbers, e-mail addresses and other entries, in the core's order.
    const std::vector<SContactEntry*>& GetEntries() { return Field27(); }
    const QString& GetSearchText1() { return Field34(); }
protected:
    ~IDataContact() = default;
};

#endif // IDATACONTACT_H
