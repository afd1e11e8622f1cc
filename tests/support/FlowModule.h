#ifndef FLOWMODULE_H
#define FLOWMODULE_H

// The module as the host loads it, over a fake core with one backup on the
// computer and one device, brought as far as a chosen backup.

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <memory>

#include "FakeCore.h"
#include "FakeHost.h"
#include "FlowFakes.h"
#include "RestoreType.h"
#include "SalvoMainWindow.h"

class CApplicationCheckWindow;
class FileTypeSelectView;
class ScanResultView;
class QWidget;

class FlowModule
{
public:
    // backupType is the backup's SE_BackupType (0 an iTunes backup).
    explicit FlowModule(int backupType = 0);

    // The host shows the module, the core lists the backup, the user picks it.
    void chooseBackup();
    // A device the core reports as connected.
    FakeDeviceEntry* plugDevice(const QString& version = QStringLiteral("11.0"));

    // On the data-type page: untick the tiles at these positions, then Next.
    void scanPartial(const QList<int>& untick = {}, RestoreType type = RESTORE_PARTIAL_BACKUP);
    // The core's events, sent from a worker thread as the real core sends them.
    void extractionEvent(int code);
    void scanEvent(int code, quint64 value = 0);
    void restoreEvent(int code, quint64 value = 0);
    // The extraction ends and the scan finds these kinds (SE_ApplicationType), 7 records each.
    void finishScan(const QList<int>& kinds);
    // On the scan page: click these category boxes (ScanCategoryId), then Restore.
    void untickRows(const QList<int>& categories);
    void pressRestore();
    // Runs deferred deletes and queued calls.
    static void settle();

    FileTypeSelectView* typePage() const;
    QList<CApplicationCheckWindow*> tiles() const;
    ScanResultView* scanPage() const;
    QWidget* current() const { return window.GetCurrentPage(); }
    // The page's Back or Next, clicked as a user does.
    static void clickBar(QWidget* page, const char* button);
    // Messages the module sent to the host's main window.
    QList<quint64> hostMessages() const { return host.mainWindow.messages(); }

    QStringList log;
    FakeCore core;
    FakeModuleHost host;
    SModuleData record;
    FakeBackupEntry* backup = nullptr;
    FakeDeviceEntry* device = nullptr;
    SalvoMainWindow window;
};

#endif // FLOWMODULE_H
