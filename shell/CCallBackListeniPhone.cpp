/*
 * Queues device plug and trust events to the window's CallBackListenIPhone through the link. A
 * null window leaves the link null too, hence the check before Post.
 */
#include "CCallBackListeniPhone.h"

#include "CCallBackLink.h"
#include "SalvoMainWindow.h"

CCallBackListeniPhone::CCallBackListeniPhone(SalvoMainWindow* pMainWindow)
    : m_pMainWindow(pMainWindow), m_pLink(pMainWindow ? pMainWindow->CallBackLink() : nullptr)
{
}

void CCallBackListeniPhone::CallBackConnectIPhone(int eType, quint64 nValue)
{
    if (m_pMainWindow == nullptr)
        return;
    m_pLink->Post([eType, nValue](SalvoMainWindow* window) { window->CallBackListenIPhone(eType, nValue); });
}
