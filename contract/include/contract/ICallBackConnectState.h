#ifndef ICALLBACKCONNECTSTATE_H
#define ICALLBACKCONNECTSTATE_H

#include <QtGlobal>

// The states of CallBackConnectState (eState).
namespace DeviceStateEvent {
constexpr int InformationReady = 0;
constexpr int Connected = 1;
constexpr int NotTrusted = 3;
} // namespace DeviceStateEvent

// Device information ready, connected and not-trusted states. Called by the core from any thread.
class ICallBackConnectState
{
public:
    virtual void CallBackConnectState(int eState) = 0;
protected:
    ~ICallBackConnectState() = default;
};

#endif // ICALLBACKCONNECTSTATE_H
