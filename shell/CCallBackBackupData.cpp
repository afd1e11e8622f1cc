/*
 * Passes backup events on to the main window. The kind fixed at construction selects the iTunes or
 * iCloud handler, and the call is posted through the window's link with its values copied.
 */
#include "CCallBackBackupData.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "SalvoMainWindow.h"

CCallBackBackupData::CCallBackBackupData(SalvoMainWindow* pMainWindow, int nKind)
    : m_pMainWindow(pMainWindow), m_nKind(nKind), m_pLink(pMainWindow ? pMainWindow->CallBackLink() : nullptr)
{
}

void CCallBackBackupData::CallBackBackup(int eType, quint64 nValue, quint64 nValue2)
{
    // Without a window the link is null too, so this guards the posts below.
    if (m_pMainWindow == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nValue, nValue2](SalvoMainWindow* window) { window->CallBackBackupITunes(eType, nValue, nValue2); });
        break;
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nValue, nValue2](SalvoMainWindow* window) { window->CallBackBackupICloud(eType, nValue, nValue2); });
        break;
    default:
        break;
    }
}
