#ifndef ICALLBACKCONNECTITUNES_H
#define ICALLBACKCONNECTITUNES_H

#include <QtGlobal>

// Progress and completion of the enumeration of restore sources. Called by the core from any thread.
class ICallBackConnectITunes
{
public:
    virtual void CallBackConnectITunes(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackConnectITunes() = default;
};

#endif // ICALLBACKCONNECTITUNES_H
