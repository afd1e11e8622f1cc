// The scan: the data-type page, the scan request, extraction and scan by
// the core, the scan page's end, and the release of the core's result.
#include "ScanFlow.h"

#include "FrameEvents.h"
#include "AppRestoreTable.h"
#include "CBackupThread.h"
#include "CCallBackBackupData.h"
#include "CCallBackScanData.h"
#include "FileTypeSelectView.h"
#include "RestoreUnderWay.h"
#include "SalvoFrame.h"
#include "ScanCategoryTable.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackScan.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataExtractor.h"
#include "contract/ICoreDataScanner.h"
#include "contract/IDataScanResult.h"
#include "contract/ModuleMessage.h"

ScanFlow::ScanFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::Scan& own, QObject* parent)
    : QObject(parent), m_frame(frame), m_underWay(underWay), m_own(own)
{
    m_pExtractCallBack = frame.KeepCallBack<CCallBackBackupData>(EntryKind::LocalBackup);
    m_pScanCallBack = frame.KeepCallBack<CCallBackScanData>(EntryKind::LocalBackup);
    m_pICloudScanCallBack = frame.KeepCallBack<CCallBackScanData>(EntryKind::ICloudBackup);
    connect(&frame.Events(), &FrameEvents::extractionEvent, this, &ScanFlow::CallBackBackupITunes);
    connect(&frame.Events(), &FrameEvents::scanEvent, this, &ScanFlow::CallBackScanITunes);
    connect(&frame.Events(), &FrameEvents::iCloudScanEvent, this, &ScanFlow::CallBackScanICloud);
}

void ScanFlow::AnnounceScanFinished()
{
    slotScanFinished();
    if (m_own.pScanResultView != nullptr)
        m_own.pScanResultView->slotScanFinished();
    emit signalScanFinished();
}

void ScanFlow::CallBackBackupITunes(int eType, quint64 nValue, quint64 nValue2)
{
    Q_UNUSED(nValue);
    Q_UNUSED(nValue2);
    if (eType == BackupEvent::Finished) {
        slotBackupFinished();
        emit signalBackupFinished();
    }
}

void ScanFlow::CallBackScanITunes(int eType, quint64 nValue)
{
    if (eType == ScanEvent::CategoryScanned) {
        Slot_ScanIng(nValue);
        emit Signal_ScanIng(nValue);
    } else if (eType == ScanEvent::Finished) {
        AnnounceScanFinished();
    }
}

void ScanFlow::slotFileTypeSelectShow(RestoreType eType, bool isBack)
{
    if (m_pFileTypeSelectView == nullptr) {
        m_pFileTypeSelectView = new FileTypeSelectView(eType, FileTypeSelectView::MODE_PLAIN, m_frame.FrameWidget());
        m_frame.PlacePage(m_pFileTypeSelectView);
        connect(m_pFileTypeSelectView, &FileTypeSelectView::signalScanBackupData, this, &ScanFlow::slotFileTypeSelectNext);
        connect(m_pFileTypeSelectView, &FileTypeSelectView::signalBackGuideView, this, &ScanFlow::restoreModeWanted);
    }
    m_pFileTypeSelectView->SetRestoreType(eType);
    // Back from the scan page keeps the ticks.
    if (!isBack)
        m_pFileTypeSelectView->SetRestoreFileTypes(false, 0, m_underWay.restoreMode.bBackupNewer);
    m_frame.ShowPage(m_pFileTypeSelectView);
}

void ScanFlow::slotFileTypeSelectNext(RestoreType eType)
{
    QVector<FileTypeItem> types;
    if (RestoreUnderWay::IsChosenTypesRestore(eType) && m_pFileTypeSelectView != nullptr)
        m_pFileTypeSelectView->GetSelected(types);
    ScanChosenTypes(eType, types);
}

void ScanFlow::ScanChosenTypes(RestoreType eType, const QVector<FileTypeItem>& types)
{
    m_own.chosenFileTypes = types;
    BuildScanRequest();
    slotScanResultShow(eType);
    StartScan();
}

void ScanFlow::BuildScanRequest()
{
    m_scanRequest.categories.clear();
    for (const FileTypeItem& item : qAsConst(m_own.chosenFileTypes)) {
        // A type without a category would give the page a row it cannot show.
        const int category = ScanCategoryTable::CategoryOfFileType(item.m_nId);
        if (category != 0)
            m_scanRequest.categories.append(SScanCategory{item.m_strName, category});
    }
    m_scanRequest.nReserved1 = 0;
    m_scanRequest.nReserved2 = 0;
}

void ScanFlow::slotScanResultShow(RestoreType eType)
{
    if (m_own.pScanResultView == nullptr) {
        m_own.pScanResultView = new ScanResultView(eType, ScanResultView::SOURCE_ITUNES_BACKUP, m_scanRequest, m_frame.FrameWidget());
        m_frame.PlacePage(m_own.pScanResultView);
        connect(m_own.pScanResultView, &ScanResultView::signalBackRestore, this, &ScanFlow::slotScanResultBack);
        connect(m_own.pScanResultView, &ScanResultView::signalNextRestore, this, &ScanFlow::scanResultNext);
    }
    m_frame.ShowPage(m_own.pScanResultView);
    m_frame.SendPreviewMessage(MSG_PREVIEW_BEGIN);
}

void ScanFlow::StartScan()
{
    // From here the page's rows come from this backup, even if its scan cannot start.
    ICoreDataEntry* backup = m_underWay.listing.pSelectedBackup;
    m_pScannedBackup = backup;
    auto* extractor = backup != nullptr ? static_cast<ICoreDataExtractor*>(backup->GetExtractor()) : nullptr;
    if (extractor == nullptr || m_own.chosenFileTypes.isEmpty()) {
        EndScanWithoutResult(false);
        return;
    }
    m_bScanRunning = true;
    m_frame.TellHost(MSG_MODULE_BUSY);
    for (const FileTypeItem& item : qAsConst(m_own.chosenFileTypes)) {
        const int category = AppRestoreTable::ExtractionCategoryOf(item.m_nId);
        if (category != 0)
            extractor->AddAppType(category);
    }
    StartScanTimeEstimate(backup->GetPath());
    extractor->Start(m_pExtractCallBack, QString());
}

void ScanFlow::StartScanTimeEstimate(const QString& folder)
{
    // The estimate of an earlier scan is no longer wanted.
    if (m_pScanTimeThread != nullptr)
        m_pScanTimeThread->requestInterruption();

    auto* thread = new CBackupThread(this);
    const QPointer<CBackupThread> estimator(thread);
    connect(thread, &CBackupThread::Signal_ScanTime, this, [this, estimator](int nScanTime) {
        if (estimator != nullptr && estimator.data() == m_pScanTimeThread.data())
            slotUpdateScanTime(nScanTime);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_pScanTimeThread = thread;
    thread->SetFolder(folder.toUtf8().toStdString());
    thread->start(QThread::InheritPriority);
}

void ScanFlow::StopScanTimeEstimates()
{
    const QList<CBackupThread*> threads = findChildren<CBackupThread*>(QString(), Qt::FindDirectChildrenOnly);
    for (CBackupThread* thread : threads)
        thread->requestInterruption();
    for (CBackupThread* thread : threads)
        thread->wait();
}

void ScanFlow::slotUpdateScanTime(int nScanTime)
{
    if (m_own.pScanResultView != nullptr)
        m_own.pScanResultView->StartProgress(nScanTime);
}

void ScanFlow::slotBackupFinished()
{
    ICoreDataEntry* backup = m_pScannedBackup;
    if (backup == nullptr || backup->GetExtractor() == nullptr)
        return;
    if (ICoreDataScanner* scanner = backup->GetScanner())
        scanner->Start(m_pScanCallBack);
    else if (m_bScanRunning)
        EndScanWithoutResult(true);
}

void ScanFlow::Slot_ScanIng(qulonglong nAppType)
{
    ICoreDataEntry* backup = m_pScannedBackup;
    if (backup == nullptr || backup->GetExtractor() == nullptr || backup->GetScanner() == nullptr
        || m_own.pScanResultView == nullptr)
        return;
    const auto address = static_cast<quint64>(reinterpret_cast<quintptr>(backup->GetScanResult()));
    KVTSendMessage(m_own.pScanResultView->GetHandle(), MSG_SCAN_RESULT_UPDATE, address, nAppType);
}

void ScanFlow::slotScanFinished()
{
    FinishScan(m_pScannedBackup != nullptr ? m_pScannedBackup->GetScanResult() : nullptr);
}

void ScanFlow::FinishScan(IDataScanResult* result)
{
    m_bScanRunning = false;
    m_frame.TellHost(MSG_MODULE_IDLE);
    if (result != nullptr && m_own.pScanResultView != nullptr) {
        // A result still waiting to be released belongs to this page now.
        m_scanResultsToRelease.removeAll(result);
        m_pScanResult = result;
        m_own.pScanResultView->SetScanEnded(true);
        m_own.pScanResultView->SetButtonsEnabled(true);
        m_own.pScanResultView->ShowFinalScanResult(result);
        m_own.pScanResultView->OnScanFinished();
        m_own.pScanResultView->UpdateSelectAllState();
    } else if (result != nullptr && m_bReleaseAtScanEnd && !m_scanResultsToRelease.contains(result)) {
        m_scanResultsToRelease.append(result);
    }
    m_bReleaseAtScanEnd = false;
    ReleaseUnusedScanResults();
}

void ScanFlow::EndScanWithoutResult(bool hostBusy)
{
    // A scan that cannot run ends as one that found nothing: the page offers
    // Back, and the host, if told of the scan, learns it is over.
    if (hostBusy)
        FinishScan(nullptr);
    else
        m_bScanRunning = false;
    if (m_own.pScanResultView != nullptr)
        m_own.pScanResultView->slotScanFinished();
}

void ScanFlow::slotScanResultBack(int nType)
{
    const SalvoFrame::StepOrigin origin = m_frame.BeginStep();
    const int answer = m_frame.RunWindowBox(tr("Are you sure that you want to exit? If you exit, the scanning result won't be saved."),
                                            VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
    // The host may have hidden the module, and closed the page, meanwhile.
    if (answer == VLMessageBox::Button_Ok && SalvoFrame::IsStepCurrent(origin))
        slotScanResultBackView(nType);
}

void ScanFlow::slotScanResultBackView(int nType)
{
    switch (nType) {
    case RESTORE_PARTIAL_BACKUP:
    case RESTORE_ICLOUD_LOCAL:
        slotFileTypeSelectShow(static_cast<RestoreType>(nType), true);
        break;
    case RESTORE_ICLOUD_DOWNLOAD:
        emit iCloudTypesWanted();
        break;
    default:
        // An app's restore goes back to the restore-mode page.
        if (AppRestoreTable::Find(static_cast<RestoreType>(nType)) != nullptr)
            emit restoreModeWanted(static_cast<RestoreType>(nType));
        break;
    }
    CloseScanResultView();
}

void ScanFlow::CloseScanResultView()
{
    if (m_own.pScanResultView == nullptr)
        return;
    m_frame.ForgetPage(m_own.pScanResultView);
    // Its viewers' search threads may still read the records: nothing is
    // released before the page, and with it every viewer, has been
    // destroyed, and a viewer stops and waits for its threads as it goes.
    // The signal comes before the children go, hence the queued call.
    ++m_nClosedScanPages;
    connect(m_own.pScanResultView, &QObject::destroyed, this, [this] {
        --m_nClosedScanPages;
        ReleaseUnusedScanResults();
    }, Qt::QueuedConnection);
    m_own.pScanResultView->deleteLater();
    m_own.pScanResultView = nullptr;
    // The core result goes once, and only when no scan or restore still works on it.
    if (m_bScanRunning)
        m_bReleaseAtScanEnd = true;
    if (m_pScanResult != nullptr) {
        if (!m_scanResultsToRelease.contains(m_pScanResult))
            m_scanResultsToRelease.append(m_pScanResult);
        m_pScanResult = nullptr;
    }
    ReleaseUnusedScanResults();
}

void ScanFlow::ReleaseUnusedScanResults()
{
    if (m_bScanRunning || m_underWay.restoreRun.bRestoreRunning || m_nClosedScanPages > 0)
        return;
    const QVector<IDataScanResult*> results = std::exchange(m_scanResultsToRelease, {});
    for (IDataScanResult* result : results) {
        result->Clear();
        m_frame.SendPreviewMessage(MSG_PREVIEW_END);
    }
}

void ScanFlow::CallBackScanICloud(int eType, quint64 nValue)
{
    if (eType == ScanEvent::CategoryScanned) {
        Slot_ScanIng(nValue);
        emit Signal_ScanIng(nValue);
    } else if (eType == ScanEvent::Finished) {
        slotScanICloudFinished();
        emit signalScanICloudFinished();
    }
}

void ScanFlow::ScanDownloadedBackup()
{
    // The rows of the scan page that follows the download: its data types.
    m_own.chosenFileTypes = m_underWay.iCloud.downloadTypes;
    BuildScanRequest();
    slotScanResultShow(RESTORE_ICLOUD_DOWNLOAD);
    StartICloudScan();
}

void ScanFlow::StartICloudScan()
{
    ICoreDataScanner* scanner = nullptr;
    if (m_underWay.iCloud.pICloudBackup != nullptr && m_underWay.iCloud.pICloudBackup->GetExtractor() != nullptr)
        scanner = m_underWay.iCloud.pICloudBackup->GetScanner();
    m_pScannedBackup = m_underWay.iCloud.pICloudBackup;
    if (scanner == nullptr) {
        // The download left the host busy.
        EndScanWithoutResult(true);
        return;
    }
    m_bScanRunning = true;
    m_frame.TellHost(MSG_MODULE_BUSY);
    // No estimator runs for a downloaded backup: its scan takes a fixed estimate.
    if (m_own.pScanResultView != nullptr)
        m_own.pScanResultView->StartProgress(480);
    scanner->Start(m_pICloudScanCallBack);
}

void ScanFlow::slotScanICloudFinished()
{
    m_frame.TellHost(MSG_MODULE_IDLE);
    // The common scan end finishes the page: the downloaded backup is the scanned one.
    AnnounceScanFinished();
}
