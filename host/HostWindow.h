#ifndef HOSTWINDOW_H
#define HOSTWINDOW_H

#include <QLibrary>
#include <QMainWindow>

#include "HostModules.h"
#include "ModuleEntry.h"
#include "SModuleData.h"
#include "contract/VelmoraWindow.h"

class BackupExportModule;
class IModuleWindow;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QVBoxLayout;
class SimulatedCore;

// The demo host: a main window whose "Restore" tab holds the module loaded
// from libsalvo.so, a "Backup" tab with the sibling backup module, a status
// bar and a message log.
class HostWindow : public QMainWindow, public VelmoraWindow
{
    Q_OBJECT

public:
    explicit HostWindow(SimulatedCore* core, QWidget* parent = nullptr);
    ~HostWindow() override;

    // Loads libsalvo.so from beside the executable and hands it the module record.
    bool LoadModule(QString* error);
    // Tells the module its tab is entered, as a tab change would.
    void EnterCurrentTab();

    // Messages from the module; may be called on any thread.
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;

    SimulatedCore* Core() const { return m_pCore; }
    QTabWidget* Tabs() const { return m_pTabs; }
    int RestoreTabIndex() const { return m_nRestoreTab; }
    int BackupTabIndex() const { return m_nBackupTab; }
    QWidget* ModuleWidget() const;
    bool IsBusy() const { return m_bBusy; }

public slots:
    void Log(const QString& line);

signals:
    void moduleMessage(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

private:
    // A record of the host's list with the host's objects filled in.
    SModuleData ModuleRecord(const QString& name);
    void HandleModuleMessage(qulonglong nMessage);
    void TabChanged(int index);
    void SendToModule(quint64 nMessage);
    void FillDevicesMenu();

    SimulatedCore* m_pCore;
    HostModules m_modules;
    QTabWidget* m_pTabs;
    QVBoxLayout* m_pRestoreLayout;
    BackupExportModule* m_pBackupModule;
    QLabel* m_pBusyLabel;
    QLabel* m_pPreviewLabel;
    QPlainTextEdit* m_pLog;
    QMenu* m_pDevicesMenu;
    int m_nRestoreTab = 0;
    int m_nBackupTab = 1;
    int m_nCurrentTab = 0;
    bool m_bBusy = false;

    QLibrary m_library;
    FreeModuleWindowFunction m_pFree = nullptr;
    IModuleWindow* m_pModule = nullptr;
    SModuleData m_moduleRecord;
};

#endif // HOSTWINDOW_H
