#ifndef IDATASCANRESULT_H
#define IDATASCANRESULT_H

#include <QtGlobal>

class IDataApplication;
class IDataMedia;

// What one scan found. It fills while the scan runs.
class IDataScanResult
{
public:
    virtual quint64 GetApplicationCount() = 0;
    virtual IDataApplication* GetApplication(quint64 nIndex) = 0;
    virtual quint64 GetMediaCount() = 0;
    virtual IDataMedia* GetMedia(quint64 nIndex) = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    // Discards the scanned data; nothing of it is used afterwards.
    virtual void Clear() = 0;
protected:
    ~IDataScanResult() = default;
};

#endif // IDATASCANRESULT_H
