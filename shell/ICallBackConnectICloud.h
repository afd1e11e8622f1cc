#ifndef ICALLBACKCONNECTICLOUD_H
#define ICALLBACKCONNECTICLOUD_H

#include <QtGlobal>

// iCloud sign-in results and the account's backup list. Called by the core from any thread.
class ICallBackConnectICloud
{
public:
    virtual void CallBackConnectICloud(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackConnectICloud() = default;
};

#endif // ICALLBACKCONNECTICLOUD_H
