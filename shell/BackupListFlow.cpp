// The backup list: enumeration of the restore sources, the choice of a
// backup and the full/partial choice page.
#include "BackupListFlow.h"

#include "FrameEvents.h"
#include "CCallBackGetRestoreBackup.h"
#include "RestoreBackupListView.h"
#include "RestoreFullBackupGuideView.h"
#include "RestoreUnderWay.h"
#include "SE_BackupListMode.h"
#include "contract/SE_BackupType.h"
#include "SalvoFrame.h"
#include "VLMessageBox.h"
#include "contract/ICallBackConnectITunes.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataManager.h"
#include "contract/ModuleMessage.h"

BackupListFlow::BackupListFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::Listing& own, QObject* parent)
    : QObject(parent), m_frame(frame), m_underWay(underWay), m_own(own)
{
    m_pBackupListCallBack = frame.KeepCallBack<CCallBackGetRestoreBackup>(EntryKind::LocalBackup);
    connect(&frame.Events(), &FrameEvents::restoreSourceEvent, this, &BackupListFlow::CallBackGetRestoreBackup);
}

void BackupListFlow::RequestBackupList()
{
    m_nEntryReadCount = 0;
    m_own.pSelectedBackup = nullptr;
    m_localBackups.clear();
    if (ICoreDataManager* core = m_frame.Core())
        core->EnumRestoreBackups(m_pBackupListCallBack);
}

void BackupListFlow::CallBackGetRestoreBackup(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    slotGetRestoreBackupList(eType);
    emit signalGetBackupInformation(eType);
}

void BackupListFlow::slotGetRestoreBackupList(int eType)
{
    // Reads the entries the core added since the last event into the list page; Complete ends it.
    ICoreDataManager* core = m_frame.Core();
    if (core == nullptr)
        return;
    const quint64 count = core->GetEntryCount();
    if (eType == BackupListEvent::Complete) {
        if (m_pBackupListView != nullptr)
            m_pBackupListView->ShowLocalListLoaded();
        m_frame.TellHost(MSG_MODULE_IDLE);
        return;
    }
    if (eType == BackupListEvent::Restarted)
        m_nEntryReadCount = 0;
    if (count == 0 || m_nEntryReadCount > count)
        return;
    for (quint64 i = m_nEntryReadCount; i < count; ++i) {
        ICoreDataEntry* entry = core->GetEntry(i);
        if (entry == nullptr) {
            // Not there yet: the next event reads on from here.
            m_nEntryReadCount = i;
            return;
        }
        const int kind = entry->GetKind();
        if (kind == EntryKind::LocalBackup || kind == EntryKind::OtherLocalBackup) {
            // A row's id is its entry's index here, so both grow together.
            m_localBackups.push_back(entry);
            if (m_pBackupListView != nullptr)
                m_pBackupListView->AddLocalBackupRow(entry);
        }
    }
    m_nEntryReadCount = count;
}

void BackupListFlow::slotRestoreBackupListShow(bool isReturn)
{
    if (m_pBackupListView == nullptr) {
        m_pBackupListView = new RestoreBackupListView(int(SE_BackupListMode::Local), m_frame.FrameWidget());
        m_pBackupListView->InitLocalBackupPage();
        m_frame.PlacePage(m_pBackupListView);
        connect(m_pBackupListView, &RestoreBackupListView::signalBackupListNext, this, &BackupListFlow::slotBackupListNext);
        connect(m_pBackupListView, &RestoreBackupListView::signalJumpICloudLogin, this, &BackupListFlow::iCloudLoginWanted);
        connect(m_pBackupListView, &RestoreBackupListView::signalBackkupEncrypted, this, &BackupListFlow::slotBackupEncrytedTip);
    }
    // A return shows the list as it was left: rows, filter and selection.
    if (!isReturn)
        m_pBackupListView->ResetLocalBackupPage();
    m_frame.ShowPage(m_pBackupListView);
}

void BackupListFlow::slotRestoreBackupListShow()
{
    slotRestoreBackupListShow(false);
}

void BackupListFlow::slotReturnRestoreBackupListView()
{
    // Back to the list as it was.
    slotRestoreBackupListShow(true);
}

void BackupListFlow::slotBackupListNext(int nId)
{
    // An id from before the latest enumeration can no longer name an entry.
    if (nId < 0 || static_cast<size_t>(nId) >= m_localBackups.size() || m_localBackups[nId] == nullptr)
        return;
    m_own.pSelectedBackup = m_localBackups[nId];
    const int type = m_own.pSelectedBackup->GetBackupType();
    const bool encrypted = m_own.pSelectedBackup->IsEncrypted();
    m_own.nBackupSize = m_own.pSelectedBackup->GetSize();
    if (encrypted) {
        slotBackupEncrytedTip();
        return;
    }
    switch (static_cast<SE_BackupType>(type)) {
    case SE_BackupType::ITunes:
    case SE_BackupType::FullBackup:
        slotRestoreFullBackupGuideShow(RESTORE_FULL_BACKUP);
        break;
    case SE_BackupType::WeChat:
        emit restoreModeWanted(RESTORE_WECHAT);
        break;
    case SE_BackupType::WhatsApp:
        emit restoreModeWanted(RESTORE_WHATSAPP);
        break;
    case SE_BackupType::Message:
        emit restoreModeWanted(RESTORE_MESSAGES);
        break;
    case SE_BackupType::ICloud:
        emit restoreModeWanted(RESTORE_ICLOUD_LOCAL);
        break;
    case SE_BackupType::Contacts:
        // No restore road for contacts or for combined app backups: stay on the list.
        break;
    }
}

void BackupListFlow::slotBackupEncrytedTip()
{
    m_frame.RunWindowBox(tr("Due to the limitation of iTunes, Velmora doesn't supports restoring the encrypted iTunes backup for now."),
                         VLMessageBox::Button_Ok);
}

void BackupListFlow::slotCheckRestoreType(RestoreType eType)
{
    if (eType == RESTORE_FULL_BACKUP)
        slotRestoreFullBackupGuideShow(eType);
    else
        emit restoreModeWanted(eType);
}

void BackupListFlow::slotRestoreFullBackupGuideShow(RestoreType eType)
{
    if (m_pFullBackupGuideView == nullptr) {
        m_pFullBackupGuideView = new RestoreFullBackupGuideView(m_frame.FrameWidget());
        m_frame.PlacePage(m_pFullBackupGuideView);
        connect(m_pFullBackupGuideView, &RestoreFullBackupGuideView::signalsBack, this, &BackupListFlow::slotReturnRestoreBackupListView);
        connect(m_pFullBackupGuideView, &RestoreFullBackupGuideView::signalFullRestore, this, &BackupListFlow::restoreModeWanted);
        connect(m_pFullBackupGuideView, &RestoreFullBackupGuideView::signalPartialRestore, this, &BackupListFlow::restoreModeWanted);
    }
    // Only the restore-mode page shows the device; it is kept current for a later return to it.
    emit restoreModeRefreshWanted(eType);
    m_frame.ShowPage(m_pFullBackupGuideView);
}

void BackupListFlow::slotCheckRestoreGuideReturnType(RestoreType eType)
{
    if (eType == RESTORE_FULL_BACKUP || eType == RESTORE_PARTIAL_BACKUP)
        slotRestoreFullBackupGuideShow(eType);
    else
        slotRestoreBackupListShow(true);
}
