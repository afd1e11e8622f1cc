// The scan: the data-type page, the scan request, extraction and scan by
// the core, the scan page's end, and the release of the core's result.
#include "CBackupThread.h"
#include "CCallBackBackupData.h"
#include "CCallBackScanData.h"
#include "RestoreUnderWay.h"
#include "FileTypeId.h"
#include "FileTypeSelectView.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackScan.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataExtractor.h"
#include "contract/ICoreDataScanner.h"
#include "contract/IDataScanResult.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"
#include "SalvoMainWindow.h"
#include "ScanCategoryTable.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"

// Runs the scan of the selected backup and keeps the core's result until it can be cleared.
// slotFileTypeSelectNext collects the ticked types, shows the scan page and calls StartScan, which
// starts the extraction; slotBackupFinished then starts the scanner, and slotScanFinished hands
// the result to the page through FinishScan. These steps work on m_pScannedBackup, the backup the
// scan began with. Closing the page moves its result to m_scanResultsToRelease, which
// ReleaseUnusedScanResults empties only when no scan, restore or closing page can still need it.
void SalvoMainWindow::CallBackBackupITunes(int eType, quint64 nValue, quint64 nValue2)
{
    Q_UNUSED(nValue);
    Q_UNUSED(nValue2);
    if (eType == BackupEvent::Finished)
        emit signalBackupFinished();
}

void SalvoMainWindow::CallBackScanITunes(int eType, quint64 nValue)
{
    if (eType == ScanEvent::CategoryScanned)
        emit Signal_ScanIng(nValue);
    else if (eType == ScanEvent::Finished)
        emit signalScanFinished();
}

void SalvoMainWindow::slotFileTypeSelectShow(RestoreType eType, bool isBack)
{
    if (m_pFileTypeSelectView == nullptr) {
        m_pFileTypeSelectView = new FileTypeSelectView(eType, 0, this);
        PlacePage(m_pFileTypeSelectView);
        connect(m_pFileTypeSelectView, &FileTypeSelectView::signalScanBackupData, this, &SalvoMainWindow::slotFileTypeSelectNext);
        connect(m_pFileTypeSelectView, &FileTypeSelectView::signalBackGuideView, this, &SalvoMainWindow::slotRestoreGuideShow);
    }
    // The page is reused for later restores, so the type is set on each showing and not just at
    // creation.
    m_pFileTypeSelectView->SetRestoreType(eType);
    // Back from the scan page keeps the ticks.
    if (!isBack)
        m_pFileTypeSelectView->SetRestoreFileTypes(false, 0, m_underWay.bBackupNewer);
    ShowPage(m_pFileTypeSelectView);
}

void SalvoMainWindow::slotFileTypeSelectNext(RestoreType eType)
{
    // Emptied for every type. If eType is not a restore of chosen types, the list stays empty and
    // StartScan ends the scan at once.
    m_underWay.chosenFileTypes.clear();
    if (RestoreUnderWay::IsChosenTypesRestore(eType) && m_pFileTypeSelectView != nullptr)
        m_pFileTypeSelectView->GetSelected(m_underWay.chosenFileTypes);
    // The order matters: a new scan page takes m_scanRequest in its constructor, and StartScan
    // needs the page to exist, because a scan that cannot start reports its end to it.
    BuildScanRequest();
    slotScanResultShow(eType);
    StartScan();
}

void SalvoMainWindow::BuildScanRequest()
{
    m_scanRequest.categories.clear();
    for (const FileTypeItem& item : qAsConst(m_underWay.chosenFileTypes)) {
        // A type without a category would give the page a row it cannot show.
        const int category = ScanCategoryTable::CategoryOfFileType(item.m_nId);
        if (category != 0)
            m_scanRequest.categories.append(SScanCategory{item.m_strName, category});
    }
    m_scanRequest.nReserved1 = 0;
    m_scanRequest.nReserved2 = 0;
}

// Separate from the table that gives the page its rows: a file type can have a row there and still
// yield 0 here, in which case StartScan does not add it to the extraction.
int SalvoMainWindow::ExtractionCategoryOf(int fileTypeId)
{
    switch (fileTypeId) {
    case FILE_TYPE_MESSAGE: return APP_TYPE_MESSAGE;
    case FILE_TYPE_WHATSAPP: return APP_TYPE_WHATSAPP;
    case FILE_TYPE_WECHAT: return APP_TYPE_WECHAT;
    default: return 0;
    }
}

void SalvoMainWindow::slotScanResultShow(RestoreType eType)
{
    // An open page is shown again as it is, which is how slotContinuePreviewData returns to the
    // earlier results. eType and m_scanRequest are passed only when a page is created.
    if (m_underWay.pScanResultView == nullptr) {
        m_underWay.pScanResultView = new ScanResultView(eType, 1, m_scanRequest, this);
        PlacePage(m_underWay.pScanResultView);
        connect(m_underWay.pScanResultView, &ScanResultView::signalBackRestore, this, &SalvoMainWindow::slotScanResultBack);
        connect(m_underWay.pScanResultView, &ScanResultView::signalNextRestore, this, &SalvoMainWindow::slotScanResultNext);
        // Qt drops this connection when the page is destroyed, so the next page can connect anew
        // without the signal piling up.
        connect(this, &SalvoMainWindow::signalScanFinished, m_underWay.pScanResultView, &ScanResultView::slotScanFinished);
    }
    ShowPage(m_underWay.pScanResultView);
    SendPreviewMessage(MSG_PREVIEW_BEGIN);
}

void SalvoMainWindow::StartScan()
{
    // From here the page's rows come from this backup, even if its scan cannot start.
    ICoreDataEntry* backup = m_underWay.pSelectedBackup;
    // Kept apart from pSelectedBackup, so that later events of this scan still find their backup
    // if the selection changes.
    m_pScannedBackup = backup;
    auto* extractor = backup != nullptr ? static_cast<ICoreDataExtractor*>(backup->GetExtractor()) : nullptr;
    if (extractor == nullptr || m_underWay.chosenFileTypes.isEmpty()) {
        // Passes false because MSG_MODULE_BUSY has not been sent yet, so no idle message is due.
        EndScanWithoutResult(false);
        return;
    }
    // Set before Start(): FinishScan clears it, and setting it afterwards would leave it true if
    // the core finished within the call.
    m_bScanRunning = true;
    emit signalMainWindow(MSG_MODULE_BUSY);
    for (const FileTypeItem& item : qAsConst(m_underWay.chosenFileTypes)) {
        const int category = ExtractionCategoryOf(item.m_nId);
        if (category != 0)
            extractor->AddAppType(category);
    }
    StartScanTimeEstimate(backup->GetPath());
    extractor->Start(m_pExtractCallBack, QString());
}

// Measures on a thread of its own. The thread is a child of this object, so StopScanTimeEstimates
// also finds estimators that a newer scan has replaced.
void SalvoMainWindow::StartScanTimeEstimate(const QString& folder)
{
    // The estimate of an earlier scan is no longer wanted.
    if (m_pScanTimeThread != nullptr)
        m_pScanTimeThread->requestInterruption();

    auto* thread = new CBackupThread(this);
    // A queued estimate can arrive after its thread has been deleted, when this pointer reads
    // null, or after a newer scan has begun, when it differs from m_pScanTimeThread. Both are
    // ignored, so the estimate of scan A never paces scan B.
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

void SalvoMainWindow::StopScanTimeEstimates()
{
    // All threads are asked to stop before the first wait, so they wind down side by side: three
    // that need one second each take about one second, not three. The call blocks until the last
    // has ended.
    const QList<CBackupThread*> threads = findChildren<CBackupThread*>(QString(), Qt::FindDirectChildrenOnly);
    for (CBackupThread* thread : threads)
        thread->requestInterruption();
    for (CBackupThread* thread : threads)
        thread->wait();
}

void SalvoMainWindow::slotUpdateScanTime(int nScanTime)
{
    if (m_underWay.pScanResultView != nullptr)
        m_underWay.pScanResultView->StartProgress(nScanTime);
}

void SalvoMainWindow::slotBackupFinished()
{
    ICoreDataEntry* backup = m_pScannedBackup;
    if (backup == nullptr || backup->GetExtractor() == nullptr)
        return;
    // Without a scanner no finish event would follow, so the scan is ended here. It passes true
    // because StartScan has already told the host it is busy.
    if (ICoreDataScanner* scanner = backup->GetScanner())
        scanner->Start(m_pScanCallBack);
    else if (m_bScanRunning)
        EndScanWithoutResult(true);
}

void SalvoMainWindow::Slot_ScanIng(qulonglong nAppType)
{
    ICoreDataEntry* backup = m_pScannedBackup;
    if (backup == nullptr || backup->GetExtractor() == nullptr || backup->GetScanner() == nullptr
        || m_underWay.pScanResultView == nullptr)
        return;
    // The message carries numbers, so the result travels as its address, widened through quintptr
    // to fit 64 bits on any platform. Ownership does not go with it.
    const auto address = static_cast<quint64>(reinterpret_cast<quintptr>(backup->GetScanResult()));
    KVTSendMessage(m_underWay.pScanResultView->GetHandle(), MSG_SCAN_RESULT_UPDATE, address, nAppType);
}

void SalvoMainWindow::slotScanFinished()
{
    // A missing backup is passed as a null result, so that the running flag is still cleared and
    // the host still told.
    FinishScan(m_pScannedBackup != nullptr ? m_pScannedBackup->GetScanResult() : nullptr);
}

void SalvoMainWindow::FinishScan(IDataScanResult* result)
{
    // Cleared first, because ReleaseUnusedScanResults at the end does nothing while a scan is
    // marked as running.
    m_bScanRunning = false;
    emit signalMainWindow(MSG_MODULE_IDLE);
    if (result != nullptr && m_underWay.pScanResultView != nullptr) {
        // A result still waiting to be released belongs to this page now.
        m_scanResultsToRelease.removeAll(result);
        m_pScanResult = result;
        m_underWay.pScanResultView->SetScanEnded(true);
        m_underWay.pScanResultView->SetButtonsEnabled(true);
        m_underWay.pScanResultView->ShowFinalScanResult(result);
        m_underWay.pScanResultView->OnScanFinished();
        m_underWay.pScanResultView->UpdateSelectAllState();
    } else if (result != nullptr && m_bReleaseAtScanEnd && !m_scanResultsToRelease.contains(result)) {
        // Reached when the page was closed during the scan: CloseScanResultView had no result to
        // queue then and set m_bReleaseAtScanEnd instead, so the result is queued now.
        m_scanResultsToRelease.append(result);
    }
    m_bReleaseAtScanEnd = false;
    ReleaseUnusedScanResults();
}

void SalvoMainWindow::EndScanWithoutResult(bool hostBusy)
{
    // A scan that cannot run ends as one that found nothing: the page offers
    // Back, and the host, if told of the scan, learns it is over.
    if (hostBusy)
        FinishScan(nullptr);
    else
        m_bScanRunning = false;
    if (m_underWay.pScanResultView != nullptr)
        m_underWay.pScanResultView->slotScanFinished();
}

void SalvoMainWindow::slotScanResultBack(int nType)
{
    // Taken before the box opens, since the window keeps handling events while it waits for the
    // answer.
    const StepOrigin origin = BeginStep();
    const int answer = RunWindowBox(tr("Are you sure that you want to exit? If you exit, the scanning result won't be saved."),
                                    VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
    // The host may have hidden the module, and closed the page, meanwhile.
    if (answer == VLMessageBox::Button_Ok && IsStepCurrent(origin))
        slotScanResultBackView(nType);
}

void SalvoMainWindow::slotScanResultBackView(int nType)
{
    switch (nType) {
    case RESTORE_PARTIAL_BACKUP:
    case RESTORE_ICLOUD_LOCAL:
        slotFileTypeSelectShow(static_cast<RestoreType>(nType), true);
        break;
    case RESTORE_WECHAT:
    case RESTORE_WHATSAPP:
    case RESTORE_MESSAGES:
        slotRestoreGuideShow(static_cast<RestoreType>(nType));
        break;
    case RESTORE_ICLOUD_DOWNLOAD:
        slotChooseiCloudDownloadType(m_nICloudId, true);
        break;
    default:
        break;
    }
    // Comes after the switch, so the page to return to is shown first. A type outside the list
    // closes the scan page without showing another.
    CloseScanResultView();
}

void SalvoMainWindow::CloseScanResultView()
{
    if (m_underWay.pScanResultView == nullptr)
        return;
    if (m_pCurrentPage == m_underWay.pScanResultView)
        m_pCurrentPage = nullptr;
    // Its viewers' search threads may still read the records: nothing is
    // released before the page, and with it every viewer, has been
    // destroyed, and a viewer stops and waits for its threads as it goes.
    // The signal comes before the children go, hence the queued call.
    ++m_nClosedScanPages;
    // Counts pages instead of setting a flag: with two closed in quick succession the count goes
    // 2, 1, 0, and only the last destruction lets the release through.
    connect(m_underWay.pScanResultView, &QObject::destroyed, this, [this] {
        --m_nClosedScanPages;
        ReleaseUnusedScanResults();
    }, Qt::QueuedConnection);
    m_underWay.pScanResultView->deleteLater();
    // The object lives on until the event loop deletes it, but from here the other methods see no
    // page and stop sending to it.
    m_underWay.pScanResultView = nullptr;
    // The core result goes once, and only when no scan or restore still works on it.
    if (m_bScanRunning)
        m_bReleaseAtScanEnd = true;
    if (m_pScanResult != nullptr) {
        // A result may be listed only once, or it would be cleared twice.
        if (!m_scanResultsToRelease.contains(m_pScanResult))
            m_scanResultsToRelease.append(m_pScanResult);
        m_pScanResult = nullptr;
    }
    ReleaseUnusedScanResults();
}

// Called wherever one of the three obstacles may have ended: at the end of a scan, at the end of a
// restore and after a closed page is destroyed. A call that comes too early leaves the list
// untouched for the next one.
void SalvoMainWindow::ReleaseUnusedScanResults()
{
    if (m_bScanRunning || m_underWay.bRestoreRunning || m_nClosedScanPages > 0)
        return;
    // The list is emptied before the loop, so a nested call made during Clear() or the message
    // finds nothing to clear again.
    const QVector<IDataScanResult*> results = std::exchange(m_scanResultsToRelease, {});
    for (IDataScanResult* result : results) {
        result->Clear();
        SendPreviewMessage(MSG_PREVIEW_END);
    }
}
