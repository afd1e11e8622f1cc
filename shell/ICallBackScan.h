#ifndef ICALLBACKSCAN_H
#define ICALLBACKSCAN_H

#include <QtGlobal>

// One event per scanned category and the end of the scan. Called by the core from any thread.
class ICallBackScan
{
public:
    virtual void CallBackScan(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackScan() = default;
};

#endif // ICALLBACKSCAN_H
