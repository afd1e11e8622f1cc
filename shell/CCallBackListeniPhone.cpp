#include "CCallBackListeniPhone.h"

#include "CCallBackLink.h"
#include "FrameEvents.h"

CCallBackListeniPhone::CCallBackListeniPhone(CCallBackLink* pLink)
    : m_pLink(pLink)
{
}

void CCallBackListeniPhone::CallBackConnectIPhone(int eType, quint64 nValue)
{
    if (m_pLink == nullptr)
        return;
    m_pLink->Post([eType, nValue](FrameEvents& events) { emit events.deviceEvent(eType, nValue); });
}
