#include "CCallBackScanData.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "FrameEvents.h"

CCallBackScanData::CCallBackScanData(CCallBackLink* pLink, int nKind)
    : m_nKind(nKind), m_pLink(pLink)
{
}

void CCallBackScanData::CallBackScan(int eType, quint64 nValue)
{
    if (m_pLink == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nValue](FrameEvents& events) { emit events.scanEvent(eType, nValue); });
        break;
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nValue](FrameEvents& events) { emit events.iCloudScanEvent(eType, nValue); });
        break;
    default:
        break;
    }
}
