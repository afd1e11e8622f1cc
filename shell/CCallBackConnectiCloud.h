#ifndef CCALLBACKCONNECTICLOUD_H
#define CCALLBACKCONNECTICLOUD_H

#include "contract/ICallBackConnectICloud.h"

class CCallBackLink;
class SalvoMainWindow;

// iCloud sign-in and account backup list events (kind 4).
// Called by the core from any thread; hands the event to the window's
// handler on the window's thread, and drops it once the window is gone.
class CCallBackConnectiCloud : public ICallBackConnectICloud
{
public:
    CCallBackConnectiCloud(SalvoMainWindow* pMainWindow, int nKind);
    void CallBackConnectICloud(int eType, quint64 nValue) override;
    virtual ~CCallBackConnectiCloud() = default;

    CCallBackConnectiCloud(const CCallBackConnectiCloud&) = delete;
    CCallBackConnectiCloud& operator=(const CCallBackConnectiCloud&) = delete;

private:
    SalvoMainWindow* const m_pMainWindow;
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKCONNECTICLOUD_H
