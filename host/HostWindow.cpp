/*
 * Builds the demo host's main window, loads the Restore module from a shared library and passes
 * messages between the two. The order of use is constructor, LoadModule, then EnterCurrentTab,
 * since the module hears nothing before it is loaded. Messages from the module arrive in
 * MessageCallBack on the sender's thread and reach HandleModuleMessage through a signal, so
 * widgets are touched on the GUI thread. In the other direction, tab changes go through
 * SendToModule, which calls into the module directly. The tab index last seen and the module
 * pointer decide what is sent.
 */
#include "HostWindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "BackupExportModule.h"
#include "IModuleWindow.h"
#include "contract/ModuleMessage.h"
#include "SimulatedCore.h"
#include "OneLineText.h"

// The core must not be null: its signals are connected and its devices are read here. The backup
// module and the log start without a parent; the tab widget and the dock take ownership of them.
HostWindow::HostWindow(SimulatedCore* core, QWidget* parent)
    : QMainWindow(parent), m_pCore(core), m_pTabs(new QTabWidget(this)), m_pRestoreLayout(nullptr),
      m_pBackupModule(new BackupExportModule), m_pBusyLabel(new QLabel(this)), m_pPreviewLabel(new QLabel(this)),
      m_pLog(new QPlainTextEdit), m_pDevicesMenu(nullptr)
{
    setWindowTitle(tr("Tessel Pro (demo host)"));
    setObjectName(QStringLiteral("HostWindow"));

    auto* restoreTab = new QWidget;
    restoreTab->setObjectName(QStringLiteral("RestoreTab"));
    // The product's pages sit on white; some of them paint no background of
    // their own.
    QPalette white = restoreTab->palette();
    white.setColor(QPalette::Window, Qt::white);
    restoreTab->setPalette(white);
    restoreTab->setAutoFillBackground(true);
    m_pRestoreLayout = new QVBoxLayout(restoreTab);
    m_pRestoreLayout->setContentsMargins(0, 0, 0, 0);
    m_nRestoreTab = m_pTabs->addTab(restoreTab, tr("Restore"));
    m_nBackupTab = m_pTabs->addTab(m_pBackupModule, tr("Backup"));
    setCentralWidget(m_pTabs);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &HostWindow::TabChanged);

    m_pBusyLabel->setObjectName(QStringLiteral("label_Busy"));
    m_pPreviewLabel->setObjectName(QStringLiteral("label_Preview"));
    statusBar()->addWidget(m_pBusyLabel);
    statusBar()->addPermanentWidget(m_pPreviewLabel);
    m_pBusyLabel->setText(tr("Idle"));
    // Room for either word, so that the bar need not lay out again.
    m_pBusyLabel->setMinimumWidth(std::max(fontMetrics().horizontalAdvance(tr("Idle")),
                                           fontMetrics().horizontalAdvance(tr("Busy"))) + 8);

    m_pLog->setObjectName(QStringLiteral("plainTextEdit_Log"));
    m_pLog->setReadOnly(true);
    // Beyond 2000 lines the oldest ones are dropped, so a long session does not grow the log
    // without end.
    m_pLog->setMaximumBlockCount(2000);
    auto* dock = new QDockWidget(tr("Message log"), this);
    dock->setObjectName(QStringLiteral("dock_Log"));
    dock->setWidget(m_pLog);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(tr("&Quit"), this, &QWidget::close);
    m_pDevicesMenu = menuBar()->addMenu(tr("&Devices"));
    connect(m_pDevicesMenu, &QMenu::aboutToShow, this, &HostWindow::FillDevicesMenu);
    FillDevicesMenu();

    // The context object makes this connection queued when the signal comes from another thread,
    // and direct on the GUI thread. Both parameters are dropped here, as no handled message uses
    // them.
    connect(this, &HostWindow::moduleMessage, this, [this](qulonglong n) { HandleModuleMessage(n); });
    connect(m_pBackupModule, &BackupExportModule::logLine, this, &HostWindow::Log);
    connect(&m_modules, &HostModules::logLine, this, &HostWindow::Log);
    connect(m_pCore, &SimulatedCore::logLine, this, &HostWindow::Log);

    SModuleData backup = ModuleRecord(QStringLiteral("BackupExport"));
    backup.m_pWindow = m_pBackupModule;
    m_modules.AddModule(backup);
}

// The handle stored here is the address the module's messages are sent to, so it must be this
// window's own.
SModuleData HostWindow::ModuleRecord(const QString& name)
{
    SModuleData record;
    record.m_pModuleManager = &m_modules;
    record.m_pModuleList = &m_modules;
    record.m_pCoreData = m_pCore;
    record.m_strModuleName = name;
    record.m_hMainWindow = GetHandle();
    return record;
}

HostWindow::~HostWindow()
{
    // Comes first, so no worker thread can deliver into a window being torn down. Messages the
    // module sends while it is being freed are dropped.
    UnregisterHandle();
    // The module goes before the tab that holds it.
    if (m_pModule != nullptr && m_pFree != nullptr)
        m_pFree(m_pModule);
    m_pModule = nullptr;
}

// On failure returns false and writes the reason to error, which must not be null.
bool HostWindow::LoadModule(QString* error)
{
    m_library.setFileName(QApplication::applicationDirPath() + QStringLiteral("/libsalvo.so"));
    if (!m_library.load()) {
        *error = m_library.errorString();
        return false;
    }
    auto load = reinterpret_cast<LoadModuleWindowFunction>(m_library.resolve("LoadModuleWindow"));
    m_pFree = reinterpret_cast<FreeModuleWindowFunction>(m_library.resolve("FreeModuleWindow"));
    if (load == nullptr || m_pFree == nullptr) {
        *error = tr("libsalvo.so does not export LoadModuleWindow and FreeModuleWindow");
        return false;
    }

    // The module receives the address of this member rather than of a local, so the record stays
    // valid as long as the host window lives.
    m_moduleRecord = ModuleRecord(QStringLiteral("Salvo"));
    m_moduleRecord.m_pLayout = m_pRestoreLayout;
    m_modules.AddModule(m_moduleRecord);

    m_pModule = load(&m_moduleRecord);
    if (m_pModule == nullptr) {
        *error = tr("LoadModuleWindow returned no window");
        return false;
    }
    Log(tr("Restore module loaded from %1").arg(m_library.fileName()));
    return true;
}

// The tab widget reports changes only, so a tab that is already current at startup must be
// announced by this call.
void HostWindow::EnterCurrentTab()
{
    m_nCurrentTab = m_pTabs->currentIndex();
    if (m_nCurrentTab == m_nRestoreTab)
        SendToModule(MSG_SHOW_WINDOW);
}

// Null until the restore layout holds a widget as its first item.
QWidget* HostWindow::ModuleWidget() const
{
    QLayoutItem* item = m_pRestoreLayout->itemAt(0);
    return item != nullptr ? item->widget() : nullptr;
}

// A line may carry a lab's names whole: one safe line of bounded length
// lays out at once and draws no boxes for controls.
void HostWindow::Log(const QString& line)
{
    m_pLog->appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + OneLineText::Safe(line));
    // The newest line stays in view, also before the log was ever shown.
    m_pLog->verticalScrollBar()->setValue(m_pLog->verticalScrollBar()->maximum());
}

// Only emits, because it may run on a worker thread. A sender on the GUI thread finds the message
// handled on return; one on another thread does not wait for that.
void HostWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    emit moduleMessage(nMessage, wParam, lParam);
}

// Busy is a flag, not a count: after 61, 61, 60 the tab bar is usable again.
void HostWindow::HandleModuleMessage(qulonglong nMessage)
{
    switch (nMessage) {
    case MSG_MODULE_BUSY:
        m_bBusy = true;
        // Blocks clicks on the tabs, while the page itself stays enabled and setCurrentIndex still
        // switches.
        m_pTabs->tabBar()->setEnabled(false);
        m_pBusyLabel->setText(tr("Busy"));
        Log(tr("Module: 61 busy"));
        break;
    case MSG_MODULE_IDLE:
        m_bBusy = false;
        m_pTabs->tabBar()->setEnabled(true);
        m_pBusyLabel->setText(tr("Idle"));
    // Room for either word, so that the bar need not lay out again.
    m_pBusyLabel->setMinimumWidth(std::max(fontMetrics().horizontalAdvance(tr("Idle")),
                                           fontMetrics().horizontalAdvance(tr("Busy"))) + 8);
        Log(tr("Module: 60 idle"));
        break;
    case MSG_PREVIEW_BEGIN:
        m_pPreviewLabel->setText(tr("Preview open"));
        Log(tr("Module: 3 preview begins"));
        break;
    case MSG_PREVIEW_END:
        m_pPreviewLabel->setText(tr("Preview closed"));
        Log(tr("Module: 4 preview ends"));
        break;
    case MSG_JUMP_BACKUP_MODULE:
        Log(tr("Module: 50 jump to the backup module"));
        // Runs TabChanged at once if the Restore tab was current, so a module sending this on the
        // GUI thread gets MSG_HIDE_WINDOW before its own send returns.
        m_pTabs->setCurrentIndex(m_nBackupTab);
        break;
    default:
        Log(tr("Module: message %1").arg(nMessage));
        break;
    }
}

// The signal carries only the new index, so the old one is remembered. With Restore at 0 and
// Backup at 1, going 0 to 1 sends 18 and going back sends 17.
void HostWindow::TabChanged(int index)
{
    if (m_nCurrentTab == m_nRestoreTab && index != m_nRestoreTab)
        SendToModule(MSG_HIDE_WINDOW);
    // Set before the show message, so a tab switch made while the module handles it compares
    // against the right tab.
    m_nCurrentTab = index;
    if (index == m_nRestoreTab)
        SendToModule(MSG_SHOW_WINDOW);
}

// Delivery is synchronous: the module's handler has finished when this returns. Without a loaded
// module nothing is sent or logged.
void HostWindow::SendToModule(quint64 nMessage)
{
    if (m_pModule == nullptr)
        return;
    Log(tr("Host: message %1 to the Restore module").arg(nMessage));
    KVTSendMessage(m_pModule->GetModuleHandle(), nMessage, 0, 0);
}

// Runs again each time the menu is about to open, so the entries match the core's current plug and
// trust states.
void HostWindow::FillDevicesMenu()
{
    m_pDevicesMenu->clear();
    const QList<SimulatedCore::DeviceInfo> devices = m_pCore->Devices();
    if (devices.isEmpty()) {
        m_pDevicesMenu->addAction(tr("(no devices in the lab)"))->setEnabled(false);
        return;
    }
    for (const SimulatedCore::DeviceInfo& device : devices) {
        // A single '&' in a menu title marks a shortcut key, so it is doubled: "R&D (A1)" becomes
        // "R&&D (A1)" and shows as "R&D (A1)".
        QMenu* menu = m_pDevicesMenu->addMenu(QStringLiteral("%1 (%2)").arg(device.name, device.serial).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The lambdas run after the local device list is gone, so they capture this copy.
        const QString serial = device.serial;
        QAction* plug = menu->addAction(tr("Plug in"), this, [this, serial] { m_pCore->PlugDevice(serial); });
        plug->setEnabled(!device.plugged);
        QAction* unplug = menu->addAction(tr("Unplug"), this, [this, serial] { m_pCore->UnplugDevice(serial); });
        unplug->setEnabled(device.plugged);
        QAction* trusted = menu->addAction(tr("Trusts this computer"));
        trusted->setCheckable(true);
        trusted->setChecked(device.trusted);
        // Connected after setChecked, otherwise filling the menu would itself call
        // SetDeviceTrusted for a device already trusted.
        connect(trusted, &QAction::toggled, this, [this, serial](bool on) { m_pCore->SetDeviceTrusted(serial, on); });
    }
}
