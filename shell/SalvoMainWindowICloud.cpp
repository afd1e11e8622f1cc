// The iCloud road: sign-in, the account's backups, the download and the scan
// of the downloaded backup.
#include "CCallBackBackupData.h"
#include "CCallBackConnectiCloud.h"
#include "CCallBackScanData.h"
#include "RestoreUnderWay.h"
#include "FileTypeSelectView.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackScan.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataExtractor.h"
#include "contract/ICoreDataManager.h"
#include "contract/ICoreDataScanner.h"
#include "LoginICould.h"
#include "contract/ModuleMessage.h"
#include "RestoreBackupListView.h"
#include "SE_BackupListMode.h"
#include "SICloudAccount.h"
#include "SalvoMainWindow.h"
#include "ScanFlow.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "iCloudDownloadView.h"

void SalvoMainWindow::CallBackLoginICloud(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    switch (eType) {
    case ICloudEvent::SignedIn:
        emit signaliCloudLoginSucceed();
        break;
    case ICloudEvent::ListMore:
    case ICloudEvent::ListComplete:
        slotGetICloudList(eType);
        emit signalGetICloudInformation(eType);
        break;
    case ICloudEvent::WrongPassword:
        emit signaliCloudLoginPasswordError();
        TellHost(MSG_MODULE_IDLE);
        break;
    case ICloudEvent::NetworkError:
        emit signaliCloudLoginNetworkError();
        TellHost(MSG_MODULE_IDLE);
        break;
    case ICloudEvent::TwoStepVerification:
        emit signalICloudTwoStepVerification();
        break;
    case ICloudEvent::Refused:
    case ICloudEvent::Failed:
        emit signaliCloudLoginFailed();
        TellHost(MSG_MODULE_IDLE);
        break;
    default:
        break;
    }
}

void SalvoMainWindow::CallBackBackupICloud(int eType, quint64 nValue, quint64 nValue2)
{
    Q_UNUSED(nValue2);
    if (eType == BackupEvent::Started || eType == BackupEvent::Progress)
        emit signaliCloudDownloadProgress(nValue);
    else if (eType == BackupEvent::Finished)
    {
        slotICloudDownloadFinished();
        emit signalICloudDownloadFinished();
    }
}

void SalvoMainWindow::slotLoginICloudView()
{
    if (m_pLoginICloudView == nullptr) {
        m_pLoginICloudView = new LoginICould(this);
        PlacePage(m_pLoginICloudView);
        LoginICould* page = m_pLoginICloudView;
        connect(page, &LoginICould::signal_Login, this, &SalvoMainWindow::slotCheckICloudLogin);
        connect(this, &SalvoMainWindow::signaliCloudLoginFailed, page, &LoginICould::slot_LoginFaild);
        connect(this, &SalvoMainWindow::signaliCloudLoginPasswordError, page, &LoginICould::slot_LoginPasswordError);
        connect(this, &SalvoMainWindow::signaliCloudLoginNetworkError, page, &LoginICould::slotLoginNetworkError);
        // The page hides itself before the account list is shown.
        connect(this, &SalvoMainWindow::signaliCloudLoginSucceed, page, &LoginICould::slot_LoginFinish);
        connect(this, &SalvoMainWindow::signaliCloudLoginSucceed, this, &SalvoMainWindow::slotICloudLoginSucceed);
        connect(this, &SalvoMainWindow::signaliCloudPasswordError, page, &LoginICould::slot_LoginPasswordError);
        connect(this, &SalvoMainWindow::signalICloudTwoStepVerification, this, &SalvoMainWindow::slotICloudTwoStepVerificationTip);
        connect(page, &LoginICould::signal_ToHome, this, &SalvoMainWindow::slotReturnRestoreBackupListView);
    }
    m_pLoginICloudView->ResetInput();
    ShowPage(m_pLoginICloudView);
}

void SalvoMainWindow::slotCheckICloudLogin()
{
    if (m_pLoginICloudView == nullptr)
        return;
    ICoreDataManager* core = m_moduleData.m_pCoreData;
    if (core == nullptr) {
        m_pLoginICloudView->slot_LoginFaild();
        return;
    }
    // The credentials live only for this call; the password goes to the core and nowhere else.
    SICloudAccount account;
    m_pLoginICloudView->GetAccount(&account);
    m_underWay.pICloudBackup = nullptr;
    m_iCloudBackups.clear();
    core->LoginICloud(m_pICloudCallBack, account.strAppleId, account.strPassword);
    account.ClearPassword();
    TellHost(MSG_MODULE_BUSY);
}

void SalvoMainWindow::slotICloudLoginSucceed()
{
    slotICloudListView(false);
}

void SalvoMainWindow::slotICloudTwoStepVerificationTip()
{
    // Two-step verification cannot be answered here; it ends like a refused sign-in.
    TellHost(MSG_MODULE_IDLE);
    if (m_pLoginICloudView != nullptr)
        m_pLoginICloudView->slot_LoginFaild();
}

void SalvoMainWindow::slotICloudListView(bool isDowndownReturn)
{
    if (m_pICloudBackupListView == nullptr) {
        m_pICloudBackupListView = new RestoreBackupListView(int(SE_BackupListMode::ICloud), this);
        m_pICloudBackupListView->InitICloudBackupPage();
        PlacePage(m_pICloudBackupListView);
        connect(m_pICloudBackupListView, &RestoreBackupListView::signalDownloadICloud, this, &SalvoMainWindow::slotChooseDownloadICloudId);
        connect(m_pICloudBackupListView, &RestoreBackupListView::signalJumpICloudLogin, this, &SalvoMainWindow::slotLoginICloudView);
    }
    SwitchPage(m_pICloudBackupListView);
    // A return from the data types keeps the rows; a new sign-in drops those of the last one.
    if (!isDowndownReturn)
        m_pICloudBackupListView->ClearICloudBackupRows();
    if (m_pLoginICloudView != nullptr)
        m_pICloudBackupListView->SetAccountText(m_pLoginICloudView->GetAppleId());
    m_pICloudBackupListView->show();
}

void SalvoMainWindow::slotGetICloudList(int eType)
{
    if (eType != ICloudEvent::ListComplete)
        return;
    TellHost(MSG_MODULE_IDLE);
    ICoreDataManager* core = m_moduleData.m_pCoreData;
    if (core == nullptr)
        return;
    // The whole list is read at every completion, so a repeated one rebuilds it
    // and a row's id stays its index in m_iCloudBackups.
    m_iCloudBackups.clear();
    if (m_pICloudBackupListView != nullptr)
        m_pICloudBackupListView->ClearICloudBackupRows();
    const quint64 count = core->GetEntryCount();
    for (quint64 i = 0; i < count; ++i) {
        ICoreDataEntry* entry = core->GetEntry(i);
        if (entry == nullptr || entry->GetKind() != EntryKind::ICloudBackup)
            continue;
        m_iCloudBackups.push_back(entry);
        if (m_pICloudBackupListView != nullptr)
            m_pICloudBackupListView->AddICloudBackupRow(entry);
    }
    if (m_pICloudBackupListView != nullptr)
        m_pICloudBackupListView->ShowICloudListLoaded();
}

void SalvoMainWindow::slotChooseDownloadICloudId(int nId)
{
    if (nId < 0 || static_cast<size_t>(nId) >= m_iCloudBackups.size())
        return;
    m_nICloudId = nId;
    slotChooseiCloudDownloadType(nId, false);
}

void SalvoMainWindow::slotChooseiCloudDownloadType(int nId, bool isBack)
{
    if (m_pICloudFileTypeSelectView == nullptr) {
        m_pICloudFileTypeSelectView = new FileTypeSelectView(RESTORE_ICLOUD_DOWNLOAD, nId, this);
        PlacePage(m_pICloudFileTypeSelectView);
        connect(m_pICloudFileTypeSelectView, &FileTypeSelectView::signalScanICloudData, this, &SalvoMainWindow::slotICloudDownload);
        connect(m_pICloudFileTypeSelectView, &FileTypeSelectView::signalBackICloudList, this, &SalvoMainWindow::slotICloudListView);
    }
    // Refilled with every type ticked for this backup, unless coming back from its scan.
    if (!isBack)
        m_pICloudFileTypeSelectView->SetRestoreFileTypes(true, nId, false);
    ShowPage(m_pICloudFileTypeSelectView);
}

void SalvoMainWindow::slotICloudDownload(int nId)
{
    if (m_pICloudDownloadView == nullptr) {
        m_pICloudDownloadView = new iCloudDownloadView(nId, this);
        PlacePage(m_pICloudDownloadView);
        iCloudDownloadView* page = m_pICloudDownloadView;
        connect(this, &SalvoMainWindow::signaliCloudDownloadProgress, page, &iCloudDownloadView::slotProgressBarValue);
        connect(this, &SalvoMainWindow::signaliCloudDownloadTotal, page, &iCloudDownloadView::slotDownloadTotal);
        connect(page, &iCloudDownloadView::signalStopDownload, this, &SalvoMainWindow::slotStopICloudDownload);
    }
    // The page is reused: it takes this download's id so that its Stop names this backup.
    m_pICloudDownloadView->StartDownload(nId);
    ShowPage(m_pICloudDownloadView);
    // The page waits for this download until it ends or the user stops it,
    // also when the core could not start it: Stop must always lead back.
    m_bICloudDownloadRunning = true;
    m_pICloudDownloader = nullptr;
    slotCheckDownloadType(nId);
    TellHost(MSG_MODULE_BUSY);
}

void SalvoMainWindow::slotCheckDownloadType(int nId)
{
    if (nId < 0 || static_cast<size_t>(nId) >= m_iCloudBackups.size())
        return;
    m_underWay.chosenFileTypes.clear();
    if (m_pICloudFileTypeSelectView != nullptr)
        m_pICloudFileTypeSelectView->GetSelected(m_underWay.chosenFileTypes);
    ICoreDataEntry* backup = m_iCloudBackups[static_cast<size_t>(nId)];
    if (backup == nullptr)
        return;
    m_underWay.pICloudBackup = backup;
    auto* downloader = static_cast<ICoreDataExtractor*>(backup->GetExtractor());
    if (downloader == nullptr)
        return;
    for (const FileTypeItem& item : qAsConst(m_underWay.chosenFileTypes)) {
        const int category = ScanFlow::ExtractionCategoryOf(item.m_nId);
        if (category != 0)
            downloader->AddAppType(category);
    }
    m_bICloudDownloadRunning = true;
    m_pICloudDownloader = downloader;
    downloader->Start(m_pDownloadCallBack, QString());
}

void SalvoMainWindow::slotStopICloudDownload(int nId)
{
    if (m_pICloudDownloadView == nullptr)
        return;
    VLMessageBox* box = NewWindowBox(QStringLiteral("Are you sure that you want to stop downloading?"),
                                     VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
    box->SetButtonTexts(tr("Stop "), tr("Continue"), tr("Stop"), tr("Continue"));
    // Core events run during the question: a download that ended meanwhile
    // has nothing left to stop.
    if (RunBox(box) != VLMessageBox::Button_Ok || !m_bICloudDownloadRunning)
        return;
    m_pICloudDownloadView->hide();
    m_bICloudDownloadRunning = false;
    // Only a download that was started has anything to stop.
    if (ICoreDataExtractor* downloader = std::exchange(m_pICloudDownloader, nullptr))
        downloader->Stop();
    TellHost(MSG_MODULE_IDLE);
    slotChooseiCloudDownloadType(nId, false);
}

void SalvoMainWindow::slotICloudDownloadFinished()
{
    // A completion that was already on its way when the user stopped the
    // download starts nothing, nor does one while the page waits for a
    // download that never started.
    if (!m_bICloudDownloadRunning || m_pICloudDownloader == nullptr)
        return;
    m_bICloudDownloadRunning = false;
    m_pICloudDownloader = nullptr;
    m_pScanFlow->ScanDownloadedBackup();
}
