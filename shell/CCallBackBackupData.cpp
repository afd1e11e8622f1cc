#include "CCallBackBackupData.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "FrameEvents.h"

CCallBackBackupData::CCallBackBackupData(CCallBackLink* pLink, int nKind)
    : m_nKind(nKind), m_pLink(pLink)
{
}

void CCallBackBackupData::CallBackBackup(int eType, quint64 nValue, quint64 nValue2)
{
    if (m_pLink == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nValue, nValue2](FrameEvents& events) { emit events.extractionEvent(eType, nValue, nValue2); });
        break;
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nValue, nValue2](FrameEvents& events) { emit events.downloadEvent(eType, nValue, nValue2); });
        break;
    default:
        break;
    }
}
