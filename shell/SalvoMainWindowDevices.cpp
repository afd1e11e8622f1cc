// Device tracking: the current device, its events, and the device texts of
// the pages that show it.
#include "CCallBackListeniPhone.h"
#include "CJurisdictionConsole.h"
#include "CProcessConsole.h"
#include "ConnectDevicePop.h"
#include "DeviceLookup.h"
#include "ExportRestoreCommonView.h"
#include "Full_ParticalRestoreView.h"
#include "RestoreModeFlow.h"
#include "RestoreRunFlow.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectState.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataManager.h"
#include "ModalSeam.h"
#include "RestoreFullBackupGuideView.h"
#include "SalvoMainWindow.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "OneLineText.h"


// Turns device events from the core into the wizard's idea of the current device, and answers
// questions about that device. Events enter through the two CallBack handlers, which run the
// matching slot and then emit a signal for other listeners. The shared state is
// m_underWay.pCurrentDevice: slotConnectiPhone chooses it, and the query functions hand it to a
// DeviceLookup together with the core. Without a core no listener is registered.
void SalvoMainWindow::ListenDevice()
{
    if (m_moduleData.m_pCoreData != nullptr)
        m_moduleData.m_pCoreData->RegisterDeviceListener(m_pDeviceListenCallBack);
}

// The window's own slot runs before the signal in the connect, disconnect and trust cases, so
// receivers of signalConnectiPhone find pCurrentDevice already chosen. Unknown event codes are
// ignored.
void SalvoMainWindow::CallBackListenIPhone(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    switch (eType) {
    case DeviceEvent::Connected:
        slotConnectiPhone();
        emit signalConnectiPhone();
        break;
    case DeviceEvent::Disconnected:
        slotRefreshDeviceInformation(false);
        emit signalDeviceDisconnect(false);
        break;
    case DeviceEvent::ConnectBegin:
        m_pRestoreModeFlow->ShowDeviceConnecting();
        emit signalDeviceConnectBegin();
        break;
    case DeviceEvent::NotTrusted:
        slotDeviceNotTrusted();
        emit signalDeviceNotTrusted();
        break;
    default:
        break;
    }
}

// Connected and NotTrusted lead to the same slots as in CallBackListenIPhone. slotConnectiPhone
// starts over from the entry list on each run, so it can serve either source.
void SalvoMainWindow::CallBackDeviceState(int eState)
{
    switch (eState) {
    case DeviceStateEvent::InformationReady:
        slotGetiPhoneInformation();
        emit signalGetiPhoneInformation();
        break;
    case DeviceStateEvent::Connected:
        slotConnectiPhone();
        emit signalConnectiPhone();
        break;
    case DeviceStateEvent::NotTrusted:
        slotDeviceNotTrusted();
        emit signalDeviceNotTrusted();
        break;
    default:
        break;
    }
}

// Chooses the current device again from the core's entries and refreshes the pages. With an
// unusable A followed by a usable B, A becomes current, yet B still counts as the first usable
// device, hides the connect prompt and triggers the refresh.
void SalvoMainWindow::slotConnectiPhone()
{
    // Cleared first, because the loop takes an entry only while this is null. With no device
    // entries it stays null, and slotGetiPhoneInformation then does nothing.
    m_underWay.pCurrentDevice = nullptr;
    int usable = 0;
    for (ICoreDataEntry* entry : DeviceEntries()) {
        // The first device entry is current, usable or not.
        if (m_underWay.pCurrentDevice == nullptr)
            m_underWay.pCurrentDevice = entry;
        if (entry->GetState() != EntryState::Usable)
            continue;
        if (m_pConnectDevicePop != nullptr)
            m_pConnectDevicePop->hide();
        ++usable;
        // While the window is hidden, each usable device takes this branch, so the warning below
        // cannot open. While it is shown, only the first does.
        if (usable == 1 || isHidden()) {
            slotRefreshDeviceInformation(true);
            continue;
        }
        // A second usable device while the window is shown: one warning at a time.
        if (m_pSecondDeviceBox == nullptr)
            RunWindowBox(tr("You have connected %1. Don't connect another device during this process to avoid any error.")
                             .arg(OneLineText::Safe(entry->GetName())),
                         VLMessageBox::Button_Ok, &m_pSecondDeviceBox);
        // The pass ends at the second usable device, whether or not the box was already open: with
        // three usable devices, the third is not looked at.
        return;
    }
}

// Information that arrives while no device is current is dropped.
void SalvoMainWindow::slotGetiPhoneInformation()
{
    if (m_underWay.pCurrentDevice == nullptr)
        return;
    slotRefreshDeviceInformation(true);
    if (m_pConnectDevicePop != nullptr)
        m_pConnectDevicePop->hide();
}

void SalvoMainWindow::slotDeviceNotTrusted()
{
    // Dropped while hidden; one trust box at a time.
    if (isHidden() || m_pTrustBox != nullptr)
        return;
    // Handing over m_pTrustBox lets the check above notice a box that is still open when another
    // event arrives.
    RunWindowBox(tr("Please trust this computer on your device. Then wait for a few seconds and reconnect your device."),
                 VLMessageBox::Button_Ok, &m_pTrustBox);
}

// isConnect matters only to the restore run; the restore-mode page is refreshed the same way for
// both values.
void SalvoMainWindow::slotRefreshDeviceInformation(bool isConnect)
{
    if (isHidden())
        return;
    // Only the restore-mode page shows the device, so the full-restore guide
    // needs nothing more.
    m_pRestoreModeFlow->slotRefreshDeviceInformation();
    m_pRestoreRunFlow->slotRefreshDeviceInformation(isConnect);
}

// The lookup is built anew for each call, so it works with the core and current device of that
// moment.
QVector<ICoreDataEntry*> SalvoMainWindow::DeviceEntries() const
{
    return DeviceLookup(Core(), m_underWay.pCurrentDevice).DeviceEntries();
}

bool SalvoMainWindow::IsDeviceConnected()
{
    return DeviceLookup(Core(), m_underWay.pCurrentDevice).IsDeviceConnected();
}

int SalvoMainWindow::GetConnectedDeviceCount()
{
    return DeviceLookup(Core(), m_underWay.pCurrentDevice).GetConnectedDeviceCount();
}

bool SalvoMainWindow::IsDeviceBackupEncrypted()
{
    return DeviceLookup(Core(), m_underWay.pCurrentDevice).IsDeviceBackupEncrypted();
}

ICoreDataEntry* SalvoMainWindow::UsableCurrentDevice()
{
    return DeviceLookup(Core(), m_underWay.pCurrentDevice).UsableCurrentDevice();
}

// The prompt is created on first use and kept as a child of the window. slotConnectiPhone and
// slotGetiPhoneInformation hide it again once a device is there.
void SalvoMainWindow::ShowConnectDevicePop()
{
    if (m_pConnectDevicePop == nullptr) {
        m_pConnectDevicePop = new ConnectDevicePop(this);
        m_pConnectDevicePop->SetTitle(BoxTitle());
        m_pConnectDevicePop->SetGif(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/Skin/GIF/Connect.gif"));
    }
    // Already asking: a second request does not stack another run.
    if (m_pConnectDevicePop->isVisible())
        return;
    ModalSeam::exec(m_pConnectDevicePop);
}

void SalvoMainWindow::GetDeviceInformation(QString& connectText, QString& availableText)
{
    DeviceLookup(Core(), m_underWay.pCurrentDevice).GetDeviceInformation(connectText, availableText);
}

int SalvoMainWindow::ScaleToUnit(double value, double base, double& out)
{
    return DeviceLookup::ScaleToUnit(value, base, out);
}

QString SalvoMainWindow::GetUnitName(int n)
{
    return DeviceLookup::GetUnitName(n);
}

QString SalvoMainWindow::SizeText(quint64 bytes)
{
    return DeviceLookup::SizeText(bytes);
}
