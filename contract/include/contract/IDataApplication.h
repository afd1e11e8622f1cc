#ifndef IDATAAPPLICATION_H
#define IDATAAPPLICATION_H

#include <QtGlobal>
#include <vector>

class IDataRecord;
struct SViberCallRecord;

// The records of one data category of a scan result.
class IDataApplication
{
public:
    virtual quint64 GetRecordCount() = 0;
    virtual IDataRecord* GetRecord(qint64 nIndex) = 0;
    // SE_ApplicationType, 1 to 14.
    virtual int GetType() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    // Only on Viber entries; the vector belongs to the core.
    virtual std::vector<SViberCallRecord>* GetViberCalls() = 0;
protected:
    ~IDataApplication() = default;
};

#endif // IDATAAPPLICATION_H
