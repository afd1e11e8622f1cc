#ifndef DEVICEFLOW_H
#define DEVICEFLOW_H

#include <QObject>
#include <QPointer>
#include <QVector>

#include "RestoreUnderWay.h"

class CCallBackConnectState;
class CCallBackListeniPhone;
class ConnectDevicePop;
class ICoreDataEntry;
class SalvoFrame;
class VLMessageBox;

// Device tracking: the current device, its events, the connect prompt and
// the device boxes. Pages that show the device refresh on its signal; what
// the device entries say is DeviceLookup's, for every flow alike.
class DeviceFlow : public QObject
{
    Q_OBJECT

public:
    // Reads the restore under way, writes only its own share of it.
    DeviceFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::Devices& own, QObject* parent);

    void ListenDevice();
    void CallBackListenIPhone(int eType, quint64 nValue);
    void CallBackDeviceState(int eState);


signals:
    void signalConnectiPhone();
    void signalDeviceDisconnect(bool isDisconnect);
    void signalDeviceConnectBegin();
    void signalDeviceNotTrusted();
    void signalGetiPhoneInformation();
    // The device came or went while the window is shown.
    void deviceInformationChanged(bool isConnect);

public slots:
    void slotConnectiPhone();
    void slotGetiPhoneInformation();
    void slotDeviceNotTrusted();
    void slotRefreshDeviceInformation(bool isConnect);
    void ShowConnectDevicePop();

private:
    SalvoFrame& m_frame;
    const RestoreUnderWay& m_underWay;
    RestoreUnderWay::Devices& m_own;

    ConnectDevicePop* m_pConnectDevicePop = nullptr;
    CCallBackListeniPhone* m_pDeviceListenCallBack = nullptr;
    CCallBackConnectState* m_pDeviceStateCallBack = nullptr;

    // Device boxes open now; an event of the same kind does not stack another.
    QPointer<VLMessageBox> m_pTrustBox;
    QPointer<VLMessageBox> m_pSecondDeviceBox;
};

#endif // DEVICEFLOW_H
