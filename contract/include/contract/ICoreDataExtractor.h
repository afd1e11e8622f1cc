#ifndef ICOREDATAEXTRACTOR_H
#define ICOREDATAEXTRACTOR_H

#include <QString>

class ICallBackBackup;

// Extractor of a local backup, or downloader of an iCloud backup.
class ICoreDataExtractor
{
public:
    virtual void AddAppType(int eAppType) = 0;
    virtual void Start(ICallBackBackup* pCallBack, QString strReserved) = 0;
    virtual void Stop() = 0;
protected:
    ~ICoreDataExtractor() = default;
};

#endif // ICOREDATAEXTRACTOR_H
