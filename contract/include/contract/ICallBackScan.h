#ifndef ICALLBACKSCAN_H
#define ICALLBACKSCAN_H

#include <QtGlobal>

// The events of CallBackScan (eType).
namespace ScanEvent {
constexpr int CategoryScanned = 41;   // nValue: the SE_ApplicationType scanned
constexpr int Finished = 42;
} // namespace ScanEvent

// One event per scanned category and the end of the scan. Called by the core from any thread.
class ICallBackScan
{
public:
    virtual void CallBackScan(int eType, quint64 nValue) = 0;
protected:
    ~ICallBackScan() = default;
};

#endif // ICALLBACKSCAN_H
