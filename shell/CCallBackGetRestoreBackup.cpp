#include "CCallBackGetRestoreBackup.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "FrameEvents.h"

CCallBackGetRestoreBackup::CCallBackGetRestoreBackup(CCallBackLink* pLink, int nKind)
    : m_nKind(nKind), m_pLink(pLink)
{
}

void CCallBackGetRestoreBackup::CallBackConnectITunes(int eType, quint64 nValue)
{
    if (m_pLink == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nValue](FrameEvents& events) { emit events.restoreSourceEvent(eType, nValue); });
        break;
    default:
        break;
    }
}
