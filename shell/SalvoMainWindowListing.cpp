// The backup list: enumeration of the restore sources, the choice of a
// backup and the full/partial choice page.
#include "CCallBackGetRestoreBackup.h"
#include "contract/ICallBackConnectITunes.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataManager.h"
#include "contract/ModuleMessage.h"
#include "RestoreBackupListView.h"
#include "RestoreFullBackupGuideView.h"
#include "SE_BackupListMode.h"
#include "SE_BackupType.h"
#include "SalvoMainWindow.h"
#include "VLMessageBox.h"

void SalvoMainWindow::RequestBackupList()
{
    m_nEntryReadCount = 0;
    m_underWay.pSelectedBackup = nullptr;
    m_localBackups.clear();
    if (m_moduleData.m_pCoreData != nullptr)
        m_moduleData.m_pCoreData->EnumRestoreBackups(m_pBackupListCallBack);
}

void SalvoMainWindow::CallBackGetRestoreBackup(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    slotGetRestoreBackupList(eType);
    emit signalGetBackupInformation(eType);
}

void SalvoMainWindow::slotGetRestoreBackupList(int eType)
{
    // Reads the entries the core added since the last event into the list page; Complete ends it.
    ICoreDataManager* core = m_moduleData.m_pCoreData;
    if (core == nullptr)
        return;
    const quint64 count = core->GetEntryCount();
    if (eType == BackupListEvent::Complete) {
        if (m_pBackupListView != nullptr)
            m_pBackupListView->ShowLocalListLoaded();
        TellHost(MSG_MODULE_IDLE);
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

void SalvoMainWindow::slotRestoreBackupListShow(bool isReturn)
{
    if (m_pBackupListView == nullptr) {
        m_pBackupListView = new RestoreBackupListView(int(SE_BackupListMode::Local), this);
        m_pBackupListView->InitLocalBackupPage();
        PlacePage(m_pBackupListView);
        connect(m_pBackupListView, &RestoreBackupListView::signalBackupListNext, this, &SalvoMainWindow::slotBackupListNext);
        connect(m_pBackupListView, &RestoreBackupListView::signalJumpICloudLogin, this, &SalvoMainWindow::slotLoginICloudView);
        connect(m_pBackupListView, &RestoreBackupListView::signalBackkupEncrypted, this, &SalvoMainWindow::slotBackupEncrytedTip);
    }
    // A return shows the list as it was left: rows, filter and selection.
    if (!isReturn)
        m_pBackupListView->ResetLocalBackupPage();
    ShowPage(m_pBackupListView);
}

void SalvoMainWindow::slotRestoreBackupListShow()
{
    slotRestoreBackupListShow(false);
}

void SalvoMainWindow::slotReturnRestoreBackupListView()
{
    // Back to the list as it was.
    slotRestoreBackupListShow(true);
}

void SalvoMainWindow::slotBackupListNext(int nId)
{
    // An id from before the latest enumeration can no longer name an entry.
    if (nId < 0 || static_cast<size_t>(nId) >= m_localBackups.size() || m_localBackups[nId] == nullptr)
        return;
    m_underWay.pSelectedBackup = m_localBackups[nId];
    const int type = m_underWay.pSelectedBackup->GetBackupType();
    const bool encrypted = m_underWay.pSelectedBackup->IsEncrypted();
    m_underWay.nBackupSize = m_underWay.pSelectedBackup->GetSize();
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
        slotRestoreGuideShow(RESTORE_WECHAT);
        break;
    case SE_BackupType::WhatsApp:
        slotRestoreGuideShow(RESTORE_WHATSAPP);
        break;
    case SE_BackupType::Message:
        slotRestoreGuideShow(RESTORE_MESSAGES);
        break;
    case SE_BackupType::ICloud:
        slotRestoreGuideShow(RESTORE_ICLOUD_LOCAL);
        break;
    case SE_BackupType::Contacts:
        // No restore road for contacts or for combined app backups: stay on the list.
        break;
    }
}

void SalvoMainWindow::slotBackupEncrytedTip()
{
    RunWindowBox(tr("Due to the limitation of iTunes, Velmora doesn't supports restoring the encrypted iTunes backup for now."),
                 VLMessageBox::Button_Ok);
}

void SalvoMainWindow::slotCheckRestoreType(RestoreType eType)
{
    if (eType == RESTORE_FULL_BACKUP)
        slotRestoreFullBackupGuideShow(eType);
    else
        slotRestoreGuideShow(eType);
}

void SalvoMainWindow::slotRestoreFullBackupGuideShow(RestoreType eType)
{
    if (m_pFullBackupGuideView == nullptr) {
        m_pFullBackupGuideView = new RestoreFullBackupGuideView(this);
        PlacePage(m_pFullBackupGuideView);
        connect(m_pFullBackupGuideView, &RestoreFullBackupGuideView::signalsBack, this, &SalvoMainWindow::slotReturnRestoreBackupListView);
        connect(m_pFullBackupGuideView, &RestoreFullBackupGuideView::signalFullRestore, this, &SalvoMainWindow::slotRestoreGuideShow);
        connect(m_pFullBackupGuideView, &RestoreFullBackupGuideView::signalPartialRestore, this, &SalvoMainWindow::slotRestoreGuideShow);
    }
    // Only the restore-mode page shows the device; it is kept current for a later return to it.
    RefreshDeviceInformation(eType);
    ShowPage(m_pFullBackupGuideView);
}

void SalvoMainWindow::slotCheckRestoreGuideReturnType(RestoreType eType)
{
    if (eType == RESTORE_FULL_BACKUP || eType == RESTORE_PARTIAL_BACKUP)
        slotRestoreFullBackupGuideShow(eType);
    else
        slotRestoreBackupListShow(true);
}
