#ifndef ICOREDATARESTORER_H
#define ICOREDATARESTORER_H

class ICoreDataEntry;
class ICallBackRestore;

// Restores a backup onto the device that hands it out.
class ICoreDataRestorer
{
public:
    virtual void SetType(int eAppType) = 0;
    virtual void Restore(ICoreDataEntry* pBackup, ICallBackRestore* pCallBack) = 0;
    virtual void Stop() = 0;
protected:
    ~ICoreDataRestorer() = default;
};

#endif // ICOREDATARESTORER_H
