#ifndef CCALLBACKCONNECTICLOUD_H
#define CCALLBACKCONNECTICLOUD_H

#include "contract/ICallBackConnectICloud.h"

class CCallBackLink;

// iCloud sign-in and account backup list events (kind 4).
// Called by the core from any thread; posts the event through the link to
// the frame's events on the frame's thread; the link drops it once closed.
class CCallBackConnectiCloud : public ICallBackConnectICloud
{
public:
    CCallBackConnectiCloud(CCallBackLink* pLink, int nKind);
    void CallBackConnectICloud(int eType, quint64 nValue) override;
    virtual ~CCallBackConnectiCloud() = default;

    CCallBackConnectiCloud(const CCallBackConnectiCloud&) = delete;
    CCallBackConnectiCloud& operator=(const CCallBackConnectiCloud&) = delete;

private:
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKCONNECTICLOUD_H
