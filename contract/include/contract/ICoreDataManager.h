#ifndef ICOREDATAMANAGER_H
#define ICOREDATAMANAGER_H

#include <QString>
#include <QtGlobal>

class ICallBackConnectIPhone;
class ICallBackConnectITunes;
class ICallBackConnectICloud;
class ICoreDataEntry;

// The core's device and backup manager, handed over in the module record.
class ICoreDataManager
{
public:
    virtual void RegisterDeviceListener(ICallBackConnectIPhone* pCallBack) = 0;
    virtual void EnumRestoreBackups(ICallBackConnectITunes* pCallBack) = 0;
    virtual void LoginICloud(ICallBackConnectICloud* pCallBack, QString strAppleId, QString strPassword) = 0;
    virtual quint64 GetEntryCount() = 0;
    // May be null; entries are appended during an enumeration.
    virtual ICoreDataEntry* GetEntry(quint64 nIndex) = 0;
protected:
    ~ICoreDataManager() = default;
};

#endif // ICOREDATAMANAGER_H
