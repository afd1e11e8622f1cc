#include "CCallBackRestoreBackup.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "FrameEvents.h"

CCallBackRestoreBackup::CCallBackRestoreBackup(CCallBackLink* pLink, int nKind)
    : m_nKind(nKind), m_pLink(pLink)
{
}

void CCallBackRestoreBackup::CallBackRestore(int eType, quint64 nProgress)
{
    if (m_pLink == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::Device:
        m_pLink->Post([eType, nProgress](FrameEvents& events) { emit events.deviceRestoreEvent(eType, nProgress); });
        break;
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nProgress](FrameEvents& events) { emit events.restoreEvent(eType, nProgress); });
        break;
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nProgress](FrameEvents& events) { emit events.iCloudRestoreEvent(eType, nProgress); });
        break;
    default:
        break;
    }
}
