#ifndef ICALLBACKCONNECTIPHONE_H
#define ICALLBACKCONNECTIPHONE_H

#include <QtGlobal>

// Device plug, unplug, connection start and not-trusted events. Called by the core from any thread.
class ICallBackConnectIPhone
{
public:
    virtual void CallBackConnectIPhone(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackConnectIPhone() = default;
};

#endif // ICALLBACKCONNECTIPHONE_H
