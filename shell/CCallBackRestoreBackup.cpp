#include "CCallBackRestoreBackup.h"

#include "CCallBackLink.h"
#include "SalvoMainWindow.h"

CCallBackRestoreBackup::CCallBackRestoreBackup(SalvoMainWindow* pMainWindow, int nKind)
    : m_pMainWindow(pMainWindow), m_nKind(nKind), m_pLink(pMainWindow ? pMainWindow->CallBackLink() : nullptr)
{
}

void CCallBackRestoreBackup::CallBackRestore(int eType, quint64 nProgress)
{
    if (m_pMainWindow == nullptr)
        return;
    switch (m_nKind) {
    case 1:
        m_pLink->Post([eType, nProgress](SalvoMainWindow* window) { window->CallBackRestoreIPhone(eType, nProgress); });
        break;
    case 2:
        m_pLink->Post([eType, nProgress](SalvoMainWindow* window) { window->CallBackRestoreITunes(eType, nProgress); });
        break;
    case 4:
        m_pLink->Post([eType, nProgress](SalvoMainWindow* window) { window->CallBackRestoreICloud(eType, nProgress); });
        break;
    default:
        break;
    }
}
