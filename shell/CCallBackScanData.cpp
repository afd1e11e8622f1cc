/*
 * Routes scan events to the window's local backup or iCloud handler by the kind fixed at
 * construction; other kinds are dropped. The values are captured by copy, since the queued handler
 * runs after the core's call has returned.
 */
#include "CCallBackScanData.h"

#include "CCallBackLink.h"
#include "contract/ICoreDataEntry.h"
#include "SalvoMainWindow.h"

CCallBackScanData::CCallBackScanData(SalvoMainWindow* pMainWindow, int nKind)
    : m_pMainWindow(pMainWindow), m_nKind(nKind), m_pLink(pMainWindow ? pMainWindow->CallBackLink() : nullptr)
{
}

void CCallBackScanData::CallBackScan(int eType, quint64 nValue)
{
    if (m_pMainWindow == nullptr)
        return;
    switch (m_nKind) {
    case EntryKind::LocalBackup:
        m_pLink->Post([eType, nValue](SalvoMainWindow* window) { window->CallBackScanITunes(eType, nValue); });
        break;
    case EntryKind::ICloudBackup:
        m_pLink->Post([eType, nValue](SalvoMainWindow* window) { window->CallBackScanICloud(eType, nValue); });
        break;
    default:
        break;
    }
}
