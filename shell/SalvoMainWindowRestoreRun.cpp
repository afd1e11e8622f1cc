// The restore run: the progress, success and failure pages and the hand-over
// of the restore to the core.
#include "SalvoMainWindow.h"

#include "CCallBackRestoreBackup.h"
#include "ExportRestoreCommonView.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataRestorer.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"
#include "SalvoLogging.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"

// Takes a restore from the chosen backup to its closing page. slotRestoreProcessShow prepares the
// progress page and goes through slotCheckRestoreProcessType to StartRestore, which hands the
// backup and a callback to the device's restorer. Progress arrives as signalRestoreCallBack,
// passes the filter in ForwardRestoreEvent and reaches the progress page, whose own signals open
// the success or failure page. The steps share m_underWay.bRestoreRunning: StartRestore sets it
// and both closing pages clear it. The three pages are created on first use and then reused.
void SalvoMainWindow::CallBackRestoreIPhone(int eType, quint64 nProgress)
{
    qCDebug(lcSalvoShell) << "Device restore event" << eType << "progress" << nProgress;
}

void SalvoMainWindow::CallBackRestoreITunes(int eType, quint64 nProgress)
{
    // Once made, the failure page stays: only while it is shown are events dropped.
    if (IsShown(m_pRestoreFailedView))
        return;
    // Only the low 32 bits of the progress survive: 55 stays 55, while 4294967296 arrives as 0.
    emit signalRestoreCallBack(eType, static_cast<int>(static_cast<quint32>(nProgress)));
}

// Passes events on even while the failure page is shown; ForwardRestoreEvent drops them there,
// because that page cleared bRestoreRunning.
void SalvoMainWindow::CallBackRestoreICloud(int eType, quint64 nProgress)
{
    emit signalRestoreCallBack(eType, static_cast<int>(static_cast<quint32>(nProgress)));
}

void SalvoMainWindow::slotRestoreProcessShow(RestoreType eType)
{
    // A restore of chosen types that gives the restorer no type would put the
    // whole backup over the device.
    if (RestoreUnderWay::IsChosenTypesRestore(eType) && ScanPageRestoreTypes(eType == RESTORE_ICLOUD_DOWNLOAD ? m_underWay.pICloudBackup : m_underWay.pSelectedBackup).isEmpty()) {
        RunWindowBox(tr("None of the selected data can be restored to your device. Please select messages, "
                        "WhatsApp or WeChat data and try again."),
                     VLMessageBox::Button_Ok);
        // Leaves before any page is touched and before the host is told of a restore, so there is
        // nothing to undo.
        return;
    }

    // Connected only at creation, since a second connect would deliver each event twice. Core
    // events go through ForwardRestoreEvent, not straight to the page, so that late ones can be
    // filtered.
    if (m_pRestoreProcessView == nullptr) {
        m_pRestoreProcessView = new ExportRestoreCommonView(true, eType, this);
        PlacePage(m_pRestoreProcessView);
        connect(this, &SalvoMainWindow::signalRestoreCallBack, this, &SalvoMainWindow::ForwardRestoreEvent);
        connect(this, &SalvoMainWindow::signalBackupSize, m_pRestoreProcessView, &ExportRestoreCommonView::slotRestoreBackupSize);
        connect(m_pRestoreProcessView, &ExportRestoreCommonView::signalRestoreEnd, this, &SalvoMainWindow::slotRestoreSucceedShow);
        connect(m_pRestoreProcessView, &ExportRestoreCommonView::signalRestoreFailed, this, &SalvoMainWindow::slotRestoreFailedShow);
    }
    m_pRestoreProcessView->SetRestoreProgressPage(eType);
    // The start routines return nothing, so this flag carries the answer: cleared here, set by
    // StartRestore just before it calls the core, and read back right after the start.
    m_underWay.bRestoreRunning = false;
    slotCheckRestoreProcessType(eType);
    const bool started = m_underWay.bRestoreRunning;
    SetPageDeviceInformation(m_pRestoreProcessView, eType);
    ShowPage(m_pRestoreProcessView);
    // The host counts as busy until a closing page sends MSG_MODULE_IDLE. A start that failed gets
    // there too, through the slotRestoreFailedShow call at the end.
    emit signalMainWindow(MSG_MODULE_BUSY);
    // The copy phase is paced by the size of the backup being restored.
    const int64U size = eType == RESTORE_ICLOUD_DOWNLOAD
        ? (m_underWay.pICloudBackup != nullptr ? m_underWay.pICloudBackup->GetSize() : 0)
        : m_underWay.nBackupSize;
    // Has to follow the creation of the page, which receives the size through the connection made
    // there. A download without a backup entry sends 0.
    emit signalBackupSize(size);
    SendPreviewMessage(MSG_PREVIEW_END);
    // A restore the core could not take would leave the page waiting for
    // events that never come.
    if (!started)
        slotRestoreFailedShow(eType, RESTORE_ERROR_CONNECTION_LOST);
}

// A type outside this list starts nothing and leaves bRestoreRunning false, which
// slotRestoreProcessShow answers with the failure page.
void SalvoMainWindow::slotCheckRestoreProcessType(RestoreType eType)
{
    switch (eType) {
    case RESTORE_FULL_BACKUP:
        StartFullRestore();
        break;
    case RESTORE_PARTIAL_BACKUP:
        StartPartialRestore();
        break;
    case RESTORE_WECHAT:
        StartWeChatRestore();
        break;
    case RESTORE_WHATSAPP:
        StartWhatsAppRestore();
        break;
    case RESTORE_MESSAGES:
        StartMessagesRestore();
        break;
    case RESTORE_ICLOUD_LOCAL:
        StartICloudBackupRestore();
        break;
    case RESTORE_ICLOUD_DOWNLOAD:
        StartICloudDownloadRestore();
        break;
    default:
        break;
    }
}

void SalvoMainWindow::StartFullRestore()
{
    // The empty list means no SetType call, and that is what makes the core restore the whole
    // backup.
    StartRestore(m_underWay.pSelectedBackup, {}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartMessagesRestore()
{
    StartRestore(m_underWay.pSelectedBackup, {APP_TYPE_MESSAGE}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartWhatsAppRestore()
{
    StartRestore(m_underWay.pSelectedBackup, {APP_TYPE_WHATSAPP}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartWeChatRestore()
{
    StartRestore(m_underWay.pSelectedBackup, {APP_TYPE_WECHAT}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartPartialRestore()
{
    StartRestoreWithTypes(RESTORE_PARTIAL_BACKUP);
}

void SalvoMainWindow::StartICloudBackupRestore()
{
    StartRestoreWithTypes(RESTORE_ICLOUD_LOCAL);
}

void SalvoMainWindow::StartICloudDownloadRestore()
{
    StartRestoreWithTypes(RESTORE_ICLOUD_DOWNLOAD);
}

void SalvoMainWindow::StartRestoreWithTypes(RestoreType eType)
{
    // Backup and callback are chosen by the same test: a download pairs pICloudBackup with
    // m_pICloudRestoreCallBack, the other kinds pair pSelectedBackup with m_pRestoreCallBack.
    const bool downloaded = eType == RESTORE_ICLOUD_DOWNLOAD;
    ICoreDataEntry* backup = downloaded ? m_underWay.pICloudBackup : m_underWay.pSelectedBackup;
    const QVector<int> types = ScanPageRestoreTypes(backup);
    // No type would restore the whole backup.
    if (types.isEmpty())
        return;
    StartRestore(backup, types, downloaded ? m_pICloudRestoreCallBack : m_pRestoreCallBack);
}

// Reduces the ticked rows to the types the restorer is given. Ticks for messages and WhatsApp give
// both types, but WhatsApp alone if the backup's iOS is newer than the device's. An empty list,
// also returned when there is no scan page, must never reach StartRestore as a choice of types.
QVector<int> SalvoMainWindow::ScanPageRestoreTypes(ICoreDataEntry* pBackup)
{
    QVector<int> types;
    if (m_underWay.pScanResultView == nullptr)
        return types;
    // The user agreed to leave out the messages of a backup from a newer iOS.
    const bool newer = pBackup != nullptr && m_underWay.pCurrentDevice != nullptr
        && IsBackupNewerThanDevice(pBackup->GetVersion(), m_underWay.pCurrentDevice->GetVersion());
    for (int kind : m_underWay.pScanResultView->GetCheckedAppTypes()) {
        if (kind == APP_TYPE_WECHAT || kind == APP_TYPE_WHATSAPP || (kind == APP_TYPE_MESSAGE && !newer))
            types.append(kind);
    }
    return types;
}

void SalvoMainWindow::StartRestore(ICoreDataEntry* pBackup, const QVector<int>& types, ICallBackRestore* pCallBack)
{
    // These early returns are silent; the caller learns of them only because bRestoreRunning is
    // still false.
    if (m_underWay.pCurrentDevice == nullptr || pBackup == nullptr)
        return;
    ICoreDataRestorer* restorer = m_underWay.pCurrentDevice->GetRestorer();
    if (restorer == nullptr)
        return;
    for (int type : types)
        restorer->SetType(type);
    // Set first: a core may report at once.
    m_underWay.bRestoreRunning = true;
    restorer->Restore(pBackup, pCallBack);
}

// The flag is tested when an event arrives, not when it is emitted, so one sent during the restore
// but delivered after its end is dropped as well.
void SalvoMainWindow::ForwardRestoreEvent(int type, int nProgress)
{
    // Events of a restore that has ended (a stopped one's late events) must
    // not move the pages again.
    if (!m_underWay.bRestoreRunning || m_pRestoreProcessView == nullptr)
        return;
    m_pRestoreProcessView->slotRestoreCallBack(type, nProgress);
}

void SalvoMainWindow::slotRestoreSucceedShow(RestoreType eType)
{
    // Must be cleared before ReleaseUnusedScanResults below, which keeps every result while a
    // restore is marked as running.
    m_underWay.bRestoreRunning = false;
    if (m_pRestoreSucceedView == nullptr) {
        m_pRestoreSucceedView = new ExportRestoreCommonView(true, eType, this);
        PlacePage(m_pRestoreSucceedView);
        connect(m_pRestoreSucceedView, &ExportRestoreCommonView::signalRestoreModuleNext, this, &SalvoMainWindow::slotRestoreFinished);
        connect(m_pRestoreSucceedView, &ExportRestoreCommonView::signalRestoreSuccessContinuePreviewData, this,
                &SalvoMainWindow::slotContinuePreviewData);
    }
    // The page outlives a single restore, so its type is set on each run; the constructor saw only
    // the first one.
    m_pRestoreSucceedView->SetRestoreSuccessPage(eType);
    SetPageDeviceInformation(m_pRestoreSucceedView, eType);
    ShowPage(m_pRestoreSucceedView);
    emit signalMainWindow(MSG_MODULE_IDLE);
    ReleaseUnusedScanResults();
}

void SalvoMainWindow::slotRestoreFailedShow(RestoreType eType, int eErrorType)
{
    // Cleared before Stop() below, so that events the core sends while stopping no longer reach
    // the progress page.
    m_underWay.bRestoreRunning = false;
    if (m_pRestoreFailedView == nullptr) {
        m_pRestoreFailedView = new ExportRestoreCommonView(true, eType, this);
        PlacePage(m_pRestoreFailedView);
        connect(m_pRestoreFailedView, &ExportRestoreCommonView::signalRestoreModuleNext, this, &SalvoMainWindow::slotRestoreFailed);
    }
    // The progress page is kept for the next restore, so its timer has to be closed explicitly.
    // The page can be missing, hence the test.
    if (m_pRestoreProcessView != nullptr)
        m_pRestoreProcessView->slotCloseTimer();
    m_pRestoreFailedView->SetRestoreFailPage(eType, eErrorType);
    SetPageDeviceInformation(m_pRestoreFailedView, eType);
    ShowPage(m_pRestoreFailedView);
    if (m_underWay.pCurrentDevice != nullptr) {
        if (ICoreDataRestorer* restorer = m_underWay.pCurrentDevice->GetRestorer())
            restorer->Stop();
    }
    emit signalMainWindow(MSG_MODULE_IDLE);
    ReleaseUnusedScanResults();
}

void SalvoMainWindow::slotRestoreFinished(RestoreType eType)
{
    Q_UNUSED(eType);
    // The list is shown first, so another page is in place when the scan page goes. After a full
    // restore there may be no scan page, and closing it then does nothing.
    slotRestoreBackupListShow(true);
    CloseScanResultView();
}

void SalvoMainWindow::slotRestoreFailed(RestoreType eType)
{
    // "Try Again" leads where "Continue Previewing" does.
    slotContinuePreviewData(eType);
}

void SalvoMainWindow::slotContinuePreviewData(RestoreType eType)
{
    // Without a scan page (a full restore, or the host hid the module) there
    // is no preview to go back to.
    if (eType == RESTORE_FULL_BACKUP || m_underWay.pScanResultView == nullptr)
        slotRestoreBackupListShow(true);
    else
        slotScanResultShow(eType);
}

void SalvoMainWindow::slotJumpBackupDataModule(RestoreType eType)
{
    // Goes out for every type and before the second message. The partial and iCloud kinds have no
    // backup message of their own and send only this jump.
    emit signalMainWindow(MSG_JUMP_BACKUP_MODULE);
    switch (eType) {
    case RESTORE_FULL_BACKUP:
        emit signalBackupExportModule(MSG_BACKUP_FULL);
        break;
    case RESTORE_WECHAT:
        emit signalBackupExportModule(MSG_BACKUP_WECHAT);
        break;
    case RESTORE_WHATSAPP:
        emit signalBackupExportModule(MSG_BACKUP_WHATSAPP);
        break;
    case RESTORE_MESSAGES:
        emit signalBackupExportModule(MSG_BACKUP_MESSAGES);
        break;
    default:
        break;
    }
}
