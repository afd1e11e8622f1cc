#ifndef ICALLBACKRESTORE_H
#define ICALLBACKRESTORE_H

#include <QtGlobal>

// The events of CallBackRestore (eType); any other code is a failure code
// (RestoreErrorType).
namespace RestoreEvent {
constexpr int Note = 70;        // passed over
constexpr int Progress = 71;    // nProgress: per cent of the stage
constexpr int Succeeded = 72;
constexpr int Failed = 73;      // nProgress: the failure code
constexpr int CopyPhase = 74;   // nProgress 0 begins it, 100 ends it
} // namespace RestoreEvent

// Restore progress, stages and result codes. Called by the core from any thread.
class ICallBackRestore
{
public:
    virtual void CallBackRestore(int eType, quint64 nProgress) = 0;
protected:
    ~ICallBackRestore() = default;
};

#endif // ICALLBACKRESTORE_H
