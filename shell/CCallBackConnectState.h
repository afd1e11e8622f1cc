#ifndef CCALLBACKCONNECTSTATE_H
#define CCALLBACKCONNECTSTATE_H

#include "contract/ICallBackConnectState.h"

class CCallBackLink;

// Device state events.
// Called by the core from any thread; posts the event through the link to
// the frame's events on the frame's thread; the link drops it once closed.
class CCallBackConnectState : public ICallBackConnectState
{
public:
    explicit CCallBackConnectState(CCallBackLink* pLink);
    void CallBackConnectState(int eState) override;
    virtual ~CCallBackConnectState() = default;

    CCallBackConnectState(const CCallBackConnectState&) = delete;
    CCallBackConnectState& operator=(const CCallBackConnectState&) = delete;

private:
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKCONNECTSTATE_H
