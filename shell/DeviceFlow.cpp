// Device tracking: the current device, its events, the connect prompt and
// the device boxes.
#include "DeviceFlow.h"

#include "FrameEvents.h"
#include <QCoreApplication>

#include "CCallBackConnectState.h"
#include "CCallBackListeniPhone.h"
#include "ConnectDevicePop.h"
#include "DeviceLookup.h"
#include "ModalSeam.h"
#include "OneLineText.h"
#include "RestoreUnderWay.h"
#include "SalvoFrame.h"
#include "VLMessageBox.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectState.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataManager.h"

DeviceFlow::DeviceFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::Devices& own, QObject* parent)
    : QObject(parent), m_frame(frame), m_underWay(underWay), m_own(own)
{
    m_pDeviceListenCallBack = frame.KeepCallBack<CCallBackListeniPhone>();
    m_pDeviceStateCallBack = frame.KeepCallBack<CCallBackConnectState>();
    connect(&frame.Events(), &FrameEvents::deviceEvent, this, &DeviceFlow::CallBackListenIPhone);
    connect(&frame.Events(), &FrameEvents::deviceStateEvent, this, &DeviceFlow::CallBackDeviceState);
}

// Without a core nothing is registered, and the call is not repeated from here.
void DeviceFlow::ListenDevice()
{
    if (ICoreDataManager* core = m_frame.Core())
        core->RegisterDeviceListener(m_pDeviceListenCallBack);
}

// Runs the flow's own slot before the signal, so directly connected receivers of a connect event
// find the current device already chosen anew.
void DeviceFlow::CallBackListenIPhone(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    switch (eType) {
    case DeviceEvent::Connected:
        slotConnectiPhone();
        emit signalConnectiPhone();
        break;
    case DeviceEvent::Disconnected:
        // The current device pointer is left as it was; UsableCurrentDevice() later accepts it
        // only if the core still lists it.
        slotRefreshDeviceInformation(false);
        emit signalDeviceDisconnect(false);
        break;
    case DeviceEvent::ConnectBegin:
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

// Connected and not-trusted can arrive here as well as through CallBackListenIPhone. Both paths
// share the same slots, which bear repetition: the current device is chosen from scratch each
// time, and an open box is not stacked.
void DeviceFlow::CallBackDeviceState(int eState)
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

void DeviceFlow::slotConnectiPhone()
{
    m_own.pCurrentDevice = nullptr;
    int usable = 0;
    for (ICoreDataEntry* entry : DeviceLookup(m_frame, m_underWay).DeviceEntries()) {
        // The first device entry is current, usable or not.
        if (m_own.pCurrentDevice == nullptr)
            m_own.pCurrentDevice = entry;
        if (entry->GetState() != EntryState::Usable)
            continue;
        if (m_pConnectDevicePop != nullptr)
            m_pConnectDevicePop->hide();
        ++usable;
        if (usable == 1 || m_frame.IsFrameHidden()) {
            slotRefreshDeviceInformation(true);
            continue;
        }
        // A second usable device while the window is shown: one warning at a time.
        if (m_pSecondDeviceBox == nullptr)
            m_frame.RunWindowBox(tr("You have connected %1. Don't connect another device during this process to avoid any error.")
                                     .arg(OneLineText::Safe(entry->GetName())),
                                 VLMessageBox::Button_Ok, &m_pSecondDeviceBox);
        return;
    }
}

void DeviceFlow::slotGetiPhoneInformation()
{
    if (m_own.pCurrentDevice == nullptr)
        return;
    slotRefreshDeviceInformation(true);
    if (m_pConnectDevicePop != nullptr)
        m_pConnectDevicePop->hide();
}

void DeviceFlow::slotDeviceNotTrusted()
{
    // Dropped while hidden; one trust box at a time.
    if (m_frame.IsFrameHidden() || m_pTrustBox != nullptr)
        return;
    // The QPointer becomes null by itself when the box is deleted, which lets a later event open a
    // new one.
    m_frame.RunWindowBox(tr("Please trust this computer on your device. Then wait for a few seconds and reconnect your device."),
                         VLMessageBox::Button_Ok, &m_pTrustBox);
}

// A change that comes while the window is hidden is not stored for later.
void DeviceFlow::slotRefreshDeviceInformation(bool isConnect)
{
    if (m_frame.IsFrameHidden())
        return;
    emit deviceInformationChanged(isConnect);
}

void DeviceFlow::ShowConnectDevicePop()
{
    // Built on first use and then reused, so the title and animation are set once. The connect
    // slots hide it when a device is ready.
    if (m_pConnectDevicePop == nullptr) {
        m_pConnectDevicePop = new ConnectDevicePop(m_frame.FrameWidget());
        m_pConnectDevicePop->SetTitle(m_frame.WindowBoxTitle());
        m_pConnectDevicePop->SetGif(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/Skin/GIF/Connect.gif"));
    }
    // Already asking: a second request does not stack another run.
    if (m_pConnectDevicePop->isVisible())
        return;
    ModalSeam::exec(m_pConnectDevicePop);
}
