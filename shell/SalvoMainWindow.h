#ifndef SALVOMAINWINDOW_H
#define SALVOMAINWINDOW_H

#include <QPointer>
#include <QWidget>
#include <atomic>
#include <memory>

#include "FramePages.h"
#include "IModuleWindow.h"
#include "RestoreType.h"
#include "RestoreUnderWay.h"
#include "SModuleData.h"
#include "SalvoFrame.h"
#include "contract/VelmoraWindow.h"

class BackupListFlow;
class CCallBackLink;
class DeviceFlow;
class ExportRestoreCommonView;
class FrameEvents;
class ICloudFlow;
class RestoreModeFlow;
class RestoreRunFlow;
class SMessageData;
class ScanFlow;

namespace Ui {
class SalvoMainWindow;
}

// The module's window and the controller of the restore wizard. The host
// embeds it as its "Restore" tab; every wizard page is a child of it, shown
// one at a time in its vertical layout.
//
// The window is the frame: the host's messages, the page switch and the
// modal boxes. Each flow of the wizard is an object of its own (DeviceFlow,
// BackupListFlow, RestoreModeFlow, ScanFlow, RestoreRunFlow, ICloudFlow)
// that sees the window only as a SalvoFrame and shares the restore under
// way; the window ties their signals together. The core's events reach the
// flows through the window's events (FrameEvents); its public slots and
// functions forward to the flow that owns them.
class SalvoMainWindow : public QWidget, public IModuleWindow, public VelmoraWindow, public SalvoFrame
{
    Q_OBJECT

public:
    explicit SalvoMainWindow(QWidget* parent = nullptr);
    ~SalvoMainWindow() override;

    // IModuleWindow
    int HandleModuleMessage(SMessageData* pData) override;
    void* GetModuleHandle() override;

    // VelmoraWindow: may be called on any thread; only emits signalMessage.
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;

    int InitModule(SModuleData* pData);
    static int ProcessMessage(SMessageData* pData, SalvoMainWindow* window);

    void SwitchPage(QWidget* page) override;
    QWidget* GetCurrentPage() const override;

    // The text of the module information box: the window's address.
    static QString ModuleInfoText(const void* address);

    CCallBackLink* CallBackLink() const override { return m_pCallBackLink; }
    // The module record as the window holds it (its own copy of the host's).
    const SModuleData& ModuleData() const { return m_moduleData; }

    // Handlers of the callback objects: each hands its event to the flows
    // through the window's events, on the window's thread.
    void CallBackListenIPhone(int eType, quint64 nValue);
    void CallBackDeviceState(int eState);
    void CallBackGetRestoreBackup(int eType, quint64 nValue);
    void CallBackBackupITunes(int eType, quint64 nValue, quint64 nValue2);
    void CallBackBackupICloud(int eType, quint64 nValue, quint64 nValue2);
    void CallBackScanITunes(int eType, quint64 nValue);
    void CallBackScanICloud(int eType, quint64 nValue);
    void CallBackLoginICloud(int eType, quint64 nValue);
    void CallBackRestoreIPhone(int eType, quint64 nProgress);
    void CallBackRestoreITunes(int eType, quint64 nProgress);
    void CallBackRestoreICloud(int eType, quint64 nProgress);

    // Device tracking: the current device and the texts shown for it.
    bool IsDeviceConnected();
    int GetConnectedDeviceCount();
    bool IsDeviceBackupEncrypted();
    void ShowConnectDevicePop();
    void GetDeviceInformation(QString& connectText, QString& availableText);
    static int ScaleToUnit(double value, double base, double& out);
    static QString GetUnitName(int n);
    void RefreshDeviceInformation(RestoreType eType);
    void SetPageDeviceInformation(ExportRestoreCommonView* page, RestoreType eType);
    void AbortRestoreOnDisconnect();

    // Pre-restore checks.
    bool IsIOS10OrLater();
    static bool IsBackupNewerThanDevice(QString backupVersion, QString deviceVersion);

signals:
    void signalMainWindow(int type);
    void signalBackupExportModule(int messageType);
    void signalGetBackupInformation(int eType);
    void signalBackupFinished();
    void signalScanFinished();
    void Signal_ScanIng(qulonglong nAppType);
    void signalScanICloudFinished();
    void signaliCloudLoginSucceed();
    void signalGetICloudInformation(int eType);
    void signaliCloudLoginFailed();
    void signaliCloudLoginPasswordError();
    void signaliCloudLoginNetworkError();
    void signalICloudTwoStepVerification();
    void signaliCloudPasswordError(); // Never emitted: kept for callers that connect to it.
    void signaliCloudDownloadTotal(qulonglong nTotal); // Never emitted: kept for callers that connect to it.
    void signaliCloudDownloadProgress(qulonglong nTotal);
    void signalICloudDownloadFinished();
    void signalICloudScanFinished(); // Never emitted: kept for callers that connect to it.
    void signalGetiPhoneInformation();
    void signalConnectiPhone();
    void signalRestoreCallBack(int type, int nProgress);
    void signalDeviceNotTrusted();
    void signalDeviceDisconnect(bool isDisconnect);
    void signalDeviceConnectBegin();
    void signalBackupSize(int64U nBackSize);
    void signal_CloseTimer(); // Never emitted: kept for callers that connect to it.
    void signalMessage(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

public slots:
    void slotMainWindowSend(int messageType);
    void slotBackupExportModuleSend(int messageType);
    void slotGetRestoreBackupList(int eType);
    void slotRestoreBackupListShow(bool isReturn);
    void slotRestoreBackupListShow();
    void slotReturnRestoreBackupListView();
    void slotCheckRestoreType(RestoreType eType);
    void slotRestoreFullBackupGuideShow(RestoreType eType);
    void slotRestoreGuideShow(RestoreType eType);
    void slotRestoreGuideNextShow(RestoreType eType);
    void slotJumpBackupDataModule(RestoreType eType);
    void slotCheckRestoreGuideReturnType(RestoreType eType);
    void slotRestoreProcessShow(RestoreType eType);
    void slotCheckRestoreProcessType(RestoreType eType);
    void slotRestoreSucceedShow(RestoreType eType);
    void slotRestoreFailedShow(RestoreType eType, int eErrorType);
    void slotRestoreFinished(RestoreType eType);
    void slotRestoreFailed(RestoreType eType);
    void slotContinuePreviewData(RestoreType eType);
    void slotConnectiPhone();
    void slotGetiPhoneInformation();
    void slotLoginICloudView();
    void slotCheckICloudLogin();
    void slotICloudLoginSucceed();
    void slotICloudTwoStepVerificationTip();
    void slotICloudListView(bool isDowndownReturn);
    void slotGetICloudList(int eType);
    void slotChooseDownloadICloudId(int nId);
    void slotChooseiCloudDownloadType(int nId, bool isBack);
    void slotICloudDownload(int nId);
    void slotStopICloudDownload(int nId);
    void slotCheckDownloadType(int nId);
    void slotICloudDownloadFinished();
    void slotScanICloudFinished();
    void slotFileTypeSelectShow(RestoreType eType, bool isBack);
    void slotFileTypeSelectNext(RestoreType eType);
    void slotScanResultShow(RestoreType eType);
    void slotBackupListNext(int nId);
    void slotBackupFinished();
    void slotScanFinished();
    void Slot_ScanIng(qulonglong nAppType);
    void slotScanResultBack(int nType);
    void slotScanResultBackView(int nType);
    void slotScanResultNext(int nType);
    void slotUpdateScanTime(int nScanTime);
    void slotDeviceNotTrusted();
    void slotRefreshDeviceInformation(bool isConnect);
    void slotBackupEncrytedTip();
    void slotMessage(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

private:
    void SetFixedWindowSize();
    void InitMembers();
    // The flows ask each other through these connections only.
    void ConnectFlows();
    void RelayFlowSignals();
    void ListenDevice();
    void RequestBackupList();
    void CloseScanResultView();
    void ShowModuleInfo();

    // SalvoFrame
    QWidget* FrameWidget() override;
    bool IsFrameHidden() const override;
    ICoreDataManager* Core() const override;
    FrameEvents& Events() override;
    void PlacePage(QWidget* page) override;
    void ShowPage(QWidget* page) override;
    void ForgetPage(QWidget* page) override;
    void TellHost(int messageType) override;
    void TellBackupModule(int messageType) override;
    void SendPreviewMessage(quint64 nMessage) override;

    std::unique_ptr<Ui::SalvoMainWindow> ui;
    RestoreUnderWay m_underWay;
    // The flows, children of the window.
    DeviceFlow* m_pDeviceFlow = nullptr;
    BackupListFlow* m_pBackupListFlow = nullptr;
    RestoreRunFlow* m_pRestoreRunFlow = nullptr;
    ScanFlow* m_pScanFlow = nullptr;
    ICloudFlow* m_pICloudFlow = nullptr;
    RestoreModeFlow* m_pRestoreModeFlow = nullptr;
    FrameEvents* m_pEvents = nullptr;
    FramePages m_pages{*this};
    SModuleData m_moduleData;
    CCallBackLink* m_pCallBackLink = nullptr;
    std::atomic<bool> m_bClosing{false};
};

#endif // SALVOMAINWINDOW_H
