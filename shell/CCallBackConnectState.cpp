/*
 * Queues each device state code to the window's CallBackDeviceState through the link. A null
 * window leaves the link null too, hence the check before Post.
 */
#include "CCallBackConnectState.h"

#include "CCallBackLink.h"
#include "SalvoMainWindow.h"

CCallBackConnectState::CCallBackConnectState(SalvoMainWindow* pMainWindow)
    : m_pMainWindow(pMainWindow), m_pLink(pMainWindow ? pMainWindow->CallBackLink() : nullptr)
{
}

void CCallBackConnectState::CallBackConnectState(int eState)
{
    if (m_pMainWindow == nullptr)
        return;
    m_pLink->Post([eState](SalvoMainWindow* window) { window->CallBackDeviceState(eState); });
}
