// The iCloud road: sign-in, the account's backups, the data types and the
// download.
#include "ICloudFlow.h"

#include "FrameEvents.h"
#include "AppRestoreTable.h"
#include "CCallBackBackupData.h"
#include "CCallBackConnectiCloud.h"
#include "FileTypeSelectView.h"
#include "LoginICould.h"
#include "RestoreBackupListView.h"
#include "RestoreUnderWay.h"
#include "SE_BackupListMode.h"
#include "SICloudAccount.h"
#include "SalvoFrame.h"
#include "VLMessageBox.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectICloud.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataExtractor.h"
#include "contract/ICoreDataManager.h"
#include "contract/ModuleMessage.h"
#include "iCloudDownloadView.h"

ICloudFlow::ICloudFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::ICloud& own, QObject* parent)
    : QObject(parent), m_frame(frame), m_underWay(underWay), m_own(own)
{
    m_pDownloadCallBack = frame.KeepCallBack<CCallBackBackupData>(EntryKind::ICloudBackup);
    m_pICloudCallBack = frame.KeepCallBack<CCallBackConnectiCloud>(EntryKind::ICloudBackup);
    connect(&frame.Events(), &FrameEvents::iCloudEvent, this, &ICloudFlow::CallBackLoginICloud);
    connect(&frame.Events(), &FrameEvents::downloadEvent, this, &ICloudFlow::CallBackBackupICloud);
}

void ICloudFlow::CallBackLoginICloud(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    // The sign-in page hears of the answer once it exists.
    LoginICould* page = m_pLoginICloudView;
    switch (eType) {
    case ICloudEvent::SignedIn:
        if (page != nullptr) {
            // The page hides itself before the account list is shown.
            page->slot_LoginFinish();
            slotICloudLoginSucceed();
        }
        emit signaliCloudLoginSucceed();
        break;
    case ICloudEvent::ListMore:
    case ICloudEvent::ListComplete:
        slotGetICloudList(eType);
        emit signalGetICloudInformation(eType);
        break;
    case ICloudEvent::WrongPassword:
        if (page != nullptr)
            page->slot_LoginPasswordError();
        emit signaliCloudLoginPasswordError();
        m_frame.TellHost(MSG_MODULE_IDLE);
        break;
    case ICloudEvent::NetworkError:
        if (page != nullptr)
            page->slotLoginNetworkError();
        emit signaliCloudLoginNetworkError();
        m_frame.TellHost(MSG_MODULE_IDLE);
        break;
    case ICloudEvent::TwoStepVerification:
        if (page != nullptr)
            slotICloudTwoStepVerificationTip();
        emit signalICloudTwoStepVerification();
        break;
    case ICloudEvent::Refused:
    case ICloudEvent::Failed:
        if (page != nullptr)
            page->slot_LoginFaild();
        emit signaliCloudLoginFailed();
        m_frame.TellHost(MSG_MODULE_IDLE);
        break;
    default:
        break;
    }
}

void ICloudFlow::CallBackBackupICloud(int eType, quint64 nValue, quint64 nValue2)
{
    Q_UNUSED(nValue2);
    if (eType == BackupEvent::Started || eType == BackupEvent::Progress) {
        if (m_pICloudDownloadView != nullptr)
            m_pICloudDownloadView->slotProgressBarValue(nValue);
        emit signaliCloudDownloadProgress(nValue);
    } else if (eType == BackupEvent::Finished) {
        slotICloudDownloadFinished();
        emit signalICloudDownloadFinished();
    }
}

void ICloudFlow::ReturnToDownloadTypes()
{
    slotChooseiCloudDownloadType(m_nICloudId, true);
}

void ICloudFlow::slotLoginICloudView()
{
    if (m_pLoginICloudView == nullptr) {
        m_pLoginICloudView = new LoginICould(m_frame.FrameWidget());
        m_frame.PlacePage(m_pLoginICloudView);
        LoginICould* page = m_pLoginICloudView;
        connect(page, &LoginICould::signal_Login, this, &ICloudFlow::slotCheckICloudLogin);
        connect(page, &LoginICould::signal_ToHome, this, [this] { emit backupListWanted(true); });
    }
    m_pLoginICloudView->ResetInput();
    m_frame.ShowPage(m_pLoginICloudView);
}

void ICloudFlow::slotCheckICloudLogin()
{
    if (m_pLoginICloudView == nullptr)
        return;
    ICoreDataManager* core = m_frame.Core();
    if (core == nullptr) {
        m_pLoginICloudView->slot_LoginFaild();
        return;
    }
    // The credentials live only for this call; the password goes to the core and nowhere else.
    SICloudAccount account;
    m_pLoginICloudView->GetAccount(&account);
    m_own.pICloudBackup = nullptr;
    m_iCloudBackups.clear();
    core->LoginICloud(m_pICloudCallBack, account.strAppleId, account.strPassword);
    account.ClearPassword();
    m_frame.TellHost(MSG_MODULE_BUSY);
}

void ICloudFlow::slotICloudLoginSucceed()
{
    slotICloudListView(false);
}

void ICloudFlow::slotICloudTwoStepVerificationTip()
{
    // Two-step verification cannot be answered here; it ends like a refused sign-in.
    m_frame.TellHost(MSG_MODULE_IDLE);
    if (m_pLoginICloudView != nullptr)
        m_pLoginICloudView->slot_LoginFaild();
}

void ICloudFlow::slotICloudListView(bool isDowndownReturn)
{
    if (m_pICloudBackupListView == nullptr) {
        m_pICloudBackupListView = new RestoreBackupListView(int(SE_BackupListMode::ICloud), m_frame.FrameWidget());
        m_pICloudBackupListView->InitICloudBackupPage();
        m_frame.PlacePage(m_pICloudBackupListView);
        connect(m_pICloudBackupListView, &RestoreBackupListView::signalDownloadICloud, this, &ICloudFlow::slotChooseDownloadICloudId);
        connect(m_pICloudBackupListView, &RestoreBackupListView::signalJumpICloudLogin, this, &ICloudFlow::slotLoginICloudView);
    }
    m_frame.SwitchPage(m_pICloudBackupListView);
    // A return from the data types keeps the rows; a new sign-in drops those of the last one.
    if (!isDowndownReturn)
        m_pICloudBackupListView->ClearICloudBackupRows();
    if (m_pLoginICloudView != nullptr)
        m_pICloudBackupListView->SetAccountText(m_pLoginICloudView->GetAppleId());
    m_pICloudBackupListView->show();
}

void ICloudFlow::slotGetICloudList(int eType)
{
    if (eType != ICloudEvent::ListComplete)
        return;
    m_frame.TellHost(MSG_MODULE_IDLE);
    ICoreDataManager* core = m_frame.Core();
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

void ICloudFlow::slotChooseDownloadICloudId(int nId)
{
    if (nId < 0 || static_cast<size_t>(nId) >= m_iCloudBackups.size())
        return;
    m_nICloudId = nId;
    slotChooseiCloudDownloadType(nId, false);
}

void ICloudFlow::slotChooseiCloudDownloadType(int nId, bool isBack)
{
    if (m_pICloudFileTypeSelectView == nullptr) {
        m_pICloudFileTypeSelectView = new FileTypeSelectView(RESTORE_ICLOUD_DOWNLOAD, nId, m_frame.FrameWidget());
        m_frame.PlacePage(m_pICloudFileTypeSelectView);
        connect(m_pICloudFileTypeSelectView, &FileTypeSelectView::signalScanICloudData, this, &ICloudFlow::slotICloudDownload);
        connect(m_pICloudFileTypeSelectView, &FileTypeSelectView::signalBackICloudList, this, &ICloudFlow::slotICloudListView);
    }
    // Refilled with every type ticked for this backup, unless coming back from its scan.
    if (!isBack)
        m_pICloudFileTypeSelectView->SetRestoreFileTypes(true, nId, false);
    m_frame.ShowPage(m_pICloudFileTypeSelectView);
}

void ICloudFlow::slotICloudDownload(int nId)
{
    if (m_pICloudDownloadView == nullptr) {
        m_pICloudDownloadView = new iCloudDownloadView(nId, m_frame.FrameWidget());
        m_frame.PlacePage(m_pICloudDownloadView);
        connect(m_pICloudDownloadView, &iCloudDownloadView::signalStopDownload, this, &ICloudFlow::slotStopICloudDownload);
    }
    // The page is reused: it takes this download's id so that its Stop names this backup.
    m_pICloudDownloadView->StartDownload(nId);
    m_frame.ShowPage(m_pICloudDownloadView);
    // The page waits for this download until it ends or the user stops it,
    // also when the core could not start it: Stop must always lead back.
    m_bICloudDownloadRunning = true;
    m_pICloudDownloader = nullptr;
    slotCheckDownloadType(nId);
    m_frame.TellHost(MSG_MODULE_BUSY);
}

void ICloudFlow::slotCheckDownloadType(int nId)
{
    if (nId < 0 || static_cast<size_t>(nId) >= m_iCloudBackups.size())
        return;
    m_own.downloadTypes.clear();
    if (m_pICloudFileTypeSelectView != nullptr)
        m_pICloudFileTypeSelectView->GetSelected(m_own.downloadTypes);
    ICoreDataEntry* backup = m_iCloudBackups[static_cast<size_t>(nId)];
    if (backup == nullptr)
        return;
    m_own.pICloudBackup = backup;
    auto* downloader = static_cast<ICoreDataExtractor*>(backup->GetExtractor());
    if (downloader == nullptr)
        return;
    for (const FileTypeItem& item : qAsConst(m_own.downloadTypes)) {
        const int category = AppRestoreTable::ExtractionCategoryOf(item.m_nId);
        if (category != 0)
            downloader->AddAppType(category);
    }
    m_bICloudDownloadRunning = true;
    m_pICloudDownloader = downloader;
    downloader->Start(m_pDownloadCallBack, QString());
}

void ICloudFlow::slotStopICloudDownload(int nId)
{
    if (m_pICloudDownloadView == nullptr)
        return;
    VLMessageBox* box = m_frame.NewWindowBox(QStringLiteral("Are you sure that you want to stop downloading?"),
                                             VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
    box->SetButtonTexts(tr("Stop "), tr("Continue"), tr("Stop"), tr("Continue"));
    // Core events run during the question: a download that ended meanwhile
    // has nothing left to stop.
    if (m_frame.RunBox(box) != VLMessageBox::Button_Ok || !m_bICloudDownloadRunning)
        return;
    m_pICloudDownloadView->hide();
    m_bICloudDownloadRunning = false;
    // Only a download that was started has anything to stop.
    if (ICoreDataExtractor* downloader = std::exchange(m_pICloudDownloader, nullptr))
        downloader->Stop();
    m_frame.TellHost(MSG_MODULE_IDLE);
    slotChooseiCloudDownloadType(nId, false);
}

void ICloudFlow::slotICloudDownloadFinished()
{
    // A completion that was already on its way when the user stopped the
    // download starts nothing, nor does one while the page waits for a
    // download that never started.
    if (!m_bICloudDownloadRunning || m_pICloudDownloader == nullptr)
        return;
    m_bICloudDownloadRunning = false;
    m_pICloudDownloader = nullptr;
    emit downloadedBackupScanWanted();
}
