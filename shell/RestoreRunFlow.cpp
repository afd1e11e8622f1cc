// The restore run: the progress, success and failure pages and the hand-over
// of the restore to the core.
#include "RestoreRunFlow.h"

#include "FrameEvents.h"
#include "AppRestoreTable.h"
#include "CCallBackRestoreBackup.h"
#include "CJurisdictionConsole.h"
#include "CProcessConsole.h"
#include "DeviceLookup.h"
#include "ExportRestoreCommonView.h"
#include "RestoreUnderWay.h"
#include "SalvoFrame.h"
#include "SalvoLogging.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataRestorer.h"
#include "contract/ModuleMessage.h"

RestoreRunFlow::RestoreRunFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::RestoreRun& own, QObject* parent)
    : QObject(parent), m_frame(frame), m_underWay(underWay), m_own(own)
{
    m_pDeviceRestoreCallBack = frame.KeepCallBack<CCallBackRestoreBackup>(EntryKind::Device);
    m_pRestoreCallBack = frame.KeepCallBack<CCallBackRestoreBackup>(EntryKind::LocalBackup);
    m_pICloudRestoreCallBack = frame.KeepCallBack<CCallBackRestoreBackup>(EntryKind::ICloudBackup);
    connect(&frame.Events(), &FrameEvents::deviceRestoreEvent, this, &RestoreRunFlow::CallBackRestoreIPhone);
    connect(&frame.Events(), &FrameEvents::restoreEvent, this, &RestoreRunFlow::CallBackRestoreITunes);
    connect(&frame.Events(), &FrameEvents::iCloudRestoreEvent, this, &RestoreRunFlow::CallBackRestoreICloud);
}

// Defined here, where the console classes are complete, as the unique_ptr members need in order to
// delete them.
RestoreRunFlow::~RestoreRunFlow() = default;

void RestoreRunFlow::CallBackRestoreIPhone(int eType, quint64 nProgress)
{
    // Events of this kind are only logged; they move no page.
    qCDebug(lcSalvoShell) << "Device restore event" << eType << "progress" << nProgress;
}

void RestoreRunFlow::CallBackRestoreITunes(int eType, quint64 nProgress)
{
    // Once made, the failure page stays: only while it is shown are events dropped.
    if (SalvoFrame::IsShown(m_pRestoreFailedView))
        return;
    // Only the low 32 bits count, read as signed. A plain 50 stays 50, and a negative code widened
    // to 64 bits comes back: 0xFFFFFFFFFFFFFFF6 is cut to 0xFFFFFFF6, which is -10.
    const int progress = static_cast<int>(static_cast<quint32>(nProgress));
    ForwardRestoreEvent(eType, progress);
    emit signalRestoreCallBack(eType, progress);
}

void RestoreRunFlow::CallBackRestoreICloud(int eType, quint64 nProgress)
{
    const int progress = static_cast<int>(static_cast<quint32>(nProgress));
    // There is no test of the failure page here. Once a run has ended, bRestoreRunning keeps the
    // event from the progress page, while the signal below still goes out.
    ForwardRestoreEvent(eType, progress);
    emit signalRestoreCallBack(eType, progress);
}

void RestoreRunFlow::slotRestoreProcessShow(RestoreType eType)
{
    // A restore of chosen types that gives the restorer no type would put the
    // whole backup over the device.
    if (RestoreUnderWay::IsChosenTypesRestore(eType) && ScanPageRestoreTypes(m_underWay.BackupOf(eType)).isEmpty()) {
        m_frame.RunWindowBox(tr("None of the selected data can be restored to your device. Please select messages, "
                                "WhatsApp or WeChat data and try again."),
                             VLMessageBox::Button_Ok);
        return;
    }

    if (m_pRestoreProcessView == nullptr) {
        m_pRestoreProcessView = new ExportRestoreCommonView(true, eType, m_frame.FrameWidget());
        m_frame.PlacePage(m_pRestoreProcessView);
        connect(m_pRestoreProcessView, &ExportRestoreCommonView::signalRestoreEnd, this, &RestoreRunFlow::slotRestoreSucceedShow);
        connect(m_pRestoreProcessView, &ExportRestoreCommonView::signalRestoreFailed, this, &RestoreRunFlow::slotRestoreFailedShow);
    }
    m_pRestoreProcessView->SetRestoreProgressPage(eType);
    m_own.bRestoreRunning = false;
    slotCheckRestoreProcessType(eType);
    const bool started = m_own.bRestoreRunning;
    SetPageDeviceInformation(m_pRestoreProcessView, eType);
    m_frame.ShowPage(m_pRestoreProcessView);
    m_frame.TellHost(MSG_MODULE_BUSY);
    // The copy phase is paced by the size of the backup being restored.
    const int64U size = eType == RESTORE_ICLOUD_DOWNLOAD
        ? (m_underWay.iCloud.pICloudBackup != nullptr ? m_underWay.iCloud.pICloudBackup->GetSize() : 0)
        : m_underWay.listing.nBackupSize;
    m_pRestoreProcessView->slotRestoreBackupSize(size);
    emit signalBackupSize(size);
    m_frame.SendPreviewMessage(MSG_PREVIEW_END);
    // A restore the core could not take would leave the page waiting for
    // events that never come.
    if (!started)
        slotRestoreFailedShow(eType, RESTORE_ERROR_CONNECTION_LOST);
}

void RestoreRunFlow::slotCheckRestoreProcessType(RestoreType eType)
{
    switch (eType) {
    case RESTORE_FULL_BACKUP:
        StartFullRestore();
        break;
    case RESTORE_PARTIAL_BACKUP:
        StartPartialRestore();
        break;
    case RESTORE_ICLOUD_LOCAL:
        StartICloudBackupRestore();
        break;
    case RESTORE_ICLOUD_DOWNLOAD:
        StartICloudDownloadRestore();
        break;
    default:
        // A type that has no row starts nothing. The running flag then stays false, and
        // slotRestoreProcessShow turns that into the failure page.
        if (const AppRestoreRow* app = AppRestoreTable::Find(eType))
            StartAppRestore(*app);
        break;
    }
}

void RestoreRunFlow::StartFullRestore()
{
    StartRestore(m_underWay.listing.pSelectedBackup, {}, m_pRestoreCallBack);
}

void RestoreRunFlow::StartAppRestore(const AppRestoreRow& app)
{
    StartRestore(m_underWay.listing.pSelectedBackup, {app.nAppType}, m_pRestoreCallBack);
}

void RestoreRunFlow::StartPartialRestore()
{
    StartRestoreWithTypes(RESTORE_PARTIAL_BACKUP);
}

void RestoreRunFlow::StartICloudBackupRestore()
{
    StartRestoreWithTypes(RESTORE_ICLOUD_LOCAL);
}

void RestoreRunFlow::StartICloudDownloadRestore()
{
    StartRestoreWithTypes(RESTORE_ICLOUD_DOWNLOAD);
}

void RestoreRunFlow::StartRestoreWithTypes(RestoreType eType)
{
    const bool downloaded = eType == RESTORE_ICLOUD_DOWNLOAD;
    ICoreDataEntry* backup = downloaded ? m_underWay.iCloud.pICloudBackup : m_underWay.listing.pSelectedBackup;
    const QVector<int> types = ScanPageRestoreTypes(backup);
    // No type would restore the whole backup.
    if (types.isEmpty())
        return;
    StartRestore(backup, types, downloaded ? m_pICloudRestoreCallBack : m_pRestoreCallBack);
}

QVector<int> RestoreRunFlow::ScanPageRestoreTypes(ICoreDataEntry* pBackup)
{
    QVector<int> types;
    if (m_underWay.scan.pScanResultView == nullptr)
        return types;
    // The user agreed to leave out the messages of a backup from a newer iOS.
    const bool newer = pBackup != nullptr && m_underWay.devices.pCurrentDevice != nullptr
        && DeviceLookup::IsBackupNewerThanDevice(pBackup->GetVersion(), m_underWay.devices.pCurrentDevice->GetVersion());
    for (int kind : m_underWay.scan.pScanResultView->GetCheckedAppTypes()) {
        const AppRestoreRow* app = AppRestoreTable::FindByAppType(kind);
        if (app != nullptr && !(newer && app->eType == RESTORE_MESSAGES))
            types.append(kind);
    }
    return types;
}

void RestoreRunFlow::StartRestore(ICoreDataEntry* pBackup, const QVector<int>& types, ICallBackRestore* pCallBack)
{
    if (m_underWay.devices.pCurrentDevice == nullptr || pBackup == nullptr)
        return;
    ICoreDataRestorer* restorer = m_underWay.devices.pCurrentDevice->GetRestorer();
    if (restorer == nullptr)
        return;
    for (int type : types)
        restorer->SetType(type);
    // Set first: a core may report at once.
    m_own.bRestoreRunning = true;
    restorer->Restore(pBackup, pCallBack);
}

void RestoreRunFlow::ForwardRestoreEvent(int type, int nProgress)
{
    // Events of a restore that has ended (a stopped one's late events) must
    // not move the pages again.
    if (!m_own.bRestoreRunning || m_pRestoreProcessView == nullptr)
        return;
    m_pRestoreProcessView->slotRestoreCallBack(type, nProgress);
}

void RestoreRunFlow::slotRestoreSucceedShow(RestoreType eType)
{
    m_own.bRestoreRunning = false;
    if (m_pRestoreSucceedView == nullptr) {
        m_pRestoreSucceedView = new ExportRestoreCommonView(true, eType, m_frame.FrameWidget());
        m_frame.PlacePage(m_pRestoreSucceedView);
        connect(m_pRestoreSucceedView, &ExportRestoreCommonView::signalRestoreModuleNext, this, &RestoreRunFlow::slotRestoreFinished);
        connect(m_pRestoreSucceedView, &ExportRestoreCommonView::signalRestoreSuccessContinuePreviewData, this,
                &RestoreRunFlow::slotContinuePreviewData);
    }
    m_pRestoreSucceedView->SetRestoreSuccessPage(eType);
    SetPageDeviceInformation(m_pRestoreSucceedView, eType);
    m_frame.ShowPage(m_pRestoreSucceedView);
    m_frame.TellHost(MSG_MODULE_IDLE);
    emit restoreEnded();
}

void RestoreRunFlow::slotRestoreFailedShow(RestoreType eType, int eErrorType)
{
    m_own.bRestoreRunning = false;
    if (m_pRestoreFailedView == nullptr) {
        m_pRestoreFailedView = new ExportRestoreCommonView(true, eType, m_frame.FrameWidget());
        m_frame.PlacePage(m_pRestoreFailedView);
        connect(m_pRestoreFailedView, &ExportRestoreCommonView::signalRestoreModuleNext, this, &RestoreRunFlow::slotRestoreFailed);
    }
    if (m_pRestoreProcessView != nullptr)
        m_pRestoreProcessView->slotCloseTimer();
    m_pRestoreFailedView->SetRestoreFailPage(eType, eErrorType);
    SetPageDeviceInformation(m_pRestoreFailedView, eType);
    m_frame.ShowPage(m_pRestoreFailedView);
    if (m_underWay.devices.pCurrentDevice != nullptr) {
        if (ICoreDataRestorer* restorer = m_underWay.devices.pCurrentDevice->GetRestorer())
            restorer->Stop();
    }
    m_frame.TellHost(MSG_MODULE_IDLE);
    emit restoreEnded();
}

void RestoreRunFlow::slotRestoreFinished(RestoreType eType)
{
    Q_UNUSED(eType);
    // The list is asked for before the scan page is closed, so another page is already wanted when
    // that one goes.
    emit backupListWanted(true);
    emit scanPageCloseWanted();
}

void RestoreRunFlow::slotRestoreFailed(RestoreType eType)
{
    // "Try Again" leads where "Continue Previewing" does.
    slotContinuePreviewData(eType);
}

void RestoreRunFlow::slotContinuePreviewData(RestoreType eType)
{
    // Without a scan page (a full restore, or the host hid the module) there
    // is no preview to go back to.
    if (eType == RESTORE_FULL_BACKUP || m_underWay.scan.pScanResultView == nullptr)
        emit backupListWanted(true);
    else
        emit scanPageWanted(eType);
}

void RestoreRunFlow::slotJumpBackupDataModule(RestoreType eType)
{
    // The host is told to change modules first, then the backup module hears which kind of backup
    // is meant. A type without a row brings only the change.
    m_frame.TellHost(MSG_JUMP_BACKUP_MODULE);
    if (eType == RESTORE_FULL_BACKUP)
        m_frame.TellBackupModule(MSG_BACKUP_FULL);
    else if (const AppRestoreRow* app = AppRestoreTable::Find(eType))
        m_frame.TellBackupModule(app->eBackupMessage);
}

void RestoreRunFlow::slotRefreshDeviceInformation(bool isConnect)
{
    if (!isConnect && SalvoFrame::IsShown(m_pRestoreProcessView) && m_underWay.scan.pScanResultView != nullptr) {
        AbortRestoreOnDisconnect();
        return;
    }
    if (SalvoFrame::IsShown(m_pRestoreProcessView)) {
        SetPageDeviceInformation(m_pRestoreProcessView, m_pRestoreProcessView->GetRestoreType());
        slotRestoreFailedShow(m_pRestoreProcessView->GetRestoreType(), -10);
        return;
    }
    if (SalvoFrame::IsShown(m_pRestoreSucceedView)) {
        SetPageDeviceInformation(m_pRestoreSucceedView, m_pRestoreSucceedView->GetRestoreType());
        return;
    }
    if (SalvoFrame::IsShown(m_pRestoreFailedView))
        SetPageDeviceInformation(m_pRestoreFailedView, m_pRestoreFailedView->GetRestoreType());
}

void RestoreRunFlow::SetPageDeviceInformation(ExportRestoreCommonView* page, RestoreType eType)
{
    Q_UNUSED(eType);
    if (page == nullptr)
        return;
    const DeviceLookup device(m_frame, m_underWay);
    if (device.IsDeviceConnected()) {
        // The line is cut in the name, never in what follows it.
        page->SetDeviceConnectText(m_underWay.devices.pCurrentDevice->GetName(), DeviceLookup::ConnectedTail());
    } else {
        page->HideDeviceCapacity();
        page->SetDeviceConnectText(tr("Please connect your iOS device."));
    }
}

void RestoreRunFlow::SetConsoles(std::unique_ptr<CONSOLE::CJurisdictionConsole> jurisdiction,
                                 std::unique_ptr<CONSOLE::CProcessConsole> process)
{
    // Takes ownership and replaces what was held. Consoles given here before a disconnect are the
    // ones used, as AbortRestoreOnDisconnect makes its own only where none is set.
    m_pJurisdictionConsole = std::move(jurisdiction);
    m_pProcessConsole = std::move(process);
}

void RestoreRunFlow::AbortRestoreOnDisconnect()
{
    if (m_underWay.scan.pScanResultView != nullptr)
        slotRestoreFailedShow(static_cast<RestoreType>(m_underWay.scan.pScanResultView->GetScanType()), -10);
    if (m_pJurisdictionConsole == nullptr)
        m_pJurisdictionConsole = std::make_unique<CONSOLE::CJurisdictionConsole>();
    if (m_pProcessConsole == nullptr)
        m_pProcessConsole = std::make_unique<CONSOLE::CProcessConsole>();
    // On Linux no privilege is raised: only processes of our own user with
    // exactly this name are ended.
    m_pJurisdictionConsole->EnableDebugPrivilege();
    m_pProcessConsole->KillProcessByName(L"AppleMobileBackup.exe");
}
