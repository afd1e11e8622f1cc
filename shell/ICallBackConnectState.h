#ifndef ICALLBACKCONNECTSTATE_H
#define ICALLBACKCONNECTSTATE_H

#include <QtGlobal>

// Device information ready, connected and not-trusted states. Called by the core from any thread.
class ICallBackConnectState
{
public:
    virtual void CallBackConnectState(int eState) = 0;
protected:
    ~ICallBackConnectState() = default;
};

#endif // ICALLBACKCONNECTSTATE_H
