// The restore-mode page and the checks before every restore: device,
// iTunes backup encryption, iOS versions, one device.
#include "RestoreModeFlow.h"

#include <QPointer>
#include <algorithm>

#include "AppRestoreTable.h"
#include "CITunesPasswordWindow.h"
#include "DeviceLookup.h"
#include "Full_ParticalRestoreView.h"
#include "ModalSeam.h"
#include "RestoreUnderWay.h"
#include "SalvoLogging.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataPasswordSetter.h"
#include "contract/SE_ApplicationType.h"

namespace {

// Wipes a password held only by this string, then drops it.
void WipePassword(QString& password)
{
    // The zeros are written over every character before the string is dropped, because clear()
    // alone would release the buffer with the password still in it. They reach the real text only
    // while no other QString shares that buffer; with a second holder Qt detaches, and fill()
    // writes into a new copy.
    password.fill(QChar(0));
    password.clear();
}

} // namespace

RestoreModeFlow::RestoreModeFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::RestoreMode& own, QObject* parent)
    : QObject(parent), m_frame(frame), m_underWay(underWay), m_own(own)
{
}

void RestoreModeFlow::slotRestoreGuideShow(RestoreType eType)
{
    // Only a full restore asks about encryption before its page appears; the other types meet that
    // check at Next. The step is begun right here, so a later step makes the password answer
    // stale.
    if (eType == RESTORE_FULL_BACKUP) {
        if (!CheckBackupEncryption(m_frame.BeginStep()))
            return;
    }
    // The page is made once and kept. Its connects belong inside this block: made again on each
    // visit, they would run the next step several times for one press.
    if (m_pRestoreGuideView == nullptr) {
        m_pRestoreGuideView = new Full_ParticalRestoreView(eType, m_frame.FrameWidget());
        m_frame.PlacePage(m_pRestoreGuideView);
        connect(m_pRestoreGuideView, &Full_ParticalRestoreView::signalRestoreModuleBack, this,
                &RestoreModeFlow::restoreModeBack);
        // Both restore buttons of the page lead to the same step.
        connect(m_pRestoreGuideView, &Full_ParticalRestoreView::signalRestoreNext, this,
                &RestoreModeFlow::slotRestoreGuideNextShow);
    }
    // The constructor's type holds for the first visit only, so every visit sets the type again
    // before the device part is filled.
    m_pRestoreGuideView->Init(eType);
    RefreshDeviceInformation(eType);
    m_frame.ShowPage(m_pRestoreGuideView);
}

void RestoreModeFlow::slotRestoreGuideNextShow(RestoreType eType)
{
    const SalvoFrame::StepOrigin origin = m_frame.BeginStep();
    if (!CheckDeviceAndEncryption(origin))
        return;

    m_own.bBackupNewer = false;
    if ((eType == RESTORE_FULL_BACKUP || eType == RESTORE_PARTIAL_BACKUP || eType == RESTORE_MESSAGES
         || eType == RESTORE_ICLOUD_LOCAL)
        && m_underWay.listing.pSelectedBackup != nullptr && m_underWay.devices.pCurrentDevice != nullptr)
        m_own.bBackupNewer = DeviceLookup::IsBackupNewerThanDevice(m_underWay.listing.pSelectedBackup->GetVersion(), m_underWay.devices.pCurrentDevice->GetVersion());

    switch (eType) {
    case RESTORE_FULL_BACKUP:
        if (m_own.bBackupNewer) {
            m_frame.RunWindowBox(tr("The program doesn't support to restore the backups made for a newer iOS version to a device running an older iOS version."),
                                 VLMessageBox::Button_Ok);
            return;
        }
        if (!CheckOneDevice())
            return;
        emit restoreWanted(RESTORE_FULL_BACKUP);
        break;
    case RESTORE_MESSAGES:
        if (m_own.bBackupNewer) {
            m_frame.RunWindowBox(tr("The program doesn't support to restore the messages from the backups made for a newer iOS version to a device running an older iOS version."),
                                 VLMessageBox::Button_Ok);
            return;
        }
        StartAppScan(eType);
        break;
    case RESTORE_PARTIAL_BACKUP:
    case RESTORE_ICLOUD_LOCAL:
        emit fileTypesWanted(eType, false);
        break;
    default:
        // The other apps' restores scan their one data type.
        StartAppScan(eType);
        break;
    }
}

void RestoreModeFlow::StartAppScan(RestoreType eType)
{
    const AppRestoreRow* app = AppRestoreTable::Find(eType);
    if (app == nullptr)
        return;
    FileTypeItem item;
    item.m_nId = app->nFileTypeId;
    item.m_strName = QString::fromLatin1(app->szName);
    emit chosenTypesScanWanted(eType, {item});
}

void RestoreModeFlow::slotScanResultNext(int nType)
{
    const RestoreType eType = static_cast<RestoreType>(nType);
    const SalvoFrame::StepOrigin origin = m_frame.BeginStep();
    if (!CheckDeviceAndEncryption(origin))
        return;

    ICoreDataEntry* backup = nullptr;
    if (eType == RESTORE_PARTIAL_BACKUP || eType == RESTORE_MESSAGES || eType == RESTORE_ICLOUD_LOCAL)
        backup = m_underWay.listing.pSelectedBackup;
    else if (eType == RESTORE_ICLOUD_DOWNLOAD)
        backup = m_underWay.iCloud.pICloudBackup;
    if (backup != nullptr && m_underWay.devices.pCurrentDevice != nullptr
        && DeviceLookup::IsBackupNewerThanDevice(backup->GetVersion(), m_underWay.devices.pCurrentDevice->GetVersion())) {
        const QVector<int> checked = m_underWay.scan.pScanResultView != nullptr ? m_underWay.scan.pScanResultView->GetCheckedAppTypes() : QVector<int>();
        // The other apps' data restores to an older iOS; messages do not.
        const bool thirdApp = std::any_of(checked.cbegin(), checked.cend(), [](int kind) {
            const AppRestoreRow* app = AppRestoreTable::FindByAppType(kind);
            return app != nullptr && app->eType != RESTORE_MESSAGES;
        });
        const bool messagesOrContacts = checked.contains(APP_TYPE_MESSAGE) || checked.contains(APP_TYPE_CONTACT);
        const QString refusal = tr("The program doesn't support to restore the messages from the backups made for a newer iOS version to a device running an older iOS version.");
        if (!thirdApp) {
            m_frame.RunWindowBox(refusal, VLMessageBox::Button_Ok);
            return;
        }
        if (messagesOrContacts) {
            const int answer = m_frame.RunWindowBox(refusal + tr("  Do you still want to restore the other selected types of data?"),
                                                    VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
            if (answer != VLMessageBox::Button_Ok || !SalvoFrame::IsStepCurrent(origin))
                return;
        } else {
            qCDebug(lcSalvoShell) << "Backup newer than the device: only third-party app data is restored";
        }
    }

    if (!CheckOneDevice())
        return;
    emit restoreWanted(eType);
}

bool RestoreModeFlow::CheckDeviceAndEncryption(const SalvoFrame::StepOrigin& origin)
{
    if (!DeviceLookup(m_frame, m_underWay).IsDeviceConnected()) {
        emit connectDeviceWanted();
        return false;
    }
    return CheckBackupEncryption(origin);
}

bool RestoreModeFlow::CheckOneDevice()
{
    if (DeviceLookup(m_frame, m_underWay).GetConnectedDeviceCount() <= 1)
        return true;
    m_frame.RunWindowBox(tr("More than one device is connected. To keep the program running smoothly, please connect only one device."),
                         VLMessageBox::Button_Ok);
    return false;
}

bool RestoreModeFlow::CheckBackupEncryption(const SalvoFrame::StepOrigin& origin)
{
    if (!DeviceLookup(m_frame, m_underWay).IsDeviceBackupEncrypted())
        return true;
    if (DeviceLookup(m_frame, m_underWay).IsIOS10OrLater()) {
        m_frame.RunWindowBox(tr("You have encrypted your iTunes. Please open iTunes and turn off iTunes backup encryption to continue the process."),
                             VLMessageBox::Button_Ok);
        return false;
    }

    QPointer<CITunesPasswordWindow> dialog =
        new CITunesPasswordWindow(tr("You have encrypted your iTunes. Please enter the password for iTunes to continue."), m_frame.FrameWidget());
    dialog->SetFocusToPassword();
    dialog->SetTitle(m_frame.WindowBoxTitle());
    ModalSeam::exec(dialog);
    if (origin.window == nullptr || dialog == nullptr)
        return false;
    const bool accepted = dialog->GetResult() == CITunesPasswordWindow::ResultContinue;
    QString password = accepted ? dialog->GetPassword() : QString();
    // The field lets go first, so the wipe below reaches the only copy left.
    dialog->ClearPassword();
    delete dialog.data();
    if (!accepted || !SalvoFrame::IsStepCurrent(origin)) {
        WipePassword(password);
        return false;
    }

    // A device lost or replaced during the question gets no password.
    ICoreDataPasswordSetter* setter = DeviceLookup(m_frame, m_underWay).IsDeviceConnected() && m_underWay.devices.pCurrentDevice != nullptr
        ? static_cast<ICoreDataPasswordSetter*>(m_underWay.devices.pCurrentDevice->GetExtractor())
        : nullptr;
    if (setter == nullptr) {
        WipePassword(password);
        return false;
    }
    setter->SetPassword(password);
    WipePassword(password);

    if (m_underWay.devices.pCurrentDevice->IsEncrypted()) {
        m_frame.RunWindowBox(tr("Incorrect password entered. Please try again."), VLMessageBox::Button_Ok);
        return false;
    }
    return true;
}

void RestoreModeFlow::ShowDeviceConnecting()
{
    if (m_pRestoreGuideView != nullptr)
        m_pRestoreGuideView->ShowDeviceConnecting();
}

void RestoreModeFlow::slotRefreshDeviceInformation()
{
    // A device can change before the page was ever opened, so a missing page is normal here.
    if (m_pRestoreGuideView != nullptr)
        RefreshDeviceInformation(m_pRestoreGuideView->GetRestoreType());
}

void RestoreModeFlow::RefreshDeviceInformation(RestoreType eType)
{
    Q_UNUSED(eType);
    if (m_pRestoreGuideView == nullptr)
        return;
    const DeviceLookup lookup(m_frame, m_underWay);
    if (lookup.IsDeviceConnected()) {
        QString connectText;
        QString availableText;
        lookup.GetDeviceInformation(connectText, availableText);
        ICoreDataEntry* device = m_underWay.devices.pCurrentDevice;
        m_pRestoreGuideView->ShowDeviceConnected(device->GetProductType(), device->GetName(), availableText,
                                                 device->GetSerialNumber());
    } else {
        m_pRestoreGuideView->ShowNoDevice();
    }
}
