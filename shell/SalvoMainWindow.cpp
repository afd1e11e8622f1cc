#include "SalvoMainWindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMessageBox>
#include <algorithm>
#include <utility>

#include "CBackupThread.h"
#include "CCallBackBackupData.h"
#include "CCallBackConnectState.h"
#include "CCallBackConnectiCloud.h"
#include "CCallBackGetRestoreBackup.h"
#include "CCallBackLink.h"
#include "CCallBackListeniPhone.h"
#include "CCallBackRestoreBackup.h"
#include "CCallBackScanData.h"
#include "CITunesPasswordWindow.h"
#include "CJurisdictionConsole.h"
#include "CProcessConsole.h"
#include "ChosenFileTypes.h"
#include "ConnectDevicePop.h"
#include "ExportRestoreCommonView.h"
#include "FileTypeId.h"
#include "FileTypeSelectView.h"
#include "Full_ParticalRestoreView.h"
#include "ICoreDataEntry.h"
#include "ICoreDataExtractor.h"
#include "ICoreDataManager.h"
#include "ICoreDataPasswordSetter.h"
#include "ICoreDataRestorer.h"
#include "ICoreDataScanner.h"
#include "IDataScanResult.h"
#include "IModuleList.h"
#include "IModuleManager.h"
#include "LoginICould.h"
#include "ModalSeam.h"
#include "ModuleMessage.h"
#include "RestoreBackupListView.h"
#include "RestoreFullBackupGuideView.h"
#include "SE_ApplicationType.h"
#include "SE_BackupListMode.h"
#include "SE_BackupType.h"
#include "SICloudAccount.h"
#include "SMessageData.h"
#include "SalvoLogging.h"
#include "ScanCategoryId.h"
#include "ScanResultView.h"
#include "VLMessageBox.h"
#include "iCloudDownloadView.h"

namespace {

// Message numbers travel as unsigned 64-bit values; an int is sign-extended.
quint64 MessageNumber(int messageType)
{
    return static_cast<quint64>(static_cast<qint64>(messageType));
}

const QString kBackupModuleName = QStringLiteral("BackupExport");
const QString kBoxTitle = QStringLiteral("Velmora Tessel Pro");

// A device the module can restore to: kind 1 (device), state 0 (usable).
bool IsUsableDevice(ICoreDataEntry* entry)
{
    return entry != nullptr && entry->GetKind() == 1 && entry->GetState() == 0;
}

// The numbers of a dotted version; a part that is empty or no number reads 0.
QVector<int> VersionNumbers(const QString& version)
{
    QVector<int> numbers;
    for (const QString& part : version.split(QLatin1Char('.'), Qt::KeepEmptyParts))
        numbers.append(part.toInt(nullptr, 10));
    return numbers;
}

// Wipes a password held only by this string, then drops it.
void WipePassword(QString& password)
{
    password.fill(QChar(0));
    password.clear();
}


} // namespace

SalvoMainWindow::SalvoMainWindow(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    qRegisterMetaType<RestoreType>("RestoreType");
    qRegisterMetaType<int64U>("int64U");

    ui.setupUi(this);

    connect(this, &SalvoMainWindow::signalMainWindow, this, &SalvoMainWindow::slotMainWindowSend);
    connect(this, &SalvoMainWindow::signalBackupExportModule, this, &SalvoMainWindow::slotBackupExportModuleSend);
    connect(this, &SalvoMainWindow::signalGetBackupInformation, this, &SalvoMainWindow::slotGetRestoreBackupList);
    connect(this, &SalvoMainWindow::signalBackupFinished, this, &SalvoMainWindow::slotBackupFinished);
    connect(this, &SalvoMainWindow::signalScanFinished, this, &SalvoMainWindow::slotScanFinished);
    connect(this, &SalvoMainWindow::Signal_ScanIng, this, &SalvoMainWindow::Slot_ScanIng);
    connect(this, &SalvoMainWindow::signalDeviceDisconnect, this, &SalvoMainWindow::slotRefreshDeviceInformation);
    connect(this, &SalvoMainWindow::signalICloudDownloadFinished, this, &SalvoMainWindow::slotICloudDownloadFinished);
    connect(this, &SalvoMainWindow::signalGetICloudInformation, this, &SalvoMainWindow::slotGetICloudList);
    connect(this, &SalvoMainWindow::signalScanICloudFinished, this, &SalvoMainWindow::slotScanICloudFinished);
    connect(this, &SalvoMainWindow::signalDeviceNotTrusted, this, &SalvoMainWindow::slotDeviceNotTrusted);
    connect(this, &SalvoMainWindow::signalConnectiPhone, this, &SalvoMainWindow::slotConnectiPhone);
    connect(this, &SalvoMainWindow::signalGetiPhoneInformation, this, &SalvoMainWindow::slotGetiPhoneInformation);
    connect(this, &SalvoMainWindow::signalMessage, this, &SalvoMainWindow::slotMessage);

    SetFixedWindowSize();
    InitMembers();
    hide();
}

SalvoMainWindow::~SalvoMainWindow()
{
    // The host learns first, while the window is still whole; whatever it
    // sends back meanwhile, and every core event still queued, is dropped.
    m_bClosing = true;
    if (m_moduleData.m_pModuleManager != nullptr)
        m_moduleData.m_pModuleManager->UnregisterModule(this);

    // Nothing reaches the window from other threads from here on: no more
    // messages through the handle, no more core events through the callbacks
    // (which stay alive for the core).
    UnregisterHandle();
    m_pCallBackLink->Detach();
    StopScanTimeEstimates();
}

void SalvoMainWindow::SetFixedWindowSize()
{
    setMinimumSize(950, 632);
    setMaximumSize(950, 632);
}

void SalvoMainWindow::InitMembers()
{
    m_pCurrentPage = nullptr;
    m_nEntryReadCount = 0;
    m_pBackupListView = nullptr;
    m_pFullBackupGuideView = nullptr;
    m_pRestoreGuideView = nullptr;
    m_pRestoreProcessView = nullptr;
    m_pRestoreSucceedView = nullptr;
    m_pRestoreFailedView = nullptr;
    m_pConnectDevicePop = nullptr;
    m_pFileTypeSelectView = nullptr;
    m_pICloudFileTypeSelectView = nullptr;
    m_pScanResultView = nullptr;
    m_pLoginICloudView = nullptr;
    m_pICloudBackupListView = nullptr;
    m_pICloudDownloadView = nullptr;
    m_pCurrentDevice = nullptr;
    m_pSelectedBackup = nullptr;
    m_pICloudBackup = nullptr;
    m_pScanResult = nullptr;
    m_bBackupNewer = false;
    m_nICloudId = 0;
    m_nBackupSize = 0;

    m_pCallBackLink = CCallBackLink::Create(this);
    CCallBackLink& link = *m_pCallBackLink;
    m_pBackupListCallBack = link.Keep(new CCallBackGetRestoreBackup(this, 2));
    m_pDeviceListenCallBack = link.Keep(new CCallBackListeniPhone(this));
    m_pDeviceStateCallBack = link.Keep(new CCallBackConnectState(this));
    m_pExtractCallBack = link.Keep(new CCallBackBackupData(this, 2));
    m_pDownloadCallBack = link.Keep(new CCallBackBackupData(this, 4));
    m_pScanCallBack = link.Keep(new CCallBackScanData(this, 2));
    m_pICloudScanCallBack = link.Keep(new CCallBackScanData(this, 4));
    m_pICloudCallBack = link.Keep(new CCallBackConnectiCloud(this, 4));
    m_pDeviceRestoreCallBack = link.Keep(new CCallBackRestoreBackup(this, 1));
    m_pRestoreCallBack = link.Keep(new CCallBackRestoreBackup(this, 2));
    m_pICloudRestoreCallBack = link.Keep(new CCallBackRestoreBackup(this, 4));
}

int SalvoMainWindow::HandleModuleMessage(SMessageData* pData)
{
    Q_UNUSED(pData);
    return 0;
}

void* SalvoMainWindow::GetModuleHandle()
{
    return GetHandle();
}

void SalvoMainWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    if (m_bClosing)
        return;
    emit signalMessage(nMessage, wParam, lParam);
}

int SalvoMainWindow::InitModule(SModuleData* pData)
{
    if (pData != nullptr)
        m_moduleData = *pData;
    if (m_moduleData.m_pLayout != nullptr)
        m_moduleData.m_pLayout->addWidget(this, 0, Qt::Alignment());
    ListenDevice();
    return 0;
}

void SalvoMainWindow::ListenDevice()
{
    if (m_moduleData.m_pCoreData != nullptr)
        m_moduleData.m_pCoreData->RegisterDeviceListener(m_pDeviceListenCallBack);
}

int SalvoMainWindow::ProcessMessage(SMessageData* pData, SalvoMainWindow* window)
{
    if (window == nullptr || pData == nullptr)
        return 0;
    const quint64 number = static_cast<quint64>(pData->m_nMessage);
    if ((number >> 32) != 0
        || (number != MSG_SHOW_WINDOW && number != MSG_HIDE_WINDOW && number != MSG_SHOW_MODULE_INFO)) {
        window->HandleModuleMessage(pData);
        return 0;
    }
    switch (number) {
    case MSG_SHOW_WINDOW:
        qCDebug(lcSalvoShell) << "SalvoMainWindow: show window";
        window->slotRestoreBackupListShow(false);
        emit window->signalMainWindow(MSG_MODULE_BUSY);
        window->RequestBackupList();
        window->show();
        break;
    case MSG_HIDE_WINDOW:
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

QString SalvoMainWindow::ModuleInfoText(const void* address)
{
    return QStringLiteral("__0x")
        + QString::number(reinterpret_cast<quintptr>(address), 16).toUpper().rightJustified(int(sizeof(void*) * 2), QLatin1Char('0'));
}

void SalvoMainWindow::ShowModuleInfo()
{
    // The message carries no title or text of its own, so both stay empty.
    QMessageBox box(QMessageBox::Information, QString(), ModuleInfoText(this), QMessageBox::Yes);
    box.setDefaultButton(QMessageBox::Yes);
    ModalSeam::exec(&box);
}

void SalvoMainWindow::SwitchPage(QWidget* page)
{
    // Switching to the current page hides nothing; the caller shows it again.
    if (m_pCurrentPage != nullptr && m_pCurrentPage != page && !m_pCurrentPage->isHidden())
        m_pCurrentPage->hide();
    m_pCurrentPage = page;
}

QWidget* SalvoMainWindow::GetCurrentPage() const
{
    return m_pCurrentPage;
}

void SalvoMainWindow::RequestBackupList()
{
    m_nEntryReadCount = 0;
    m_pSelectedBackup = nullptr;
    m_localBackups.clear();
    if (m_moduleData.m_pCoreData != nullptr)
        m_moduleData.m_pCoreData->EnumRestoreBackups(m_pBackupListCallBack);
}

void SalvoMainWindow::CloseScanResultView()
{
    if (m_pScanResultView == nullptr)
        return;
    if (m_pCurrentPage == m_pScanResultView)
        m_pCurrentPage = nullptr;
    // Its viewers' search threads may still read the records: nothing is
    // released before the page, and with it every viewer, has been
    // destroyed, and a viewer stops and waits for its threads as it goes.
    // The signal comes before the children go, hence the queued call.
    ++m_nClosedScanPages;
    connect(m_pScanResultView, &QObject::destroyed, this, [this] {
        --m_nClosedScanPages;
        ReleaseUnusedScanResults();
    }, Qt::QueuedConnection);
    m_pScanResultView->deleteLater();
    m_pScanResultView = nullptr;
    // The core result goes once, and only when no scan or restore still works on it.
    if (m_bScanRunning)
        m_bReleaseAtScanEnd = true;
    if (m_pScanResult != nullptr) {
        if (!m_scanResultsToRelease.contains(m_pScanResult))
            m_scanResultsToRelease.append(m_pScanResult);
        m_pScanResult = nullptr;
    }
    ReleaseUnusedScanResults();
}

bool SalvoMainWindow::IsShown(const QWidget* page)
{
    return page != nullptr && !page->isHidden();
}

bool SalvoMainWindow::IsChosenTypesRestore(RestoreType eType)
{
    return eType == RESTORE_PARTIAL_BACKUP || eType == RESTORE_ICLOUD_LOCAL || eType == RESTORE_ICLOUD_DOWNLOAD;
}

SalvoMainWindow::StepOrigin SalvoMainWindow::BeginStep()
{
    StepOrigin origin;
    origin.window = this;
    origin.page = m_pCurrentPage;
    origin.hadPage = m_pCurrentPage != nullptr;
    return origin;
}

bool SalvoMainWindow::IsStepCurrent(const StepOrigin& origin)
{
    // The window first: if it went, none of its members may be read.
    if (origin.window == nullptr || origin.window->isHidden())
        return false;
    if (origin.hadPage && origin.page == nullptr)
        return false;
    return origin.window->m_pCurrentPage == origin.page.data();
}

int SalvoMainWindow::RunWindowBox(const QString& text, int buttons, QPointer<VLMessageBox>* openBox)
{
    return RunBox(NewWindowBox(text, buttons), openBox);
}

VLMessageBox* SalvoMainWindow::NewWindowBox(const QString& text, int buttons)
{
    // On the heap: the window may be destroyed during the modal run, and
    // with it the box, its child.
    return new VLMessageBox(text, kBoxTitle, buttons, this);
}

int SalvoMainWindow::RunBox(VLMessageBox* newBox, QPointer<VLMessageBox>* openBox)
{
    QPointer<VLMessageBox> box = newBox;
    if (openBox != nullptr)
        *openBox = box;
    box->exec();
    if (box == nullptr)
        return 0;
    const int result = box->GetResult();
    delete box.data();
    return result;
}

bool SalvoMainWindow::CheckDeviceAndEncryption(const StepOrigin& origin)
{
    if (!IsDeviceConnected()) {
        ShowConnectDevicePop();
        return false;
    }
    return CheckBackupEncryption(origin);
}

bool SalvoMainWindow::CheckOneDevice()
{
    if (GetConnectedDeviceCount() <= 1)
        return true;
    RunWindowBox(tr("More than one device is connected. To keep the program running smoothly, please connect only one device."),
                 VLMessageBox::Button_Ok);
    return false;
}

bool SalvoMainWindow::CheckBackupEncryption(const StepOrigin& origin)
{
    if (!IsDeviceBackupEncrypted())
        return true;
    if (IsIOS10OrLater()) {
        RunWindowBox(tr("You have encrypted your iTunes. Please open iTunes and turn off iTunes backup encryption to continue the process."),
                     VLMessageBox::Button_Ok);
        return false;
    }

    QPointer<CITunesPasswordWindow> dialog =
        new CITunesPasswordWindow(tr("You have encrypted your iTunes. Please enter the password for iTunes to continue."), this);
    dialog->SetFocusToPassword();
    dialog->SetTitle(kBoxTitle);
    ModalSeam::exec(dialog);
    if (origin.window == nullptr || dialog == nullptr)
        return false;
    const bool accepted = dialog->GetResult() == CITunesPasswordWindow::ResultContinue;
    QString password = accepted ? dialog->GetPassword() : QString();
    // The field lets go first, so the wipe below reaches the only copy left.
    dialog->ClearPassword();
    delete dialog.data();
    if (!accepted || !IsStepCurrent(origin)) {
        WipePassword(password);
        return false;
    }

    // A device lost or replaced during the question gets no password.
    ICoreDataPasswordSetter* setter = IsDeviceConnected() && m_pCurrentDevice != nullptr
        ? static_cast<ICoreDataPasswordSetter*>(m_pCurrentDevice->GetExtractor())
        : nullptr;
    if (setter == nullptr) {
        WipePassword(password);
        return false;
    }
    setter->SetPassword(password);
    WipePassword(password);

    if (m_pCurrentDevice->IsEncrypted()) {
        RunWindowBox(tr("Incorrect password entered. Please try again."), VLMessageBox::Button_Ok);
        return false;
    }
    return true;
}

bool SalvoMainWindow::IsIOS10OrLater()
{
    ICoreDataEntry* device = UsableCurrentDevice();
    if (device == nullptr)
        return false;
    const QVector<int> numbers = VersionNumbers(device->GetVersion());
    return !numbers.isEmpty() && numbers.first() > 9;
}

bool SalvoMainWindow::IsBackupNewerThanDevice(QString backupVersion, QString deviceVersion)
{
    QVector<int> backup = VersionNumbers(backupVersion);
    QVector<int> device = VersionNumbers(deviceVersion);
    const int length = qMax(backup.size(), device.size());
    backup.resize(length);
    device.resize(length);
    for (int i = 0; i < length; ++i) {
        if (backup[i] != device[i])
            return backup[i] > device[i];
    }
    return false;
}

void SalvoMainWindow::StartAppScan(RestoreType eType)
{
    struct AppScan
    {
        RestoreType eType;
        const char* name;   // plain app name, not translated
        int nFileTypeId;
    };
    static const AppScan kAppScans[] = {
        {RESTORE_MESSAGES, "Message", FILE_TYPE_MESSAGE},
        {RESTORE_WHATSAPP, "WhatsApp", FILE_TYPE_WHATSAPP},
        {RESTORE_WECHAT, "WeChat", FILE_TYPE_WECHAT},
    };
    for (const AppScan& scan : kAppScans) {
        if (scan.eType != eType)
            continue;
        g_chosenFileTypes.clear();
        FileTypeItem item;
        item.m_nId = scan.nFileTypeId;
        item.m_strName = QString::fromLatin1(scan.name);
        g_chosenFileTypes.append(item);
        BuildScanRequest();
        slotScanResultShow(eType);
        StartScan();
        return;
    }
}

// Callback handlers: each turns a core event into the window's signal.

void SalvoMainWindow::CallBackListenIPhone(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    switch (eType) {
    case 10:
        emit signalConnectiPhone();
        break;
    case 11:
        emit signalDeviceDisconnect(false);
        break;
    case 20:
        emit signalDeviceConnectBegin();
        break;
    case 95:
        emit signalDeviceNotTrusted();
        break;
    default:
        break;
    }
}

void SalvoMainWindow::CallBackDeviceState(int eState)
{
    switch (eState) {
    case 0:
        emit signalGetiPhoneInformation();
        break;
    case 1:
        emit signalConnectiPhone();
        break;
    case 3:
        emit signalDeviceNotTrusted();
        break;
    default:
        break;
    }
}

void SalvoMainWindow::CallBackGetRestoreBackup(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    emit signalGetBackupInformation(eType);
}

void SalvoMainWindow::CallBackBackupITunes(int eType, quint64 nValue, quint64 nValue2)
{
    Q_UNUSED(nValue);
    Q_UNUSED(nValue2);
    if (eType == 27)
        emit signalBackupFinished();
}

void SalvoMainWindow::CallBackBackupICloud(int eType, quint64 nValue, quint64 nValue2)
{
    Q_UNUSED(nValue2);
    if (eType == 25 || eType == 26)
        emit signaliCloudDownloadProgress(nValue);
    else if (eType == 27)
        emit signalICloudDownloadFinished();
}

void SalvoMainWindow::CallBackScanITunes(int eType, quint64 nValue)
{
    if (eType == 41)
        emit Signal_ScanIng(nValue);
    else if (eType == 42)
        emit signalScanFinished();
}

void SalvoMainWindow::CallBackScanICloud(int eType, quint64 nValue)
{
    if (eType == 41)
        emit Signal_ScanIng(nValue);
    else if (eType == 42)
        emit signalScanICloudFinished();
}

void SalvoMainWindow::CallBackLoginICloud(int eType, quint64 nValue)
{
    Q_UNUSED(nValue);
    switch (eType) {
    case 20:
        emit signaliCloudLoginSucceed();
        break;
    case 21:
    case 22:
        emit signalGetICloudInformation(eType);
        break;
    case 5:
        emit signaliCloudLoginPasswordError();
        emit signalMainWindow(MSG_MODULE_IDLE);
        break;
    case 8:
        emit signaliCloudLoginNetworkError();
        emit signalMainWindow(MSG_MODULE_IDLE);
        break;
    case 7:
        emit signalICloudTwoStepVerification();
        break;
    case 23:
    case 99999:
        emit signaliCloudLoginFailed();
        emit signalMainWindow(MSG_MODULE_IDLE);
        break;
    default:
        break;
    }
}

void SalvoMainWindow::CallBackRestoreIPhone(int eType, quint64 nProgress)
{
    qCDebug(lcSalvoShell) << "CallBackRestoreIPhone========eType====" << eType << " nProgress===" << nProgress;
}

void SalvoMainWindow::CallBackRestoreITunes(int eType, quint64 nProgress)
{
    // Once made, the failure page stays: only while it is shown are events dropped.
    if (IsShown(m_pRestoreFailedView))
        return;
    emit signalRestoreCallBack(eType, static_cast<int>(static_cast<quint32>(nProgress)));
}

void SalvoMainWindow::CallBackRestoreICloud(int eType, quint64 nProgress)
{
    emit signalRestoreCallBack(eType, static_cast<int>(static_cast<quint32>(nProgress)));
}

// Slots, in the order the window declares them.

void SalvoMainWindow::slotMainWindowSend(int messageType)
{
    if (m_moduleData.m_pModuleManager == nullptr)
        return;
    KVTSendMessage(m_moduleData.m_hMainWindow, MessageNumber(messageType), 0, 0);
}

void SalvoMainWindow::slotBackupExportModuleSend(int messageType)
{
    if (m_moduleData.m_pModuleManager == nullptr || m_moduleData.m_pModuleList == nullptr)
        return;
    IModuleList* modules = m_moduleData.m_pModuleList;
    const quint64 count = modules->GetModuleCount();
    for (quint64 i = 0; i < count; ++i) {
        SModuleData* module = modules->GetModule(i);
        if (module == nullptr || module->m_pWindow == nullptr)
            continue;
        if (module->m_strModuleName == kBackupModuleName)
            KVTSendMessage(module->m_pWindow->GetHandle(), MessageNumber(messageType), 0, 0);
    }
}

void SalvoMainWindow::slotGetRestoreBackupList(int eType)
{
    // Reads the entries the core added since the last event into the list page; 22 completes it.
    ICoreDataManager* core = m_moduleData.m_pCoreData;
    if (core == nullptr)
        return;
    const quint64 count = core->GetEntryCount();
    if (eType == 22) {
        if (m_pBackupListView != nullptr)
            m_pBackupListView->ShowLocalListLoaded();
        emit signalMainWindow(MSG_MODULE_IDLE);
        return;
    }
    if (eType == 20)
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
        if (kind == 2 || kind == 3) {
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

void SalvoMainWindow::slotRestoreGuideShow(RestoreType eType)
{
    if (eType == RESTORE_FULL_BACKUP) {
        if (!CheckBackupEncryption(BeginStep()))
            return;
    }
    if (m_pRestoreGuideView == nullptr) {
        m_pRestoreGuideView = new Full_ParticalRestoreView(eType, this);
        PlacePage(m_pRestoreGuideView);
        connect(m_pRestoreGuideView, &Full_ParticalRestoreView::signalRestoreModuleBack, this,
                &SalvoMainWindow::slotCheckRestoreGuideReturnType);
        // Both restore buttons of the page lead to the same step.
        connect(m_pRestoreGuideView, &Full_ParticalRestoreView::signalRestoreNext, this,
                &SalvoMainWindow::slotRestoreGuideNextShow);
        connect(this, &SalvoMainWindow::signalDeviceConnectBegin, m_pRestoreGuideView,
                &Full_ParticalRestoreView::ShowDeviceConnecting);
    }
    m_pRestoreGuideView->Init(eType);
    RefreshDeviceInformation(eType);
    ShowPage(m_pRestoreGuideView);
}

void SalvoMainWindow::slotRestoreGuideNextShow(RestoreType eType)
{
    const StepOrigin origin = BeginStep();
    if (!CheckDeviceAndEncryption(origin))
        return;

    m_bBackupNewer = false;
    if ((eType == RESTORE_FULL_BACKUP || eType == RESTORE_PARTIAL_BACKUP || eType == RESTORE_MESSAGES
         || eType == RESTORE_ICLOUD_LOCAL)
        && m_pSelectedBackup != nullptr && m_pCurrentDevice != nullptr)
        m_bBackupNewer = IsBackupNewerThanDevice(m_pSelectedBackup->GetVersion(), m_pCurrentDevice->GetVersion());

    switch (eType) {
    case RESTORE_FULL_BACKUP:
        if (m_bBackupNewer) {
            RunWindowBox(tr("The program doesn't support to restore the backups made for a newer iOS version to a device running an older iOS version."),
                         VLMessageBox::Button_Ok);
            return;
        }
        if (!CheckOneDevice())
            return;
        slotRestoreProcessShow(RESTORE_FULL_BACKUP);
        break;
    case RESTORE_MESSAGES:
        if (m_bBackupNewer) {
            RunWindowBox(tr("The program doesn't support to restore the messages from the backups made for a newer iOS version to a device running an older iOS version."),
                         VLMessageBox::Button_Ok);
            return;
        }
        StartAppScan(eType);
        break;
    case RESTORE_WHATSAPP:
    case RESTORE_WECHAT:
        StartAppScan(eType);
        break;
    case RESTORE_PARTIAL_BACKUP:
    case RESTORE_ICLOUD_LOCAL:
        slotFileTypeSelectShow(eType, false);
        break;
    default:
        break;
    }
}

void SalvoMainWindow::slotJumpBackupDataModule(RestoreType eType)
{
    emit signalMainWindow(MSG_JUMP_BACKUP_MODULE);
    switch (eType) {
    case RESTORE_FULL_BACKUP:
        emit signalBackupExportModule(MSG_BACKUP_FULL);
        break;
    case RESTORE_WECHAT:
        emit signalBackupExportModule(MSG_BACKUP_WECHAT);
        break;
    case RESTORE_WHATSAPP:
        emit signalBackupExportModule(MSG_BACKUP_WHATSAPP);
        break;
    case RESTORE_MESSAGES:
        emit signalBackupExportModule(MSG_BACKUP_MESSAGES);
        break;
    default:
        break;
    }
}

void SalvoMainWindow::slotCheckRestoreGuideReturnType(RestoreType eType)
{
    if (eType == RESTORE_FULL_BACKUP || eType == RESTORE_PARTIAL_BACKUP)
        slotRestoreFullBackupGuideShow(eType);
    else
        slotRestoreBackupListShow(true);
}

void SalvoMainWindow::slotRestoreProcessShow(RestoreType eType)
{
    // A restore of chosen types that gives the restorer no type would put the
    // whole backup over the device.
    if (IsChosenTypesRestore(eType) && ScanPageRestoreTypes(eType == RESTORE_ICLOUD_DOWNLOAD ? m_pICloudBackup : m_pSelectedBackup).isEmpty()) {
        RunWindowBox(tr("None of the selected data can be restored to your device. Please select messages, "
                        "WhatsApp or WeChat data and try again."),
                     VLMessageBox::Button_Ok);
        return;
    }

    if (m_pRestoreProcessView == nullptr) {
        m_pRestoreProcessView = new ExportRestoreCommonView(true, eType, this);
        PlacePage(m_pRestoreProcessView);
        connect(this, &SalvoMainWindow::signalRestoreCallBack, this, &SalvoMainWindow::ForwardRestoreEvent);
        connect(this, &SalvoMainWindow::signalBackupSize, m_pRestoreProcessView, &ExportRestoreCommonView::slotRestoreBackupSize);
        connect(m_pRestoreProcessView, &ExportRestoreCommonView::signalRestoreEnd, this, &SalvoMainWindow::slotRestoreSucceedShow);
        connect(m_pRestoreProcessView, &ExportRestoreCommonView::signalRestoreFailed, this, &SalvoMainWindow::slotRestoreFailedShow);
    }
    m_pRestoreProcessView->SetRestoreProgressPage(eType);
    m_bRestoreRunning = false;
    slotCheckRestoreProcessType(eType);
    const bool started = m_bRestoreRunning;
    SetPageDeviceInformation(m_pRestoreProcessView, eType);
    ShowPage(m_pRestoreProcessView);
    emit signalMainWindow(MSG_MODULE_BUSY);
    // The copy phase is paced by the size of the backup being restored.
    const int64U size = eType == RESTORE_ICLOUD_DOWNLOAD
        ? (m_pICloudBackup != nullptr ? m_pICloudBackup->GetSize() : 0)
        : m_nBackupSize;
    emit signalBackupSize(size);
    SendPreviewMessage(MSG_PREVIEW_END);
    // A restore the core could not take would leave the page waiting for
    // events that never come.
    if (!started)
        slotRestoreFailedShow(eType, RESTORE_ERROR_CONNECTION_LOST);
}

void SalvoMainWindow::slotCheckRestoreProcessType(RestoreType eType)
{
    switch (eType) {
    case RESTORE_FULL_BACKUP:
        StartFullRestore();
        break;
    case RESTORE_PARTIAL_BACKUP:
        StartPartialRestore();
        break;
    case RESTORE_WECHAT:
        StartWeChatRestore();
        break;
    case RESTORE_WHATSAPP:
        StartWhatsAppRestore();
        break;
    case RESTORE_MESSAGES:
        StartMessagesRestore();
        break;
    case RESTORE_ICLOUD_LOCAL:
        StartICloudBackupRestore();
        break;
    case RESTORE_ICLOUD_DOWNLOAD:
        StartICloudDownloadRestore();
        break;
    default:
        break;
    }
}

void SalvoMainWindow::slotRestoreSucceedShow(RestoreType eType)
{
    m_bRestoreRunning = false;
    if (m_pRestoreSucceedView == nullptr) {
        m_pRestoreSucceedView = new ExportRestoreCommonView(true, eType, this);
        PlacePage(m_pRestoreSucceedView);
        connect(m_pRestoreSucceedView, &ExportRestoreCommonView::signalRestoreModuleNext, this, &SalvoMainWindow::slotRestoreFinished);
        connect(m_pRestoreSucceedView, &ExportRestoreCommonView::signalRestoreSuccessContinuePreviewData, this,
                &SalvoMainWindow::slotContinuePreviewData);
    }
    m_pRestoreSucceedView->SetRestoreSuccessPage(eType);
    SetPageDeviceInformation(m_pRestoreSucceedView, eType);
    ShowPage(m_pRestoreSucceedView);
    emit signalMainWindow(MSG_MODULE_IDLE);
    ReleaseUnusedScanResults();
}

void SalvoMainWindow::slotRestoreFailedShow(RestoreType eType, int eErrorType)
{
    m_bRestoreRunning = false;
    if (m_pRestoreFailedView == nullptr) {
        m_pRestoreFailedView = new ExportRestoreCommonView(true, eType, this);
        PlacePage(m_pRestoreFailedView);
        connect(m_pRestoreFailedView, &ExportRestoreCommonView::signalRestoreModuleNext, this, &SalvoMainWindow::slotRestoreFailed);
    }
    if (m_pRestoreProcessView != nullptr)
        m_pRestoreProcessView->slotCloseTimer();
    m_pRestoreFailedView->SetRestoreFailPage(eType, eErrorType);
    SetPageDeviceInformation(m_pRestoreFailedView, eType);
    ShowPage(m_pRestoreFailedView);
    if (m_pCurrentDevice != nullptr) {
        if (ICoreDataRestorer* restorer = m_pCurrentDevice->GetRestorer())
            restorer->Stop();
    }
    emit signalMainWindow(MSG_MODULE_IDLE);
    ReleaseUnusedScanResults();
}

void SalvoMainWindow::slotRestoreFinished(RestoreType eType)
{
    Q_UNUSED(eType);
    slotRestoreBackupListShow(true);
    CloseScanResultView();
}

void SalvoMainWindow::slotRestoreFailed(RestoreType eType)
{
    // "Try Again" leads where "Continue Previewing" does.
    slotContinuePreviewData(eType);
}

void SalvoMainWindow::slotContinuePreviewData(RestoreType eType)
{
    // Without a scan page (a full restore, or the host hid the module) there
    // is no preview to go back to.
    if (eType == RESTORE_FULL_BACKUP || m_pScanResultView == nullptr)
        slotRestoreBackupListShow(true);
    else
        slotScanResultShow(eType);
}

void SalvoMainWindow::slotConnectiPhone()
{
    m_pCurrentDevice = nullptr;
    int usable = 0;
    for (ICoreDataEntry* entry : DeviceEntries()) {
        // The first device entry is current, usable or not.
        if (m_pCurrentDevice == nullptr)
            m_pCurrentDevice = entry;
        if (entry->GetState() != 0)
            continue;
        if (m_pConnectDevicePop != nullptr)
            m_pConnectDevicePop->hide();
        ++usable;
        if (usable == 1 || isHidden()) {
            slotRefreshDeviceInformation(true);
            continue;
        }
        // A second usable device while the window is shown: one warning at a time.
        if (m_pSecondDeviceBox == nullptr)
            RunWindowBox(tr("You have connected %1. Don't connect another device during this process to avoid any error.")
                             .arg(entry->GetName()),
                         VLMessageBox::Button_Ok, &m_pSecondDeviceBox);
        return;
    }
}

void SalvoMainWindow::SetConsoles(std::unique_ptr<CONSOLE::CJurisdictionConsole> jurisdiction,
                                  std::unique_ptr<CONSOLE::CProcessConsole> process)
{
    m_pJurisdictionConsole = std::move(jurisdiction);
    m_pProcessConsole = std::move(process);
}

QVector<ICoreDataEntry*> SalvoMainWindow::DeviceEntries() const
{
    QVector<ICoreDataEntry*> devices;
    ICoreDataManager* core = m_moduleData.m_pCoreData;
    if (core == nullptr)
        return devices;
    for (quint64 i = 0; i < core->GetEntryCount(); ++i) {
        ICoreDataEntry* entry = core->GetEntry(i);
        if (entry != nullptr && entry->GetKind() == 1)
            devices.append(entry);
    }
    return devices;
}

bool SalvoMainWindow::IsDeviceConnected()
{
    if (m_pCurrentDevice == nullptr)
        return false;
    for (ICoreDataEntry* entry : DeviceEntries()) {
        // An unusable device before the current one makes the answer false.
        if (entry->GetState() != 0)
            return false;
        if (entry == m_pCurrentDevice)
            return true;
    }
    return false;
}

int SalvoMainWindow::GetConnectedDeviceCount()
{
    if (m_pCurrentDevice == nullptr)
        return 0;
    const QVector<ICoreDataEntry*> devices = DeviceEntries();
    return int(std::count_if(devices.cbegin(), devices.cend(), IsUsableDevice));
}

bool SalvoMainWindow::IsDeviceBackupEncrypted()
{
    ICoreDataEntry* device = UsableCurrentDevice();
    return device != nullptr && device->IsEncrypted();
}

ICoreDataEntry* SalvoMainWindow::UsableCurrentDevice()
{
    if (m_pCurrentDevice == nullptr || !DeviceEntries().contains(m_pCurrentDevice))
        return nullptr;
    return IsUsableDevice(m_pCurrentDevice) ? m_pCurrentDevice : nullptr;
}

void SalvoMainWindow::ShowConnectDevicePop()
{
    if (m_pConnectDevicePop == nullptr) {
        m_pConnectDevicePop = new ConnectDevicePop(this);
        m_pConnectDevicePop->SetTitle(kBoxTitle);
        m_pConnectDevicePop->SetGif(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/Skin/GIF/Connect.gif"));
    }
    // Already asking: a second request does not stack another run.
    if (m_pConnectDevicePop->isVisible())
        return;
    ModalSeam::exec(m_pConnectDevicePop);
}

void SalvoMainWindow::GetDeviceInformation(QString& connectText, QString& availableText)
{
    if (m_pCurrentDevice == nullptr)
        return;
    connectText = m_pCurrentDevice->GetName() + tr(" has been connected.");
    availableText = SizeText(m_pCurrentDevice->GetFreeCapacity());
}

int SalvoMainWindow::ScaleToUnit(double value, double base, double& out)
{
    if (value > 1024)
        return ScaleToUnit(value / base, base, out) + 1;
    out = value;
    return 0;
}

QString SalvoMainWindow::GetUnitName(int n)
{
    switch (n) {
    case 0:
        return tr("Byte");
    case 1:
        return tr("KB");
    case 2:
        return tr("MB");
    default:
        return tr("GB");
    }
}

QString SalvoMainWindow::SizeText(quint64 bytes)
{
    const int kGigaUnit = 3;
    double value = static_cast<double>(bytes);
    int unit = 0;
    if (value > 1024) {
        double scaled = 0;
        unit = ScaleToUnit(value / 1024, 1024, scaled) + 1;
        // GB is the largest unit: a larger count shows as that many GB.
        if (unit > kGigaUnit)
            unit = kGigaUnit;
        value = static_cast<double>(bytes);
        for (int i = 0; i < unit; ++i)
            value /= 1024;
    }
    return QString::number(value, 'f', 2) + GetUnitName(unit);
}

void SalvoMainWindow::RefreshDeviceInformation(RestoreType eType)
{
    Q_UNUSED(eType);
    if (m_pRestoreGuideView == nullptr)
        return;
    if (IsDeviceConnected()) {
        QString connectText;
        QString availableText;
        GetDeviceInformation(connectText, availableText);
        m_pRestoreGuideView->ShowDeviceConnected(m_pCurrentDevice->GetProductType(), m_pCurrentDevice->GetName(),
                                                 availableText, m_pCurrentDevice->GetSerialNumber());
    } else {
        m_pRestoreGuideView->ShowNoDevice();
    }
}

void SalvoMainWindow::SetPageDeviceInformation(ExportRestoreCommonView* page, RestoreType eType)
{
    Q_UNUSED(eType);
    if (page == nullptr)
        return;
    if (IsDeviceConnected()) {
        QString connectText;
        QString availableText;
        GetDeviceInformation(connectText, availableText);
        page->SetDeviceConnectText(connectText);
    } else {
        page->HideDeviceCapacity();
        page->SetDeviceConnectText(tr("Please connect your iOS device."));
    }
}

void SalvoMainWindow::AbortRestoreOnDisconnect()
{
    if (m_pScanResultView != nullptr)
        slotRestoreFailedShow(static_cast<RestoreType>(m_pScanResultView->GetScanType()), -10);
    if (m_pJurisdictionConsole == nullptr)
        m_pJurisdictionConsole = std::make_unique<CONSOLE::CJurisdictionConsole>();
    if (m_pProcessConsole == nullptr)
        m_pProcessConsole = std::make_unique<CONSOLE::CProcessConsole>();
    // On Linux no privilege is raised: only processes of our own user with
    // exactly this name are ended.
    m_pJurisdictionConsole->EnableDebugPrivilege();
    m_pProcessConsole->KillProcessByName(L"AppleMobileBackup.exe");
}

void SalvoMainWindow::slotGetiPhoneInformation()
{
    if (m_pCurrentDevice == nullptr)
        return;
    slotRefreshDeviceInformation(true);
    if (m_pConnectDevicePop != nullptr)
        m_pConnectDevicePop->hide();
}

void SalvoMainWindow::slotLoginICloudView()
{
    if (m_pLoginICloudView == nullptr) {
        m_pLoginICloudView = new LoginICould(this);
        PlacePage(m_pLoginICloudView);
        LoginICould* page = m_pLoginICloudView;
        connect(page, &LoginICould::signal_Login, this, &SalvoMainWindow::slotCheckICloudLogin);
        connect(this, &SalvoMainWindow::signaliCloudLoginFailed, page, &LoginICould::slot_LoginFaild);
        connect(this, &SalvoMainWindow::signaliCloudLoginPasswordError, page, &LoginICould::slot_LoginPasswordError);
        connect(this, &SalvoMainWindow::signaliCloudLoginNetworkError, page, &LoginICould::slotLoginNetworkError);
        // The page hides itself before the account list is shown.
        connect(this, &SalvoMainWindow::signaliCloudLoginSucceed, page, &LoginICould::slot_LoginFinish);
        connect(this, &SalvoMainWindow::signaliCloudLoginSucceed, this, &SalvoMainWindow::slotICloudLoginSucceed);
        connect(this, &SalvoMainWindow::signaliCloudPasswordError, page, &LoginICould::slot_LoginPasswordError);
        connect(this, &SalvoMainWindow::signalICloudTwoStepVerification, this, &SalvoMainWindow::slotICloudTwoStepVerificationTip);
        connect(page, &LoginICould::signal_ToHome, this, &SalvoMainWindow::slotReturnRestoreBackupListView);
    }
    m_pLoginICloudView->ResetInput();
    ShowPage(m_pLoginICloudView);
}

void SalvoMainWindow::slotCheckICloudLogin()
{
    if (m_pLoginICloudView == nullptr)
        return;
    ICoreDataManager* core = m_moduleData.m_pCoreData;
    if (core == nullptr) {
        m_pLoginICloudView->slot_LoginFaild();
        return;
    }
    // The credentials live only for this call; the password goes to the core and nowhere else.
    SICloudAccount account;
    m_pLoginICloudView->GetAccount(&account);
    m_pICloudBackup = nullptr;
    m_iCloudBackups.clear();
    core->LoginICloud(m_pICloudCallBack, account.strAppleId, account.strPassword);
    account.ClearPassword();
    emit signalMainWindow(MSG_MODULE_BUSY);
}

void SalvoMainWindow::slotICloudLoginSucceed()
{
    slotICloudListView(false);
}

void SalvoMainWindow::slotICloudTwoStepVerificationTip()
{
    // Two-step verification cannot be answered here; it ends like a refused sign-in.
    emit signalMainWindow(MSG_MODULE_IDLE);
    if (m_pLoginICloudView != nullptr)
        m_pLoginICloudView->slot_LoginFaild();
}

void SalvoMainWindow::slotICloudListView(bool isDowndownReturn)
{
    if (m_pICloudBackupListView == nullptr) {
        m_pICloudBackupListView = new RestoreBackupListView(int(SE_BackupListMode::ICloud), this);
        m_pICloudBackupListView->InitICloudBackupPage();
        PlacePage(m_pICloudBackupListView);
        connect(m_pICloudBackupListView, &RestoreBackupListView::signalDownloadICloud, this, &SalvoMainWindow::slotChooseDownloadICloudId);
        connect(m_pICloudBackupListView, &RestoreBackupListView::signalJumpICloudLogin, this, &SalvoMainWindow::slotLoginICloudView);
    }
    SwitchPage(m_pICloudBackupListView);
    // A return from the data types keeps the rows; a new sign-in drops those of the last one.
    if (!isDowndownReturn)
        m_pICloudBackupListView->ClearICloudBackupRows();
    if (m_pLoginICloudView != nullptr)
        m_pICloudBackupListView->SetAccountText(m_pLoginICloudView->GetAppleId());
    m_pICloudBackupListView->show();
}

void SalvoMainWindow::slotGetICloudList(int eType)
{
    if (eType != 22)
        return;
    emit signalMainWindow(MSG_MODULE_IDLE);
    ICoreDataManager* core = m_moduleData.m_pCoreData;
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
        if (entry == nullptr || entry->GetKind() != 4)
            continue;
        m_iCloudBackups.push_back(entry);
        if (m_pICloudBackupListView != nullptr)
            m_pICloudBackupListView->AddICloudBackupRow(entry);
    }
    if (m_pICloudBackupListView != nullptr)
        m_pICloudBackupListView->ShowICloudListLoaded();
}

void SalvoMainWindow::slotChooseDownloadICloudId(int nId)
{
    if (nId < 0 || static_cast<size_t>(nId) >= m_iCloudBackups.size())
        return;
    m_nICloudId = nId;
    slotChooseiCloudDownloadType(nId, false);
}

void SalvoMainWindow::slotChooseiCloudDownloadType(int nId, bool isBack)
{
    if (m_pICloudFileTypeSelectView == nullptr) {
        m_pICloudFileTypeSelectView = new FileTypeSelectView(RESTORE_ICLOUD_DOWNLOAD, nId, this);
        PlacePage(m_pICloudFileTypeSelectView);
        connect(m_pICloudFileTypeSelectView, &FileTypeSelectView::signalScanICloudData, this, &SalvoMainWindow::slotICloudDownload);
        connect(m_pICloudFileTypeSelectView, &FileTypeSelectView::signalBackICloudList, this, &SalvoMainWindow::slotICloudListView);
    }
    // Refilled with every type ticked for this backup, unless coming back from its scan.
    if (!isBack)
        m_pICloudFileTypeSelectView->SetRestoreFileTypes(true, nId, false);
    ShowPage(m_pICloudFileTypeSelectView);
}

void SalvoMainWindow::slotICloudDownload(int nId)
{
    if (m_pICloudDownloadView == nullptr) {
        m_pICloudDownloadView = new iCloudDownloadView(nId, this);
        PlacePage(m_pICloudDownloadView);
        iCloudDownloadView* page = m_pICloudDownloadView;
        connect(this, &SalvoMainWindow::signaliCloudDownloadProgress, page, &iCloudDownloadView::slotProgressBarValue);
        connect(this, &SalvoMainWindow::signaliCloudDownloadTotal, page, &iCloudDownloadView::slotDownloadTotal);
        connect(page, &iCloudDownloadView::signalStopDownload, this, &SalvoMainWindow::slotStopICloudDownload);
    }
    // The page is reused: it takes this download's id so that its Stop names this backup.
    m_pICloudDownloadView->StartDownload(nId);
    ShowPage(m_pICloudDownloadView);
    // The page waits for this download until it ends or the user stops it,
    // also when the core could not start it: Stop must always lead back.
    m_bICloudDownloadRunning = true;
    m_pICloudDownloader = nullptr;
    slotCheckDownloadType(nId);
    emit signalMainWindow(MSG_MODULE_BUSY);
}

void SalvoMainWindow::slotStopICloudDownload(int nId)
{
    if (m_pICloudDownloadView == nullptr)
        return;
    VLMessageBox* box = NewWindowBox(QStringLiteral("Are you sure that you want to stop downloading?"),
                                     VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
    box->SetButtonTexts(tr("Stop "), tr("Continue"), tr("Stop"), tr("Continue"));
    // Core events run during the question: a download that ended meanwhile
    // has nothing left to stop.
    if (RunBox(box) != VLMessageBox::Button_Ok || !m_bICloudDownloadRunning)
        return;
    m_pICloudDownloadView->hide();
    m_bICloudDownloadRunning = false;
    // Only a download that was started has anything to stop.
    if (ICoreDataExtractor* downloader = std::exchange(m_pICloudDownloader, nullptr))
        downloader->Stop();
    emit signalMainWindow(MSG_MODULE_IDLE);
    slotChooseiCloudDownloadType(nId, false);
}

void SalvoMainWindow::slotCheckDownloadType(int nId)
{
    if (nId < 0 || static_cast<size_t>(nId) >= m_iCloudBackups.size())
        return;
    g_chosenFileTypes.clear();
    if (m_pICloudFileTypeSelectView != nullptr)
        m_pICloudFileTypeSelectView->GetSelected(g_chosenFileTypes);
    ICoreDataEntry* backup = m_iCloudBackups[static_cast<size_t>(nId)];
    if (backup == nullptr)
        return;
    m_pICloudBackup = backup;
    auto* downloader = static_cast<ICoreDataExtractor*>(backup->GetExtractor());
    if (downloader == nullptr)
        return;
    // The rows of the scan page that follows the download.
    BuildScanRequest();
    for (const FileTypeItem& item : qAsConst(g_chosenFileTypes)) {
        const int category = ExtractionCategoryOf(item.m_nId);
        if (category != 0)
            downloader->AddAppType(category);
    }
    m_bICloudDownloadRunning = true;
    m_pICloudDownloader = downloader;
    downloader->Start(m_pDownloadCallBack, QString());
}

void SalvoMainWindow::slotICloudDownloadFinished()
{
    // A completion that was already on its way when the user stopped the download starts nothing.
    if (!m_bICloudDownloadRunning)
        return;
    m_bICloudDownloadRunning = false;
    m_pICloudDownloader = nullptr;
    slotScanResultShow(RESTORE_ICLOUD_DOWNLOAD);
    StartICloudScan();
}

void SalvoMainWindow::StartICloudScan()
{
    ICoreDataScanner* scanner = nullptr;
    if (m_pICloudBackup != nullptr && m_pICloudBackup->GetExtractor() != nullptr)
        scanner = m_pICloudBackup->GetScanner();
    m_pScannedBackup = m_pICloudBackup;
    if (scanner == nullptr) {
        // The download left the host busy.
        EndScanWithoutResult(true);
        return;
    }
    m_bScanRunning = true;
    emit signalMainWindow(MSG_MODULE_BUSY);
    // No estimator runs for a downloaded backup: its scan takes a fixed estimate.
    if (m_pScanResultView != nullptr)
        m_pScanResultView->StartProgress(480);
    scanner->Start(m_pICloudScanCallBack);
}

void SalvoMainWindow::slotScanICloudFinished()
{
    emit signalMainWindow(MSG_MODULE_IDLE);
    // The common scan end finishes the page: the downloaded backup is the scanned one.
    emit signalScanFinished();
}

void SalvoMainWindow::slotFileTypeSelectShow(RestoreType eType, bool isBack)
{
    if (m_pFileTypeSelectView == nullptr) {
        m_pFileTypeSelectView = new FileTypeSelectView(eType, 0, this);
        PlacePage(m_pFileTypeSelectView);
        connect(m_pFileTypeSelectView, &FileTypeSelectView::signalScanBackupData, this, &SalvoMainWindow::slotFileTypeSelectNext);
        connect(m_pFileTypeSelectView, &FileTypeSelectView::signalBackGuideView, this, &SalvoMainWindow::slotRestoreGuideShow);
    }
    m_pFileTypeSelectView->SetRestoreType(eType);
    // Back from the scan page keeps the ticks.
    if (!isBack)
        m_pFileTypeSelectView->SetRestoreFileTypes(false, 0, m_bBackupNewer);
    ShowPage(m_pFileTypeSelectView);
}

void SalvoMainWindow::slotFileTypeSelectNext(RestoreType eType)
{
    g_chosenFileTypes.clear();
    if (IsChosenTypesRestore(eType) && m_pFileTypeSelectView != nullptr)
        m_pFileTypeSelectView->GetSelected(g_chosenFileTypes);
    BuildScanRequest();
    slotScanResultShow(eType);
    StartScan();
}

void SalvoMainWindow::slotScanResultShow(RestoreType eType)
{
    if (m_pScanResultView == nullptr) {
        m_pScanResultView = new ScanResultView(eType, 1, m_scanRequest, this);
        PlacePage(m_pScanResultView);
        connect(m_pScanResultView, &ScanResultView::signalBackRestore, this, &SalvoMainWindow::slotScanResultBack);
        connect(m_pScanResultView, &ScanResultView::signalNextRestore, this, &SalvoMainWindow::slotScanResultNext);
        connect(this, &SalvoMainWindow::signalScanFinished, m_pScanResultView, &ScanResultView::slotScanFinished);
    }
    ShowPage(m_pScanResultView);
    SendPreviewMessage(MSG_PREVIEW_BEGIN);
}

void SalvoMainWindow::slotBackupListNext(int nId)
{
    // An id from before the latest enumeration can no longer name an entry.
    if (nId < 0 || static_cast<size_t>(nId) >= m_localBackups.size() || m_localBackups[nId] == nullptr)
        return;
    m_pSelectedBackup = m_localBackups[nId];
    const int type = m_pSelectedBackup->GetBackupType();
    const bool encrypted = m_pSelectedBackup->IsEncrypted();
    m_nBackupSize = m_pSelectedBackup->GetSize();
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

void SalvoMainWindow::slotBackupFinished()
{
    ICoreDataEntry* backup = m_pScannedBackup;
    if (backup == nullptr || backup->GetExtractor() == nullptr)
        return;
    if (ICoreDataScanner* scanner = backup->GetScanner())
        scanner->Start(m_pScanCallBack);
    else if (m_bScanRunning)
        EndScanWithoutResult(true);
}

void SalvoMainWindow::slotScanFinished()
{
    FinishScan(m_pScannedBackup != nullptr ? m_pScannedBackup->GetScanResult() : nullptr);
}

void SalvoMainWindow::FinishScan(IDataScanResult* result)
{
    m_bScanRunning = false;
    emit signalMainWindow(MSG_MODULE_IDLE);
    if (result != nullptr && m_pScanResultView != nullptr) {
        // A result still waiting to be released belongs to this page now.
        m_scanResultsToRelease.removeAll(result);
        m_pScanResult = result;
        m_pScanResultView->SetScanEnded(true);
        m_pScanResultView->SetButtonsEnabled(true);
        m_pScanResultView->ShowFinalScanResult(result);
        m_pScanResultView->OnScanFinished();
        m_pScanResultView->UpdateSelectAllState();
    } else if (result != nullptr && m_bReleaseAtScanEnd && !m_scanResultsToRelease.contains(result)) {
        m_scanResultsToRelease.append(result);
    }
    m_bReleaseAtScanEnd = false;
    ReleaseUnusedScanResults();
}

void SalvoMainWindow::EndScanWithoutResult(bool hostBusy)
{
    // A scan that cannot run ends as one that found nothing: the page offers
    // Back, and the host, if told of the scan, learns it is over.
    if (hostBusy)
        FinishScan(nullptr);
    else
        m_bScanRunning = false;
    if (m_pScanResultView != nullptr)
        m_pScanResultView->slotScanFinished();
}

void SalvoMainWindow::Slot_ScanIng(qulonglong nAppType)
{
    ICoreDataEntry* backup = m_pScannedBackup;
    if (backup == nullptr || backup->GetExtractor() == nullptr || backup->GetScanner() == nullptr
        || m_pScanResultView == nullptr)
        return;
    const auto address = static_cast<quint64>(reinterpret_cast<quintptr>(backup->GetScanResult()));
    KVTSendMessage(m_pScanResultView->GetHandle(), MSG_SCAN_RESULT_UPDATE, address, nAppType);
}

void SalvoMainWindow::slotScanResultBack(int nType)
{
    const StepOrigin origin = BeginStep();
    const int answer = RunWindowBox(tr("Are you sure that you want to exit? If you exit, the scanning result won't be saved."),
                                    VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
    // The host may have hidden the module, and closed the page, meanwhile.
    if (answer == VLMessageBox::Button_Ok && IsStepCurrent(origin))
        slotScanResultBackView(nType);
}

void SalvoMainWindow::slotScanResultBackView(int nType)
{
    switch (nType) {
    case RESTORE_PARTIAL_BACKUP:
    case RESTORE_ICLOUD_LOCAL:
        slotFileTypeSelectShow(static_cast<RestoreType>(nType), true);
        break;
    case RESTORE_WECHAT:
    case RESTORE_WHATSAPP:
    case RESTORE_MESSAGES:
        slotRestoreGuideShow(static_cast<RestoreType>(nType));
        break;
    case RESTORE_ICLOUD_DOWNLOAD:
        slotChooseiCloudDownloadType(m_nICloudId, true);
        break;
    default:
        break;
    }
    CloseScanResultView();
}

void SalvoMainWindow::slotScanResultNext(int nType)
{
    const RestoreType eType = static_cast<RestoreType>(nType);
    const StepOrigin origin = BeginStep();
    if (!CheckDeviceAndEncryption(origin))
        return;

    ICoreDataEntry* backup = nullptr;
    if (eType == RESTORE_PARTIAL_BACKUP || eType == RESTORE_MESSAGES || eType == RESTORE_ICLOUD_LOCAL)
        backup = m_pSelectedBackup;
    else if (eType == RESTORE_ICLOUD_DOWNLOAD)
        backup = m_pICloudBackup;
    if (backup != nullptr && m_pCurrentDevice != nullptr
        && IsBackupNewerThanDevice(backup->GetVersion(), m_pCurrentDevice->GetVersion())) {
        const QVector<int> checked = m_pScanResultView != nullptr ? m_pScanResultView->GetCheckedAppTypes() : QVector<int>();
        const bool thirdApp = checked.contains(APP_TYPE_WECHAT) || checked.contains(APP_TYPE_WHATSAPP);
        const bool messagesOrContacts = checked.contains(APP_TYPE_MESSAGE) || checked.contains(APP_TYPE_CONTACT);
        const QString refusal = tr("The program doesn't support to restore the messages from the backups made for a newer iOS version to a device running an older iOS version.");
        if (!thirdApp) {
            RunWindowBox(refusal, VLMessageBox::Button_Ok);
            return;
        }
        if (messagesOrContacts) {
            const int answer = RunWindowBox(refusal + tr("  Do you still want to restore the other selected types of data?"),
                                            VLMessageBox::Button_Ok | VLMessageBox::Button_Cancel);
            if (answer != VLMessageBox::Button_Ok || !IsStepCurrent(origin))
                return;
        } else {
            qCDebug(lcSalvoShell) << "check thrid app======";
        }
    }

    if (!CheckOneDevice())
        return;
    slotRestoreProcessShow(eType);
}

void SalvoMainWindow::slotUpdateScanTime(int nScanTime)
{
    if (m_pScanResultView != nullptr)
        m_pScanResultView->StartProgress(nScanTime);
}

// Scan flow helpers.

int SalvoMainWindow::ScanCategoryOf(int fileTypeId)
{
    switch (fileTypeId) {
    case FILE_TYPE_MESSAGE: return SCAN_CATEGORY_MESSAGE;
    case FILE_TYPE_CONTACT: return SCAN_CATEGORY_CONTACT;
    case FILE_TYPE_CALL_HISTORY: return SCAN_CATEGORY_CALL_HISTORY;
    case FILE_TYPE_NOTE: return SCAN_CATEGORY_NOTE;
    case FILE_TYPE_VIDEO: return SCAN_CATEGORY_VIDEO;
    case FILE_TYPE_PHOTO: return SCAN_CATEGORY_PHOTO;
    case FILE_TYPE_CALENDAR_REMINDER: return SCAN_CATEGORY_CALENDAR;
    case FILE_TYPE_BOOKMARK: return SCAN_CATEGORY_BOOKMARK;
    case FILE_TYPE_WHATSAPP: return SCAN_CATEGORY_WHATSAPP;
    case FILE_TYPE_RESERVED_10: return SCAN_CATEGORY_RESERVED_10;
    case FILE_TYPE_RESERVED_13: return SCAN_CATEGORY_RESERVED_13;
    case FILE_TYPE_REMINDER: return SCAN_CATEGORY_REMINDER;
    case FILE_TYPE_SAFARI_HISTORY: return SCAN_CATEGORY_SAFARI_HISTORY;
    case FILE_TYPE_VOICE_MEMO: return SCAN_CATEGORY_VOICE_MEMO;
    case FILE_TYPE_SKYPE: return SCAN_CATEGORY_SKYPE;
    case FILE_TYPE_WECHAT: return SCAN_CATEGORY_WECHAT;
    case FILE_TYPE_APP_PHOTO: return SCAN_CATEGORY_APP_PHOTO;
    case FILE_TYPE_APP_VIDEO: return SCAN_CATEGORY_APP_VIDEO;
    case FILE_TYPE_WECHAT_ATTACHMENT: return SCAN_CATEGORY_WECHAT_ATTACHMENT;
    case FILE_TYPE_MESSAGE_ATTACHMENT: return SCAN_CATEGORY_MESSAGE_ATTACHMENT;
    case FILE_TYPE_WHATSAPP_ATTACHMENT: return SCAN_CATEGORY_WHATSAPP_ATTACHMENT;
    case FILE_TYPE_SKYPE_ATTACHMENT: return SCAN_CATEGORY_SKYPE_ATTACHMENT;
    case FILE_TYPE_KIK: return SCAN_CATEGORY_KIK;
    case FILE_TYPE_VIBER: return SCAN_CATEGORY_VIBER;
    case FILE_TYPE_LINE: return SCAN_CATEGORY_LINE;
    case FILE_TYPE_LINE_ATTACHMENT: return SCAN_CATEGORY_LINE_ATTACHMENT;
    default: return 0;
    }
}

int SalvoMainWindow::ExtractionCategoryOf(int fileTypeId)
{
    switch (fileTypeId) {
    case FILE_TYPE_MESSAGE: return APP_TYPE_MESSAGE;
    case FILE_TYPE_WHATSAPP: return APP_TYPE_WHATSAPP;
    case FILE_TYPE_WECHAT: return APP_TYPE_WECHAT;
    default: return 0;
    }
}

void SalvoMainWindow::PlacePage(QWidget* page)
{
    page->setGeometry(rect());
    ui.vLayout_RestoreMainWindow->addWidget(page, 0, Qt::Alignment());
}

void SalvoMainWindow::ShowPage(QWidget* page)
{
    SwitchPage(page);
    page->show();
}

void SalvoMainWindow::SendPreviewMessage(quint64 nMessage)
{
    KVTSendMessage(m_moduleData.m_hMainWindow, nMessage, 0, 0);
}

void SalvoMainWindow::BuildScanRequest()
{
    m_scanRequest.categories.clear();
    for (const FileTypeItem& item : qAsConst(g_chosenFileTypes)) {
        // A type without a category would give the page a row it cannot show.
        const int category = ScanCategoryOf(item.m_nId);
        if (category != 0)
            m_scanRequest.categories.append(SScanCategory{item.m_strName, category});
    }
    m_scanRequest.nReserved1 = 0;
    m_scanRequest.nReserved2 = 0;
}

void SalvoMainWindow::StartScan()
{
    // From here the page's rows come from this backup, even if its scan cannot start.
    ICoreDataEntry* backup = m_pSelectedBackup;
    m_pScannedBackup = backup;
    auto* extractor = backup != nullptr ? static_cast<ICoreDataExtractor*>(backup->GetExtractor()) : nullptr;
    if (extractor == nullptr || g_chosenFileTypes.isEmpty()) {
        EndScanWithoutResult(false);
        return;
    }
    m_bScanRunning = true;
    emit signalMainWindow(MSG_MODULE_BUSY);
    for (const FileTypeItem& item : qAsConst(g_chosenFileTypes)) {
        const int category = ExtractionCategoryOf(item.m_nId);
        if (category != 0)
            extractor->AddAppType(category);
    }
    StartScanTimeEstimate(backup->GetPath());
    extractor->Start(m_pExtractCallBack, QString());
}

void SalvoMainWindow::StartScanTimeEstimate(const QString& folder)
{
    // The estimate of an earlier scan is no longer wanted.
    if (m_pScanTimeThread != nullptr)
        m_pScanTimeThread->requestInterruption();

    auto* thread = new CBackupThread(this);
    const QPointer<CBackupThread> estimator(thread);
    connect(thread, &CBackupThread::Signal_ScanTime, this, [this, estimator](int nScanTime) {
        if (estimator != nullptr && estimator.data() == m_pScanTimeThread.data())
            slotUpdateScanTime(nScanTime);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_pScanTimeThread = thread;
    thread->SetFolder(folder.toUtf8().toStdString());
    thread->start(QThread::InheritPriority);
}

void SalvoMainWindow::StopScanTimeEstimates()
{
    const QList<CBackupThread*> threads = findChildren<CBackupThread*>(QString(), Qt::FindDirectChildrenOnly);
    for (CBackupThread* thread : threads)
        thread->requestInterruption();
    for (CBackupThread* thread : threads)
        thread->wait();
}

void SalvoMainWindow::ReleaseUnusedScanResults()
{
    if (m_bScanRunning || m_bRestoreRunning || m_nClosedScanPages > 0)
        return;
    const QVector<IDataScanResult*> results = std::exchange(m_scanResultsToRelease, {});
    for (IDataScanResult* result : results) {
        result->Clear();
        SendPreviewMessage(MSG_PREVIEW_END);
    }
}

// Restore run helpers.

void SalvoMainWindow::StartFullRestore()
{
    StartRestore(m_pSelectedBackup, {}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartMessagesRestore()
{
    StartRestore(m_pSelectedBackup, {APP_TYPE_MESSAGE}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartWhatsAppRestore()
{
    StartRestore(m_pSelectedBackup, {APP_TYPE_WHATSAPP}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartWeChatRestore()
{
    StartRestore(m_pSelectedBackup, {APP_TYPE_WECHAT}, m_pRestoreCallBack);
}

void SalvoMainWindow::StartPartialRestore()
{
    StartRestoreWithTypes(RESTORE_PARTIAL_BACKUP);
}

void SalvoMainWindow::StartICloudBackupRestore()
{
    StartRestoreWithTypes(RESTORE_ICLOUD_LOCAL);
}

void SalvoMainWindow::StartICloudDownloadRestore()
{
    StartRestoreWithTypes(RESTORE_ICLOUD_DOWNLOAD);
}

void SalvoMainWindow::StartRestoreWithTypes(RestoreType eType)
{
    const bool downloaded = eType == RESTORE_ICLOUD_DOWNLOAD;
    ICoreDataEntry* backup = downloaded ? m_pICloudBackup : m_pSelectedBackup;
    const QVector<int> types = ScanPageRestoreTypes(backup);
    // No type would restore the whole backup.
    if (types.isEmpty())
        return;
    StartRestore(backup, types, downloaded ? m_pICloudRestoreCallBack : m_pRestoreCallBack);
}

QVector<int> SalvoMainWindow::ScanPageRestoreTypes(ICoreDataEntry* pBackup)
{
    QVector<int> types;
    if (m_pScanResultView == nullptr)
        return types;
    // The user agreed to leave out the messages of a backup from a newer iOS.
    const bool newer = pBackup != nullptr && m_pCurrentDevice != nullptr
        && IsBackupNewerThanDevice(pBackup->GetVersion(), m_pCurrentDevice->GetVersion());
    for (int kind : m_pScanResultView->GetCheckedAppTypes()) {
        if (kind == APP_TYPE_WECHAT || kind == APP_TYPE_WHATSAPP || (kind == APP_TYPE_MESSAGE && !newer))
            types.append(kind);
    }
    return types;
}

void SalvoMainWindow::StartRestore(ICoreDataEntry* pBackup, const QVector<int>& types, ICallBackRestore* pCallBack)
{
    if (m_pCurrentDevice == nullptr || pBackup == nullptr)
        return;
    ICoreDataRestorer* restorer = m_pCurrentDevice->GetRestorer();
    if (restorer == nullptr)
        return;
    for (int type : types)
        restorer->SetType(type);
    // Set first: a core may report at once.
    m_bRestoreRunning = true;
    restorer->Restore(pBackup, pCallBack);
}

void SalvoMainWindow::ForwardRestoreEvent(int type, int nProgress)
{
    // Events of a restore that has ended (a stopped one's late events) must
    // not move the pages again.
    if (!m_bRestoreRunning || m_pRestoreProcessView == nullptr)
        return;
    m_pRestoreProcessView->slotRestoreCallBack(type, nProgress);
}

void SalvoMainWindow::slotDeviceNotTrusted()
{
    // Dropped while hidden; one trust box at a time.
    if (isHidden() || m_pTrustBox != nullptr)
        return;
    RunWindowBox(tr("Please trust this computer on your device. Then wait for a few seconds and reconnect your device."),
                 VLMessageBox::Button_Ok, &m_pTrustBox);
}

void SalvoMainWindow::slotRefreshDeviceInformation(bool isConnect)
{
    if (isHidden())
        return;
    if (!isConnect && IsShown(m_pRestoreProcessView) && m_pScanResultView != nullptr) {
        AbortRestoreOnDisconnect();
        return;
    }
    // Only the restore-mode page shows the device, so the full-restore guide
    // needs nothing more.
    if (m_pRestoreGuideView != nullptr)
        RefreshDeviceInformation(m_pRestoreGuideView->GetRestoreType());
    if (IsShown(m_pFullBackupGuideView))
        return;
    if (IsShown(m_pRestoreProcessView)) {
        SetPageDeviceInformation(m_pRestoreProcessView, m_pRestoreProcessView->GetRestoreType());
        slotRestoreFailedShow(m_pRestoreProcessView->GetRestoreType(), -10);
        return;
    }
    if (IsShown(m_pRestoreSucceedView)) {
        SetPageDeviceInformation(m_pRestoreSucceedView, m_pRestoreSucceedView->GetRestoreType());
        return;
    }
    if (IsShown(m_pRestoreFailedView))
        SetPageDeviceInformation(m_pRestoreFailedView, m_pRestoreFailedView->GetRestoreType());
}

void SalvoMainWindow::slotBackupEncrytedTip()
{
    RunWindowBox(tr("Due to the limitation of iTunes, Velmora doesn't supports restoring the encrypted iTunes backup for now."),
                 VLMessageBox::Button_Ok);
}

void SalvoMainWindow::slotMessage(qulonglong nMessage, qulonglong wParam, qulonglong lParam)
{
    Q_UNUSED(wParam);
    Q_UNUSED(lParam);
    // A message queued before the destructor began arrives too late.
    if (m_bClosing)
        return;
    SMessageData record(static_cast<qint64>(nMessage));
    ProcessMessage(&record, this);
}
