/*
 * Routes one restore callback to one of three window handlers, chosen by the kind fixed at
 * construction, so the core's event itself need not say what is being restored. Values are
 * captured by copy because the handler runs after this call returns. An unlisted kind drops the
 * event.
 */
#include "CCallBackRestoreBackup.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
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
    case EntryKind::Device:
        m_pLink->Post([eType, nProgress](SalvoMainWindow* window) { window->CallBackRestoreIPhone(eType, nProgress); });
        break;
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nProgress](SalvoMainWindow* window) { window->CallBackRestoreITunes(eType, nProgress); });
        break;
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nProgress](SalvoMainWindow* window) { window->CallBackRestoreICloud(eType, nProgress); });
        break;
    default:
        break;
    }
}
