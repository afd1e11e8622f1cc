#ifndef ICALLBACKCONNECTITUNES_H
#define ICALLBACKCONNECTITUNES_H

#include <QtGlobal>

// The events of CallBackConnectITunes (eType). Any code besides Restarted
// and Complete means that more entries may be there; the core sends More.
namespace BackupListEvent {
constexpr int Restarted = 20;
constexpr int More = 21;
constexpr int Complete = 22;
} // namespace BackupListEvent

// Progress and completion of the enumeration of restore sources. Called by the core from any thread.
class ICallBackConnectITunes
{
public:
    virtual void CallBackConnectITunes(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackConnectITunes() = default;
};

#endif // ICALLBACKCONNECTITUNES_H
