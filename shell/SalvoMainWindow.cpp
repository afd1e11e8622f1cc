// The window as a frame: construction, the host's messages, the page
// switch and the modal boxes every flow asks through.
#include "SalvoMainWindow.h"
#include "ui_SalvoMainWindow.h"

#include <QBoxLayout>
#include <QMessageBox>

#include "AppRestoreTable.h"
#include "BackupListFlow.h"
#include "ByteSizeText.h"
#include "CCallBackLink.h"
#include "DeviceFlow.h"
#include "DeviceLookup.h"
#include "FrameEvents.h"
#include "ICloudFlow.h"
#include "IModuleList.h"
#include "IModuleManager.h"
#include "ModalSeam.h"
#include "RestoreModeFlow.h"
#include "RestoreRunFlow.h"
#include "SMessageData.h"
#include "SalvoLogging.h"
#include "ScanFlow.h"
#include "contract/ModuleMessage.h"

namespace {

// Message numbers travel as unsigned 64-bit values; an int is sign-extended.
quint64 MessageNumber(int messageType)
{
    // Going through qint64 keeps the sign: -1 becomes 0xFFFFFFFFFFFFFFFF, while 5 stays 5. The
    // send methods that take an int pass it through here, so a negative number has the same 64-bit
    // form wherever it is sent.
    return static_cast<quint64>(static_cast<qint64>(messageType));
}

// Compared as a whole and with case in slotBackupExportModuleSend, so a module listed under
// another spelling gets no message.
const QString kBackupModuleName = QStringLiteral("BackupExport");

} // namespace

SalvoMainWindow::SalvoMainWindow(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags()), ui(std::make_unique<Ui::SalvoMainWindow>())
{
    // A queued signal stores copies of its arguments, which Qt can do only for types its meta-type
    // system knows. The names must match the spelling in the signal signatures, such as the int64U
    // of signalBackupSize. Registering here, ahead of InitMembers, has both types known before any
    // flow exists to emit them.
    qRegisterMetaType<RestoreType>("RestoreType");
    qRegisterMetaType<int64U>("int64U");

    ui->setupUi(this);
    SetFixedWindowSize();
    InitMembers();
    // An explicit hide also keeps Qt from showing the window along with its parent, or when
    // InitModule adds it to the host's layout. It appears when MSG_SHOW_WINDOW arrives.
    hide();
}

SalvoMainWindow::~SalvoMainWindow()
{
    // Whatever the host sends back while it learns, and every core event
    // still queued or still to come, is dropped; the callback objects stay
    // alive for the core.
    m_bClosing = true;
    m_pCallBackLink->Detach();
    if (m_moduleData.m_pModuleManager != nullptr)
        m_moduleData.m_pModuleManager->UnregisterModule(this);

    // No more messages through the handle from other threads.
    UnregisterHandle();
    m_pScanFlow->StopScanTimeEstimates();
}

void SalvoMainWindow::SetFixedWindowSize()
{
    // Equal minimum and maximum sizes leave nothing to resize: the window is 950 by 632 from here
    // on. Change both calls together. PlacePage takes a new page's first geometry from this size.
    setMinimumSize(950, 632);
    setMaximumSize(950, 632);
}

void SalvoMainWindow::InitMembers()
{
    // The events and their link first: the flows connect to the one and
    // make their callback objects on the other.
    m_pEvents = new FrameEvents(this);
    m_pCallBackLink = CCallBackLink::Create(m_pEvents);
    m_pDeviceFlow = new DeviceFlow(*this, m_underWay, m_underWay.devices, this);
    m_pBackupListFlow = new BackupListFlow(*this, m_underWay, m_underWay.listing, this);
    m_pRestoreModeFlow = new RestoreModeFlow(*this, m_underWay, m_underWay.restoreMode, this);
    m_pScanFlow = new ScanFlow(*this, m_underWay, m_underWay.scan, this);
    m_pRestoreRunFlow = new RestoreRunFlow(*this, m_underWay, m_underWay.restoreRun, this);
    m_pICloudFlow = new ICloudFlow(*this, m_underWay, m_underWay.iCloud, this);
    ConnectFlows();
    RelayFlowSignals();
}

void SalvoMainWindow::ConnectFlows()
{
    // The connections below use Qt's default type. A signal emitted on the window's thread
    // therefore runs its slots at once, and the emitting flow goes on only when they have
    // returned.
    DeviceFlow* devices = m_pDeviceFlow;
    BackupListFlow* listing = m_pBackupListFlow;
    RestoreModeFlow* restoreMode = m_pRestoreModeFlow;
    ScanFlow* scan = m_pScanFlow;
    RestoreRunFlow* restoreRun = m_pRestoreRunFlow;
    ICloudFlow* iCloud = m_pICloudFlow;
    // The slot is called with a bool and also without an argument, so its plain address would be
    // ambiguous. Picking the bool form lets the isReturn of backupListWanted reach the list.
    const auto showList = qOverload<bool>(&BackupListFlow::slotRestoreBackupListShow);

    connect(devices, &DeviceFlow::signalDeviceConnectBegin, restoreMode, &RestoreModeFlow::ShowDeviceConnecting);
    // The restore-mode page first, then the run's pages, which may fail the restore.
    connect(devices, &DeviceFlow::deviceInformationChanged, restoreMode, &RestoreModeFlow::slotRefreshDeviceInformation);
    // This order of calls rests on nothing but the order of the two connect lines; swapping them
    // would let the restore fail before the restore-mode page has been refreshed.
    connect(devices, &DeviceFlow::deviceInformationChanged, restoreRun, &RestoreRunFlow::slotRefreshDeviceInformation);

    connect(listing, &BackupListFlow::restoreModeWanted, restoreMode, &RestoreModeFlow::slotRestoreGuideShow);
    connect(listing, &BackupListFlow::restoreModeRefreshWanted, restoreMode, &RestoreModeFlow::RefreshDeviceInformation);
    connect(listing, &BackupListFlow::iCloudLoginWanted, iCloud, &ICloudFlow::slotLoginICloudView);

    connect(restoreMode, &RestoreModeFlow::connectDeviceWanted, devices, &DeviceFlow::ShowConnectDevicePop);
    connect(restoreMode, &RestoreModeFlow::restoreModeBack, listing, &BackupListFlow::slotCheckRestoreGuideReturnType);
    connect(restoreMode, &RestoreModeFlow::fileTypesWanted, scan, &ScanFlow::slotFileTypeSelectShow);
    connect(restoreMode, &RestoreModeFlow::chosenTypesScanWanted, scan, &ScanFlow::ScanChosenTypes);
    connect(restoreMode, &RestoreModeFlow::restoreWanted, restoreRun, &RestoreRunFlow::slotRestoreProcessShow);

    connect(scan, &ScanFlow::restoreModeWanted, restoreMode, &RestoreModeFlow::slotRestoreGuideShow);
    connect(scan, &ScanFlow::scanResultNext, restoreMode, &RestoreModeFlow::slotScanResultNext);
    connect(scan, &ScanFlow::iCloudTypesWanted, iCloud, &ICloudFlow::ReturnToDownloadTypes);

    connect(restoreRun, &RestoreRunFlow::backupListWanted, listing, showList);
    // The scan flow is the one that writes pScanResultView in the shared state, so the restore run
    // asks it by signal to open or close the page instead of touching the pointer itself.
    connect(restoreRun, &RestoreRunFlow::scanPageWanted, scan, &ScanFlow::slotScanResultShow);
    connect(restoreRun, &RestoreRunFlow::scanPageCloseWanted, scan, &ScanFlow::CloseScanResultView);
    connect(restoreRun, &RestoreRunFlow::restoreEnded, scan, &ScanFlow::ReleaseUnusedScanResults);

    connect(iCloud, &ICloudFlow::backupListWanted, listing, showList);
    connect(iCloud, &ICloudFlow::downloadedBackupScanWanted, scan, &ScanFlow::ScanDownloadedBackup);
}

void SalvoMainWindow::RelayFlowSignals()
{
    // The window's own signals tell of every event the flows handle, for
    // whoever connects to the window.
    connect(m_pDeviceFlow, &DeviceFlow::signalConnectiPhone, this, &SalvoMainWindow::signalConnectiPhone);
    // These are signal-to-signal connections: the window's signal fires with the same arguments
    // and no code in between. A new flow signal reaches listeners outside only if it gets a line
    // here. The requests between flows, such as scanPageWanted or restoreEnded, are wired in
    // ConnectFlows and not repeated on the window.
    connect(m_pDeviceFlow, &DeviceFlow::signalDeviceDisconnect, this, &SalvoMainWindow::signalDeviceDisconnect);
    connect(m_pDeviceFlow, &DeviceFlow::signalDeviceConnectBegin, this, &SalvoMainWindow::signalDeviceConnectBegin);
    connect(m_pDeviceFlow, &DeviceFlow::signalDeviceNotTrusted, this, &SalvoMainWindow::signalDeviceNotTrusted);
    connect(m_pDeviceFlow, &DeviceFlow::signalGetiPhoneInformation, this, &SalvoMainWindow::signalGetiPhoneInformation);
    connect(m_pBackupListFlow, &BackupListFlow::signalGetBackupInformation, this, &SalvoMainWindow::signalGetBackupInformation);
    connect(m_pScanFlow, &ScanFlow::signalBackupFinished, this, &SalvoMainWindow::signalBackupFinished);
    connect(m_pScanFlow, &ScanFlow::signalScanFinished, this, &SalvoMainWindow::signalScanFinished);
    connect(m_pScanFlow, &ScanFlow::Signal_ScanIng, this, &SalvoMainWindow::Signal_ScanIng);
    connect(m_pScanFlow, &ScanFlow::signalScanICloudFinished, this, &SalvoMainWindow::signalScanICloudFinished);
    connect(m_pRestoreRunFlow, &RestoreRunFlow::signalRestoreCallBack, this, &SalvoMainWindow::signalRestoreCallBack);
    connect(m_pRestoreRunFlow, &RestoreRunFlow::signalBackupSize, this, &SalvoMainWindow::signalBackupSize);
    connect(m_pICloudFlow, &ICloudFlow::signaliCloudLoginSucceed, this, &SalvoMainWindow::signaliCloudLoginSucceed);
    connect(m_pICloudFlow, &ICloudFlow::signalGetICloudInformation, this, &SalvoMainWindow::signalGetICloudInformation);
    connect(m_pICloudFlow, &ICloudFlow::signaliCloudLoginFailed, this, &SalvoMainWindow::signaliCloudLoginFailed);
    connect(m_pICloudFlow, &ICloudFlow::signaliCloudLoginPasswordError, this, &SalvoMainWindow::signaliCloudLoginPasswordError);
    connect(m_pICloudFlow, &ICloudFlow::signaliCloudLoginNetworkError, this, &SalvoMainWindow::signaliCloudLoginNetworkError);
    connect(m_pICloudFlow, &ICloudFlow::signalICloudTwoStepVerification, this, &SalvoMainWindow::signalICloudTwoStepVerification);
    connect(m_pICloudFlow, &ICloudFlow::signaliCloudDownloadProgress, this, &SalvoMainWindow::signaliCloudDownloadProgress);
    connect(m_pICloudFlow, &ICloudFlow::signalICloudDownloadFinished, this, &SalvoMainWindow::signalICloudDownloadFinished);
}

int SalvoMainWindow::HandleModuleMessage(SMessageData* pData)
{
    // ProcessMessage passes each number here except the show, hide and module info ones. Nothing
    // is done with it, and the answer is 0.
    Q_UNUSED(pData);
    return 0;
}

void* SalvoMainWindow::GetModuleHandle()
{
    // The address other modules send to; slotBackupExportModuleSend asks its target windows for
    // the same kind of handle.
    return GetHandle();
}

void SalvoMainWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    if (m_bClosing)
        return;
    // Emitted on the caller's thread, before the message is handled. The handling below runs
    // directly if the caller is already on the window's thread; otherwise it is queued with copies
    // of the three values, and Qt discards it if the window is destroyed first.
    emit signalMessage(nMessage, wParam, lParam);
    // Handled on the window's thread.
    QMetaObject::invokeMethod(this, [this, nMessage, wParam, lParam] { slotMessage(nMessage, wParam, lParam); });
}

int SalvoMainWindow::InitModule(SModuleData* pData)
{
    // The structure is copied, so the caller need not keep it, but the objects its pointers name
    // are still the host's. A null pData leaves the earlier data in place, and the steps below run
    // all the same.
    if (pData != nullptr)
        m_moduleData = *pData;
    // The empty alignment lets the window fill its place in the host's layout. Qt also gives it
    // the layout's widget as parent.
    if (m_moduleData.m_pLayout != nullptr)
        m_moduleData.m_pLayout->addWidget(this, 0, Qt::Alignment());
    // Comes after the copy because the flows reach the core through Core(), which reads
    // m_moduleData.
    ListenDevice();
    return 0;
}

int SalvoMainWindow::ProcessMessage(SMessageData* pData, SalvoMainWindow* window)
{
    // Without a window or a record there is nothing to act on. The answer is 0 on each path, so a
    // caller can't tell from it whether the message was handled.
    if (window == nullptr || pData == nullptr)
        return 0;
    // The whole 64-bit value counts, not just its lower half. For example, 0x100000001 shifted
    // right by 32 gives 1, so it goes to HandleModuleMessage even though its lower half is 1.
    const quint64 number = static_cast<quint64>(pData->m_nMessage);
    if ((number >> 32) != 0
        || (number != MSG_SHOW_WINDOW && number != MSG_HIDE_WINDOW && number != MSG_SHOW_MODULE_INFO)) {
        window->HandleModuleMessage(pData);
        return 0;
    }
    // Only the three numbers let through above get this far. A new message needs both a case here
    // and an entry in that condition; with the case alone it would still end in
    // HandleModuleMessage.
    switch (number) {
    case MSG_SHOW_WINDOW:
        qCDebug(lcSalvoShell) << "Module window shown";
        // Passing false opens the list as a fresh entry, not as a return from a later page. The
        // host is told that the module is busy before the list is requested, and show() comes
        // last, once these steps have been taken.
        window->slotRestoreBackupListShow(false);
        window->TellHost(MSG_MODULE_BUSY);
        window->RequestBackupList();
        window->show();
        break;
    case MSG_HIDE_WINDOW:
        // Hiding comes first: a step still waiting on a modal box then finds the window hidden in
        // IsStepCurrent and does not go on. The window object itself stays, so a later
        // MSG_SHOW_WINDOW can bring it back.
        window->hide();
        window->CloseScanResultView();
        break;
    case MSG_SHOW_MODULE_INFO:
        window->ShowModuleInfo();
        break;
    default:
        break;
    }
    return 0;
}

void SalvoMainWindow::slotMessage(qulonglong nMessage, qulonglong wParam, qulonglong lParam)
{
    Q_UNUSED(wParam);
    Q_UNUSED(lParam);
    // A message queued before the destructor began arrives too late.
    if (m_bClosing)
        return;
    // Only the number goes into the record; wParam and lParam end here. The record lives on the
    // stack for this one call, so a handler must not keep its address.
    SMessageData record(static_cast<qint64>(nMessage));
    ProcessMessage(&record, this);
}

void SalvoMainWindow::slotMainWindowSend(int messageType)
{
    // The module manager arrives with the data given to InitModule. Without it there is no host to
    // address, and the message is dropped without a word to the caller.
    if (m_moduleData.m_pModuleManager == nullptr)
        return;
    KVTSendMessage(m_moduleData.m_hMainWindow, MessageNumber(messageType), 0, 0);
}

void SalvoMainWindow::slotBackupExportModuleSend(int messageType)
{
    if (m_moduleData.m_pModuleManager == nullptr || m_moduleData.m_pModuleList == nullptr)
        return;
    IModuleList* modules = m_moduleData.m_pModuleList;
    // Module entries may be null or have no window yet, and both kinds are skipped. The loop does
    // not stop at the first match, so each listed module with the backup name gets the message. If
    // none matches, nothing is sent.
    const quint64 count = modules->GetModuleCount();
    for (quint64 i = 0; i < count; ++i) {
        SModuleData* module = modules->GetModule(i);
        if (module == nullptr || module->m_pWindow == nullptr)
            continue;
        if (module->m_strModuleName == kBackupModuleName)
            KVTSendMessage(module->m_pWindow->GetHandle(), MessageNumber(messageType), 0, 0);
    }
}

QString SalvoMainWindow::ModuleInfoText(const void* address)
{
    // Two hex digits for each byte of a pointer, padded with zeros on the left. With 8-byte
    // pointers, address 0x7ff6a0 gives "__0x00000000007FF6A0": six digits and ten zeros. Upper
    // case is applied to the digits before the prefix is joined on, so the x stays small.
    return QStringLiteral("__0x")
        + QString::number(reinterpret_cast<quintptr>(address), 16).toUpper().rightJustified(int(sizeof(void*) * 2), QLatin1Char('0'));
}

void SalvoMainWindow::ShowModuleInfo()
{
    // The message carries no title or text of its own, so both stay empty.
    QMessageBox box(QMessageBox::Information, QString(), ModuleInfoText(this), QMessageBox::Yes);
    box.setDefaultButton(QMessageBox::Yes);
    // Unlike the boxes of RunBox, this one is on the stack and has no parent, so the window's end
    // during the modal run would not delete it. Nothing of the window is read after the run.
    ModalSeam::exec(&box);
}

void SalvoMainWindow::SendPreviewMessage(quint64 nMessage)
{
    // The number is already 64 bits wide and goes out as given, without MessageNumber. No signal
    // of the window accompanies it, unlike the messages of TellHost.
    KVTSendMessage(m_moduleData.m_hMainWindow, nMessage, 0, 0);
}

void SalvoMainWindow::SwitchPage(QWidget* page)
{
    m_pages.Switch(page);
}

QWidget* SalvoMainWindow::GetCurrentPage() const
{
    return m_pages.Current();
}

void SalvoMainWindow::PlacePage(QWidget* page)
{
    m_pages.Place(page);
}

void SalvoMainWindow::ShowPage(QWidget* page)
{
    m_pages.Show(page);
}

void SalvoMainWindow::ForgetPage(QWidget* page)
{
    m_pages.Forget(page);
}

QWidget* SalvoMainWindow::FrameWidget()
{
    return this;
}

bool SalvoMainWindow::IsFrameHidden() const
{
    return isHidden();
}

ICoreDataManager* SalvoMainWindow::Core() const
{
    // Read afresh on each call, so the core brought by a later InitModule is the one the flows get
    // from then on.
    return m_moduleData.m_pCoreData;
}

FrameEvents& SalvoMainWindow::Events()
{
    return *m_pEvents;
}

void SalvoMainWindow::TellHost(int messageType)
{
    slotMainWindowSend(messageType);
    // Emitted even when the send above was dropped for want of a host, so listeners on the signal
    // hear of each call. TellBackupModule works the same way when no backup module is listed.
    emit signalMainWindow(messageType);
}

void SalvoMainWindow::TellBackupModule(int messageType)
{
    slotBackupExportModuleSend(messageType);
    emit signalBackupExportModule(messageType);
}

// The restore run.

void SalvoMainWindow::CallBackRestoreIPhone(int eType, quint64 nProgress)
{
    emit m_pEvents->deviceRestoreEvent(eType, nProgress);
}

void SalvoMainWindow::CallBackRestoreITunes(int eType, quint64 nProgress)
{
    emit m_pEvents->restoreEvent(eType, nProgress);
}

void SalvoMainWindow::CallBackRestoreICloud(int eType, quint64 nProgress)
{
    emit m_pEvents->iCloudRestoreEvent(eType, nProgress);
}

void SalvoMainWindow::slotRestoreProcessShow(RestoreType eType)
{
    m_pRestoreRunFlow->slotRestoreProcessShow(eType);
}

void SalvoMainWindow::slotCheckRestoreProcessType(RestoreType eType)
{
    m_pRestoreRunFlow->slotCheckRestoreProcessType(eType);
}

void SalvoMainWindow::slotRestoreSucceedShow(RestoreType eType)
{
    m_pRestoreRunFlow->slotRestoreSucceedShow(eType);
}

void SalvoMainWindow::slotRestoreFailedShow(RestoreType eType, int eErrorType)
{
    m_pRestoreRunFlow->slotRestoreFailedShow(eType, eErrorType);
}

void SalvoMainWindow::slotRestoreFinished(RestoreType eType)
{
    m_pRestoreRunFlow->slotRestoreFinished(eType);
}

void SalvoMainWindow::slotRestoreFailed(RestoreType eType)
{
    m_pRestoreRunFlow->slotRestoreFailed(eType);
}

void SalvoMainWindow::slotContinuePreviewData(RestoreType eType)
{
    m_pRestoreRunFlow->slotContinuePreviewData(eType);
}

void SalvoMainWindow::slotJumpBackupDataModule(RestoreType eType)
{
    m_pRestoreRunFlow->slotJumpBackupDataModule(eType);
}

void SalvoMainWindow::SetPageDeviceInformation(ExportRestoreCommonView* page, RestoreType eType)
{
    m_pRestoreRunFlow->SetPageDeviceInformation(page, eType);
}

void SalvoMainWindow::AbortRestoreOnDisconnect()
{
    m_pRestoreRunFlow->AbortRestoreOnDisconnect();
}

// The scan.

void SalvoMainWindow::CallBackBackupITunes(int eType, quint64 nValue, quint64 nValue2)
{
    emit m_pEvents->extractionEvent(eType, nValue, nValue2);
}

void SalvoMainWindow::CallBackScanITunes(int eType, quint64 nValue)
{
    emit m_pEvents->scanEvent(eType, nValue);
}

void SalvoMainWindow::CallBackScanICloud(int eType, quint64 nValue)
{
    emit m_pEvents->iCloudScanEvent(eType, nValue);
}

void SalvoMainWindow::slotFileTypeSelectShow(RestoreType eType, bool isBack)
{
    m_pScanFlow->slotFileTypeSelectShow(eType, isBack);
}

void SalvoMainWindow::slotFileTypeSelectNext(RestoreType eType)
{
    m_pScanFlow->slotFileTypeSelectNext(eType);
}

void SalvoMainWindow::slotScanResultShow(RestoreType eType)
{
    m_pScanFlow->slotScanResultShow(eType);
}

void SalvoMainWindow::slotBackupFinished()
{
    m_pScanFlow->slotBackupFinished();
}

void SalvoMainWindow::slotScanFinished()
{
    m_pScanFlow->slotScanFinished();
}

void SalvoMainWindow::Slot_ScanIng(qulonglong nAppType)
{
    m_pScanFlow->Slot_ScanIng(nAppType);
}

void SalvoMainWindow::slotScanResultBack(int nType)
{
    m_pScanFlow->slotScanResultBack(nType);
}

void SalvoMainWindow::slotScanResultBackView(int nType)
{
    m_pScanFlow->slotScanResultBackView(nType);
}

void SalvoMainWindow::slotUpdateScanTime(int nScanTime)
{
    m_pScanFlow->slotUpdateScanTime(nScanTime);
}

void SalvoMainWindow::slotScanICloudFinished()
{
    m_pScanFlow->slotScanICloudFinished();
}

void SalvoMainWindow::CloseScanResultView()
{
    // Reached from MSG_HIDE_WINDOW. The restore run's scanPageCloseWanted goes straight to the
    // same method of the scan flow, so both ways of closing the page end in one place.
    m_pScanFlow->CloseScanResultView();
}


// The iCloud road.

void SalvoMainWindow::CallBackLoginICloud(int eType, quint64 nValue)
{
    emit m_pEvents->iCloudEvent(eType, nValue);
}

void SalvoMainWindow::CallBackBackupICloud(int eType, quint64 nValue, quint64 nValue2)
{
    emit m_pEvents->downloadEvent(eType, nValue, nValue2);
}

void SalvoMainWindow::slotLoginICloudView()
{
    m_pICloudFlow->slotLoginICloudView();
}

void SalvoMainWindow::slotCheckICloudLogin()
{
    m_pICloudFlow->slotCheckICloudLogin();
}

void SalvoMainWindow::slotICloudLoginSucceed()
{
    m_pICloudFlow->slotICloudLoginSucceed();
}

void SalvoMainWindow::slotICloudTwoStepVerificationTip()
{
    m_pICloudFlow->slotICloudTwoStepVerificationTip();
}

void SalvoMainWindow::slotICloudListView(bool isDowndownReturn)
{
    m_pICloudFlow->slotICloudListView(isDowndownReturn);
}

void SalvoMainWindow::slotGetICloudList(int eType)
{
    m_pICloudFlow->slotGetICloudList(eType);
}

void SalvoMainWindow::slotChooseDownloadICloudId(int nId)
{
    m_pICloudFlow->slotChooseDownloadICloudId(nId);
}

void SalvoMainWindow::slotChooseiCloudDownloadType(int nId, bool isBack)
{
    m_pICloudFlow->slotChooseiCloudDownloadType(nId, isBack);
}

void SalvoMainWindow::slotICloudDownload(int nId)
{
    m_pICloudFlow->slotICloudDownload(nId);
}

void SalvoMainWindow::slotStopICloudDownload(int nId)
{
    m_pICloudFlow->slotStopICloudDownload(nId);
}

void SalvoMainWindow::slotCheckDownloadType(int nId)
{
    m_pICloudFlow->slotCheckDownloadType(nId);
}

void SalvoMainWindow::slotICloudDownloadFinished()
{
    m_pICloudFlow->slotICloudDownloadFinished();
}


// The restore-mode page and the checks.

void SalvoMainWindow::slotRestoreGuideShow(RestoreType eType)
{
    // The backup list and the scan flow reach this same slot through their restoreModeWanted
    // signals, without passing through the window.
    m_pRestoreModeFlow->slotRestoreGuideShow(eType);
}

void SalvoMainWindow::slotRestoreGuideNextShow(RestoreType eType)
{
    m_pRestoreModeFlow->slotRestoreGuideNextShow(eType);
}

void SalvoMainWindow::slotScanResultNext(int nType)
{
    m_pRestoreModeFlow->slotScanResultNext(nType);
}

bool SalvoMainWindow::IsIOS10OrLater()
{
    return DeviceLookup(*this, m_underWay).IsIOS10OrLater();
}

bool SalvoMainWindow::IsBackupNewerThanDevice(QString backupVersion, QString deviceVersion)
{
    // Compares just the two versions handed in; neither the connected device nor the chosen backup
    // is looked up.
    return DeviceLookup::IsBackupNewerThanDevice(backupVersion, deviceVersion);
}

void SalvoMainWindow::RefreshDeviceInformation(RestoreType eType)
{
    // The same refresh the backup list asks for with restoreModeRefreshWanted. It is not the
    // slotRefreshDeviceInformation further down, which goes to the device flow.
    m_pRestoreModeFlow->RefreshDeviceInformation(eType);
}


// The backup list.

void SalvoMainWindow::RequestBackupList()
{
    m_pBackupListFlow->RequestBackupList();
}

void SalvoMainWindow::CallBackGetRestoreBackup(int eType, quint64 nValue)
{
    emit m_pEvents->restoreSourceEvent(eType, nValue);
}

void SalvoMainWindow::slotGetRestoreBackupList(int eType)
{
    m_pBackupListFlow->slotGetRestoreBackupList(eType);
}

void SalvoMainWindow::slotRestoreBackupListShow(bool isReturn)
{
    m_pBackupListFlow->slotRestoreBackupListShow(isReturn);
}

void SalvoMainWindow::slotRestoreBackupListShow()
{
    // Says nothing about a return, unlike the form above, which MSG_SHOW_WINDOW calls with false.
    m_pBackupListFlow->slotRestoreBackupListShow();
}

void SalvoMainWindow::slotReturnRestoreBackupListView()
{
    m_pBackupListFlow->slotReturnRestoreBackupListView();
}

void SalvoMainWindow::slotBackupListNext(int nId)
{
    m_pBackupListFlow->slotBackupListNext(nId);
}

void SalvoMainWindow::slotBackupEncrytedTip()
{
    m_pBackupListFlow->slotBackupEncrytedTip();
}

void SalvoMainWindow::slotCheckRestoreType(RestoreType eType)
{
    m_pBackupListFlow->slotCheckRestoreType(eType);
}

void SalvoMainWindow::slotRestoreFullBackupGuideShow(RestoreType eType)
{
    m_pBackupListFlow->slotRestoreFullBackupGuideShow(eType);
}

void SalvoMainWindow::slotCheckRestoreGuideReturnType(RestoreType eType)
{
    m_pBackupListFlow->slotCheckRestoreGuideReturnType(eType);
}


// Device tracking.

void SalvoMainWindow::ListenDevice()
{
    m_pDeviceFlow->ListenDevice();
}

void SalvoMainWindow::CallBackListenIPhone(int eType, quint64 nValue)
{
    emit m_pEvents->deviceEvent(eType, nValue);
}

void SalvoMainWindow::CallBackDeviceState(int eState)
{
    emit m_pEvents->deviceStateEvent(eState);
}

void SalvoMainWindow::slotConnectiPhone()
{
    m_pDeviceFlow->slotConnectiPhone();
}

void SalvoMainWindow::slotGetiPhoneInformation()
{
    m_pDeviceFlow->slotGetiPhoneInformation();
}

void SalvoMainWindow::slotDeviceNotTrusted()
{
    m_pDeviceFlow->slotDeviceNotTrusted();
}

void SalvoMainWindow::slotRefreshDeviceInformation(bool isConnect)
{
    // Goes to the device flow, although the restore-mode and restore-run flows have slots of the
    // same name. Those two are driven by deviceInformationChanged, in the order set in
    // ConnectFlows.
    m_pDeviceFlow->slotRefreshDeviceInformation(isConnect);
}

bool SalvoMainWindow::IsDeviceConnected()
{
    return DeviceLookup(*this, m_underWay).IsDeviceConnected();
}

int SalvoMainWindow::GetConnectedDeviceCount()
{
    return DeviceLookup(*this, m_underWay).GetConnectedDeviceCount();
}

bool SalvoMainWindow::IsDeviceBackupEncrypted()
{
    return DeviceLookup(*this, m_underWay).IsDeviceBackupEncrypted();
}

void SalvoMainWindow::ShowConnectDevicePop()
{
    // The restore-mode page opens the same prompt through its connectDeviceWanted signal.
    m_pDeviceFlow->ShowConnectDevicePop();
}

void SalvoMainWindow::GetDeviceInformation(QString& connectText, QString& availableText)
{
    DeviceLookup(*this, m_underWay).GetDeviceInformation(connectText, availableText);
}

int SalvoMainWindow::ScaleToUnit(double value, double base, double& out)
{
    // The answer comes in two parts: the returned int and the number written to out.
    return ByteSizeText::Reduce(value, base, out);
}

QString SalvoMainWindow::GetUnitName(int n)
{
    // The class name travels along as the text "SalvoMainWindow". Renaming the class would change
    // what ByteSizeText receives here and in SizeText, and the compiler would not complain.
    return ByteSizeText::UnitName(n, staticMetaObject.className());
}

