#ifndef ICALLBACKCONNECTIPHONE_H
#define ICALLBACKCONNECTIPHONE_H

#include <QtGlobal>

// The events of CallBackConnectIPhone (eType).
namespace DeviceEvent {
constexpr int Connected = 10;
constexpr int Disconnected = 11;
constexpr int ConnectBegin = 20;
constexpr int NotTrusted = 95;   // the device does not trust the computer
} // namespace DeviceEvent

// Device plug, unplug, connection start and not-trusted events. Called by the core from any thread.
class ICallBackConnectIPhone
{
public:
    virtual void CallBackConnectIPhone(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackConnectIPhone() = default;
};

#endif // ICALLBACKCONNECTIPHONE_H
