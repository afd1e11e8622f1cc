#ifndef ICALLBACKRESTORE_H
#define ICALLBACKRESTORE_H

#include <QtGlobal>

// Restore progress, stages and result codes. Called by the core from any thread.
class ICallBackRestore
{
public:
    virtual void CallBackRestore(int eType, quint64 nProgress) = 0;
protected:
    ~ICallBackRestore() = default;
};

#endif // ICALLBACKRESTORE_H
