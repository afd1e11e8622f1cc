#ifndef CCALLBACKSCANDATA_H
#define CCALLBACKSCANDATA_H

#include "contract/ICallBackScan.h"

class CCallBackLink;
class SalvoMainWindow;

// Scan events of a local backup (kind 2) or a downloaded iCloud backup (4).
// Called by the core from any thread; hands the event to the window's
// handler on the window's thread, and drops it once the window is gone.
class CCallBackScanData : public ICallBackScan
{
public:
    CCallBackScanData(SalvoMainWindow* pMainWindow, int nKind);
    void CallBackScan(int eType, quint64 nValue) override;
    virtual ~CCallBackScanData() = default;

    CCallBackScanData(const CCallBackScanData&) = delete;
    CCallBackScanData& operator=(const CCallBackScanData&) = delete;

private:
    SalvoMainWindow* const m_pMainWindow;
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKSCANDATA_H
