#include "CCallBackConnectiCloud.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "FrameEvents.h"

CCallBackConnectiCloud::CCallBackConnectiCloud(CCallBackLink* pLink, int nKind)
    : m_nKind(nKind), m_pLink(pLink)
{
}

void CCallBackConnectiCloud::CallBackConnectICloud(int eType, quint64 nValue)
{
    if (m_pLink == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nValue](FrameEvents& events) { emit events.iCloudEvent(eType, nValue); });
        break;
    default:
        break;
    }
}
