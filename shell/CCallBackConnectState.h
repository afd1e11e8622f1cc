#ifndef CCALLBACKCONNECTSTATE_H
#define CCALLBACKCONNECTSTATE_H

#include "contract/ICallBackConnectState.h"

class CCallBackLink;
class SalvoMainWindow;

// Device state events.
// Called by the core from any thread; hands the event to the window's
// handler on the window's thread, and drops it once the window is gone.
class CCallBackConnectState : public ICallBackConnectState
{
public:
    explicit CCallBackConnectState(SalvoMainWindow* pMainWindow);
    void CallBackConnectState(int eState) override;
    virtual ~CCallBackConnectState() = default;

    CCallBackConnectState(const CCallBackConnectState&) = delete;
    CCallBackConnectState& operator=(const CCallBackConnectState&) = delete;

private:
    SalvoMainWindow* const m_pMainWindow;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKCONNECTSTATE_H
