#ifndef DEVICEFLOW_H
#define DEVICEFLOW_H

#include <QObject>
#include <QPointer>
#include <QVector>

class CCallBackConnectState;
class CCallBackListeniPhone;
class ConnectDevicePop;
class ICoreDataEntry;
class SalvoFrame;
class VLMessageBox;
struct RestoreUnderWay;

// Device tracking: the current device, its events, the connect prompt and
// the device boxes. Pages that show the device refresh on its signal.
class DeviceFlow : public QObject
{
    Q_OBJECT

public:
    DeviceFlow(SalvoFrame& frame, RestoreUnderWay& underWay, QObject* parent);

    void ListenDevice();
    void CallBackListenIPhone(int eType, quint64 nValue);
    void CallBackDeviceState(int eState);

    bool IsDeviceConnected();
    int GetConnectedDeviceCount();
    bool IsDeviceBackupEncrypted();
    ICoreDataEntry* UsableCurrentDevice();
    QVector<ICoreDataEntry*> DeviceEntries() const;
    void GetDeviceInformation(QString& connectText, QString& availableText);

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
    RestoreUnderWay& m_underWay;

    ConnectDevicePop* m_pConnectDevicePop = nullptr;
    CCallBackListeniPhone* m_pDeviceListenCallBack = nullptr;
    CCallBackConnectState* m_pDeviceStateCallBack = nullptr;

    // Device boxes open now; an event of the same kind does not stack another.
    QPointer<VLMessageBox> m_pTrustBox;
    QPointer<VLMessageBox> m_pSecondDeviceBox;
};

#endif // DEVICEFLOW_H
