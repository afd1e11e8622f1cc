/*
 * Walks the module window through a restore, playing both the user and the core. The type page's
 * Next leads to extraction and scanning, and the scan page's Next to the restore. Core events go
 * from a worker thread through the callbacks the fakes stored, so an event helper fails until the
 * module has started that step. Each then calls settle(), so queued work reaches the window before
 * the next check or click.
 */
#include "FlowModule.h"

#include <QEvent>
#include <QtTest>

#include "CApplicationCheckWindow.h"
#include "FileTypeSelectSubWidget.h"
#include "FileTypeSelectView.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectITunes.h"
#include "contract/ICallBackRestore.h"
#include "contract/ICallBackScan.h"
#include "contract/ModuleMessage.h"
#include "ScanResultView.h"
#include "VLStyleButton.h"
#include "VLStyleCheckBoxJQ.h"
#include "VLStyleCheckBoxSubImageWidget.h"

FlowModule::FlowModule(int backupType)
{
    backup = core.adoptEntry(std::make_unique<FakeBackupEntry>(log));
    backup->name = QStringLiteral("Anna's iPhone");
    backup->backupType = backupType;
    backup->version = QStringLiteral("11.0");
    backup->date = QStringLiteral("2021-03-04T05:06:07Z");
    // 3 GiB is 3221225472, past the signed 32-bit limit; the u suffix keeps the product unsigned.
    backup->size = 3u * 1024 * 1024 * 1024;
    // The window is given the record's address, so the record is a member declared before window
    // and outlives it.
    record = host.moduleRecord(&core, nullptr);
    window.InitModule(&record);
}

void FlowModule::chooseBackup()
{
    KVTSendMessage(window.GetHandle(), MSG_SHOW_WINDOW, 0, 0);
    // Showing the module must come first, since the callback is expected to be there right after
    // it.
    ICallBackConnectITunes* listing = core.enumerationCallBack();
    QVERIFY(listing != nullptr);
    FakeCore::runOnWorker([&] {
        listing->CallBackConnectITunes(BackupListEvent::Restarted, 0);
        listing->CallBackConnectITunes(BackupListEvent::Complete, 0);
    });
    settle();
    window.slotBackupListNext(0);
}

FakeDeviceEntry* FlowModule::plugDevice(const QString& version)
{
    device = core.adoptEntry(std::make_unique<FakeDeviceEntry>(log));
    device->name = QStringLiteral("Ben's iPhone");
    device->version = version;
    // Without a listener the device is still added and returned, but no event announces it.
    ICallBackConnectIPhone* listener = core.deviceListener();
    if (listener != nullptr)
        FakeCore::runOnWorker([&] { listener->CallBackConnectIPhone(DeviceEvent::Connected, 0); });
    settle();
    return device;
}

void FlowModule::scanPartial(const QList<int>& untick, RestoreType type)
{
    window.slotFileTypeSelectShow(type, false);
    // Positions run on across groups: after a first group of 3 tiles, index 3 is the first tile of
    // the next.
    const QList<CApplicationCheckWindow*> all = tiles();
    for (int index : untick) {
        auto* box = all.at(index)->findChild<VLStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
        QTest::mouseClick(box, Qt::LeftButton);
    }
    clickBar(typePage(), "pushButton_next");
}

void FlowModule::extractionEvent(int code)
{
    ICallBackBackup* callBack = backup->extractor.callBack;
    QVERIFY(callBack != nullptr);
    FakeCore::runOnWorker([&] { callBack->CallBackBackup(code, 0, 0); });
    settle();
}

void FlowModule::scanEvent(int code, quint64 value)
{
    ICallBackScan* callBack = backup->scanner.callBack;
    QVERIFY(callBack != nullptr);
    FakeCore::runOnWorker([&] { callBack->CallBackScan(code, value); });
    settle();
}

void FlowModule::restoreEvent(int code, quint64 value)
{
    QVERIFY(device != nullptr && device->restorer.callBack != nullptr);
    ICallBackRestore* callBack = device->restorer.callBack;
    FakeCore::runOnWorker([&] { callBack->CallBackRestore(code, value); });
    settle();
}

void FlowModule::finishScan(const QList<int>& kinds)
{
    // This settles, so the module can start the scanner before scanEvent() needs its callback.
    // Kinds {1, 3} then send CategoryScanned with 1, CategoryScanned with 3, and Finished; an
    // empty list sends Finished alone.
    extractionEvent(BackupEvent::Finished);
    for (int kind : kinds) {
        // Added before its event, so a page that reads the result on that event finds the entry.
        backup->result.AddApplication(kind, 7);
        scanEvent(ScanEvent::CategoryScanned, quint64(kind));
    }
    scanEvent(ScanEvent::Finished);
}

void FlowModule::untickRows(const QList<int>& categories)
{
    ScanResultView* page = scanPage();
    QVERIFY(page != nullptr);
    for (int category : categories) {
        VLStyleCheckBoxJQ* box = page->CategoryBox(category);
        QVERIFY(box != nullptr);
        QTest::mouseClick(box->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton")), Qt::LeftButton);
    }
}

void FlowModule::pressRestore()
{
    clickBar(scanPage(), "pushButton_next");
}

void FlowModule::settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletes pending, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the deletes queued (a closed page's result goes after it).
    QCoreApplication::processEvents();
}

FileTypeSelectView* FlowModule::typePage() const
{
    return window.findChild<FileTypeSelectView*>();
}

QList<CApplicationCheckWindow*> FlowModule::tiles() const
{
    QList<CApplicationCheckWindow*> all;
    if (FileTypeSelectView* page = typePage())
        for (FileTypeSelectSubWidget* panel : page->Groups())
            for (CApplicationCheckWindow* tile : panel->Tiles())
                all << tile;
    return all;
}

ScanResultView* FlowModule::scanPage() const
{
    // The newest: a closed page stays a child until its deferred delete.
    const QList<ScanResultView*> pages = window.findChildren<ScanResultView*>(QString(), Qt::FindDirectChildrenOnly);
    return pages.isEmpty() ? nullptr : pages.last();
}

void FlowModule::clickBar(QWidget* page, const char* button)
{
    // A failed QVERIFY records the failure and returns from this helper alone; its caller goes on.
    QVERIFY(page != nullptr);
    auto* target = page->findChild<VLStyleButton*>(QLatin1String(button));
    QVERIFY(target != nullptr);
    QVERIFY(target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton);
}
