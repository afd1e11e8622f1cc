#include "CCallBackConnectState.h"

#include "CCallBackLink.h"
#include "FrameEvents.h"

CCallBackConnectState::CCallBackConnectState(CCallBackLink* pLink)
    : m_pLink(pLink)
{
}

void CCallBackConnectState::CallBackConnectState(int eState)
{
    if (m_pLink == nullptr)
        return;
    m_pLink->Post([eState](FrameEvents& events) { emit events.deviceStateEvent(eState); });
}
