#ifndef CCALLBACKSCANDATA_H
#define CCALLBACKSCANDATA_H

#include "contract/ICallBackScan.h"

class CCallBackLink;

// Scan events of a local backup (kind 2) or a downloaded iCloud backup (4).
// Called by the core from any thread; posts the event through the link to
// the frame's events on the frame's thread; the link drops it once closed.
class CCallBackScanData : public ICallBackScan
{
public:
    CCallBackScanData(CCallBackLink* pLink, int nKind);
    void CallBackScan(int eType, quint64 nValue) override;
    virtual ~CCallBackScanData() = default;

    CCallBackScanData(const CCallBackScanData&) = delete;
    CCallBackScanData& operator=(const CCallBackScanData&) = delete;

private:
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKSCANDATA_H
