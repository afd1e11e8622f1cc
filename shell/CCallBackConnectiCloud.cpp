/*
 * Queues sign-in events to the window's CallBackLoginICloud when the object was built with the
 * iCloud backup kind, and drops them for other kinds. A null window also means a null link, so it
 * is checked before Post.
 */
#include "CCallBackConnectiCloud.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "SalvoMainWindow.h"

CCallBackConnectiCloud::CCallBackConnectiCloud(SalvoMainWindow* pMainWindow, int nKind)
    : m_pMainWindow(pMainWindow), m_nKind(nKind), m_pLink(pMainWindow ? pMainWindow->CallBackLink() : nullptr)
{
}

void CCallBackConnectiCloud::CallBackConnectICloud(int eType, quint64 nValue)
{
    if (m_pMainWindow == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nValue](SalvoMainWindow* window) { window->CallBackLoginICloud(eType, nValue); });
        break;
    default:
        break;
    }
}
