#ifndef ICALLBACKCONNECTICLOUD_H
#define ICALLBACKCONNECTICLOUD_H

#include <QtGlobal>

// The events of CallBackConnectICloud (eType): sign-in results and the
// account's backup list.
namespace ICloudEvent {
constexpr int WrongPassword = 5;
constexpr int TwoStepVerification = 7;
constexpr int NetworkError = 8;
constexpr int SignedIn = 20;
constexpr int ListMore = 21;
constexpr int ListComplete = 22;
constexpr int Refused = 23;
constexpr int Failed = 99999;
} // namespace ICloudEvent

// iCloud sign-in results and the account's backup list. Called by the core from any thread.
class ICallBackConnectICloud
{
public:
    virtual void CallBackConnectICloud(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackConnectICloud() = default;
};

#endif // ICALLBACKCONNECTICLOUD_H
