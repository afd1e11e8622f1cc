/*
 * Queues restore source events to the window's CallBackGetRestoreBackup when the object was built
 * with the local backup kind, and drops them for other kinds. A null window also means a null
 * link, so it is checked before Post.
 */
#include "CCallBackGetRestoreBackup.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "SalvoMainWindow.h"

CCallBackGetRestoreBackup::CCallBackGetRestoreBackup(SalvoMainWindow* pMainWindow, int nKind)
    : m_pMainWindow(pMainWindow), m_nKind(nKind), m_pLink(pMainWindow ? pMainWindow->CallBackLink() : nullptr)
{
}

void CCallBackGetRestoreBackup::CallBackConnectITunes(int eType, quint64 nValue)
{
    if (m_pMainWindow == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nValue](SalvoMainWindow* window) { window->CallBackGetRestoreBackup(eType, nValue); });
        break;
    default:
        break;
    }
}
