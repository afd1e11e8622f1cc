// Loads libsalvo.so at run time, as the host does, and drives it only
// through its two exports, its IModuleWindow and messages.
#include <QLibrary>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <thread>
#include <vector>

#include "FakeCore.h"
#include "FakeHost.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectITunes.h"
#include "IModuleWindow.h"
#include "ModuleEntry.h"
#include "contract/ModuleMessage.h"

namespace {

// One host with the module loaded into a tab of its own.
struct LoadedModule
{
    FakeCore core;
    FakeModuleHost host;
    QWidget tab;
    // Owned by the tab, its parent. The module puts its window in here.
    QVBoxLayout* layout = new QVBoxLayout(&tab);
    SModuleData record;
    // Not owned: a test hands it back through m_free while this struct, with the core and host the
    // module points to, is still alive.
    IModuleWindow* module = nullptr;
    // Stays null unless loading left exactly one item in the layout.
    QWidget* window = nullptr;
};

} // namespace

class tst_ModuleEntry_library : public QObject
{
    Q_OBJECT

private:
    QLibrary m_library;
    // Both pointers are filled once in initTestCase() and shared by the tests, while each test
    // loads and frees a module of its own.
    LoadModuleWindowFunction m_load = nullptr;
    FreeModuleWindowFunction m_free = nullptr;

    std::unique_ptr<LoadedModule> load(bool insideHost = true)
    {
        auto loaded = std::make_unique<LoadedModule>();
        // The record points into this object, so it is filled after the object has its final place
        // on the heap. Moving the unique_ptr out to the caller does not move what it owns.
        loaded->record = loaded->host.moduleRecord(&loaded->core, loaded->layout);
        // Running outside a host is expressed by a null module manager, which must be set before
        // the module reads the record.
        if (!insideHost)
            loaded->record.m_pModuleManager = nullptr;
        // A child counts as visible only when its ancestors are shown, so without this the later
        // isVisible() checks could not succeed.
        loaded->tab.show();
        loaded->module = m_load(&loaded->record);
        if (loaded->module != nullptr && loaded->layout->count() == 1)
            loaded->window = loaded->layout->itemAt(0)->widget();
        return loaded;
    }

    void send(LoadedModule& loaded, quint64 number)
    {
        // A failed QCOMPARE leaves only this helper, not the test that called it; the test is
        // marked as failed but runs on.
        QCOMPARE(KVTSendMessage(loaded.module->GetModuleHandle(), number, 0, 0), 1);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_library.setFileName(QStringLiteral(SALVO_BIN_DIR "/libsalvo.so"));
        // If a check in initTestCase() fails, Qt Test skips the test functions, so none of them
        // runs with null function pointers.
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        // resolve() looks the name up exactly as it stands in the library's symbol table and gives
        // null when it is absent. Both exports therefore need C linkage, as a mangled name would
        // not be found.
        m_load = reinterpret_cast<LoadModuleWindowFunction>(m_library.resolve("LoadModuleWindow"));
        m_free = reinterpret_cast<FreeModuleWindowFunction>(m_library.resolve("FreeModuleWindow"));
        QVERIFY(m_load != nullptr);
        QVERIFY(m_free != nullptr);
    }

    // Other modules see the entry points and the classes made for them;
    // the module's own classes and its skin object stay inside it.
    void exportsOnlyWhatOtherModulesUse_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("exported");
        QTest::newRow("LoadModuleWindow") << "LoadModuleWindow" << true;
        QTest::newRow("FreeModuleWindow") << "FreeModuleWindow" << true;
        QTest::newRow("CSkin::CSkin()") << "_ZN5CSkinC1Ev" << true;
        QTest::newRow("CNoFocusDelegate::CNoFocusDelegate()") << "_ZN16CNoFocusDelegateC1Ev" << true;
        QTest::newRow("XV::API_VersionControl::API_VersionControl()") << "_ZN2XV18API_VersionControlC1Ev" << true;
        QTest::newRow("typeinfo for XV::API_VersionControl") << "_ZTIN2XV18API_VersionControlE" << true;
        QTest::newRow("SalvoMainWindow::SalvoMainWindow(QWidget*)") << "_ZN15SalvoMainWindowC1EP7QWidget" << false;
        QTest::newRow("SalvoMainWindow::staticMetaObject") << "_ZN15SalvoMainWindow16staticMetaObjectE" << false;
        QTest::newRow("g_skin") << "g_skin" << false;
    }

    void exportsOnlyWhatOtherModulesUse()
    {
        QFETCH(QString, symbol);
        QFETCH(bool, exported);
        QCOMPARE(m_library.resolve(qPrintable(symbol)) != nullptr, exported);
    }

    void loadsHiddenAtFixedSizeWithNoPage()
    {
        auto loaded = load();
        QVERIFY(loaded->module != nullptr);
        QVERIFY2(loaded->window != nullptr, "the window joins the host's layout");
        QWidget* window = loaded->window;
        QCOMPARE(window->objectName(), QStringLiteral("SalvoMainWindow"));
        QVERIFY(window->isHidden());
        // Equal minimum and maximum keep the host's layout from stretching the window.
        QCOMPARE(window->minimumSize(), QSize(950, 632));
        QCOMPARE(window->maximumSize(), QSize(950, 632));
        QCOMPARE(window->size(), QSize(950, 632));
        auto* pages = window->findChild<QVBoxLayout*>(QStringLiteral("vLayout_RestoreMainWindow"));
        QVERIFY(pages != nullptr);
        QCOMPARE(pages->count(), 0);
        QCOMPARE(pages->spacing(), 0);
        QCOMPARE(pages->contentsMargins(), QMargins());

        // Loading registers for device events at once, but the backups are not listed until the
        // window is first shown.
        QCOMPARE(loaded->core.deviceListenerRegistrations(), 1);
        QVERIFY(loaded->core.deviceListener() != nullptr);
        QCOMPARE(loaded->core.enumerations(), 0);
        QVERIFY(loaded->module->GetModuleHandle() != nullptr);
        QVERIFY(loaded->module->GetModuleHandle() != loaded->host.mainWindow.GetHandle());

        // Read before the free, because the module must not be touched afterwards. The window
        // pointer is from then on compared only as an address.
        void* handle = loaded->module->GetModuleHandle();
        m_free(loaded->module);
        QCOMPARE(loaded->host.unregistered, QList<QWidget*>{window});
        QCOMPARE(loaded->layout->count(), 0);
        // A handle whose window is gone answers 0, where a live one answers 1.
        QCOMPARE(KVTSendMessage(handle, MSG_SHOW_WINDOW, 0, 0), 0);
    }

    void showAndHide()
    {
        auto loaded = load();
        send(*loaded, MSG_SHOW_WINDOW);
        send(*loaded, MSG_SHOW_WINDOW);
        QVERIFY(loaded->window->isVisible());
        // A repeated show is not swallowed: each one lists the backups anew and reports busy,
        // which gives two of both.
        QCOMPARE(loaded->host.mainWindow.messages(), (QList<quint64>{MSG_MODULE_BUSY, MSG_MODULE_BUSY}));
        QCOMPARE(loaded->core.enumerations(), 2);

        send(*loaded, MSG_HIDE_WINDOW);
        QVERIFY(loaded->window->isHidden());

        // From a worker thread the message is queued to the GUI thread.
        FakeCore::runOnWorker([&] { KVTSendMessage(loaded->module->GetModuleHandle(), MSG_SHOW_WINDOW, 0, 0); });
        // Still hidden here because the GUI thread has not run its events yet; the message is
        // handled in the next call.
        QVERIFY(loaded->window->isHidden());
        QCoreApplication::processEvents();
        QVERIFY(loaded->window->isVisible());
        QCOMPARE(loaded->core.enumerations(), 3);
        m_free(loaded->module);
    }

    void otherNumbersChangeNothing_data()
    {
        QTest::addColumn<quint64>("number");
        // Cut to 32 bits, these numbers become 17, 18 and 105. A comparison that lost the upper
        // half would take them for those messages.
        QTest::newRow("2^32+17") << (Q_UINT64_C(1) << 32) + 17;
        QTest::newRow("2^32+18") << (Q_UINT64_C(1) << 32) + 18;
        QTest::newRow("2^32+105") << (Q_UINT64_C(1) << 32) + 105;
        QTest::newRow("16") << quint64(16);
        QTest::newRow("106") << quint64(106);
        QTest::newRow("61") << quint64(MSG_MODULE_BUSY);
        QTest::newRow("all bits") << ~Q_UINT64_C(0);
    }

    void otherNumbersChangeNothing()
    {
        QFETCH(quint64, number);
        auto loaded = load();
        // send() expects the answer 1 here too: an unknown number is accepted, it just has no
        // effect.
        send(*loaded, number);
        QVERIFY(loaded->window->isHidden());
        QCOMPARE(loaded->core.enumerations(), 0);
        QVERIFY(loaded->host.mainWindow.messages().isEmpty());
        m_free(loaded->module);
    }

    void backupRequestsReachOnlyBackupExportModules()
    {
        auto loaded = load();
        // The names must match exactly. One differs in case and one in a trailing blank, and
        // neither may receive the request.
        RecordingWindow first, lowerCase, trailingSpace, other, second;
        loaded->host.addModule(QStringLiteral("BackupExport"), &first);
        loaded->host.addModule(QStringLiteral("backupexport"), &lowerCase);
        loaded->host.addModule(QStringLiteral("BackupExport "), &trailingSpace);
        loaded->host.addModule(QStringLiteral("Salvo"), &other);
        // A matching module without a window is passed over, and the one after it must still be
        // reached.
        loaded->host.addModule(QStringLiteral("BackupExport"), nullptr);
        loaded->host.addModule(QStringLiteral("BackupExport"), &second);

        // The slot is called by name because the test uses the library without linking the class.
        // The call fails if no slot takes an int, and on the same thread it runs directly, so the
        // messages can be read at once.
        QVERIFY(QMetaObject::invokeMethod(loaded->window, "slotBackupExportModuleSend", Q_ARG(int, MSG_BACKUP_WHATSAPP)));
        QCOMPARE(first.messages(), QList<quint64>{MSG_BACKUP_WHATSAPP});
        QCOMPARE(second.messages(), QList<quint64>{MSG_BACKUP_WHATSAPP});
        QVERIFY(lowerCase.messages().isEmpty());
        QVERIFY(trailingSpace.messages().isEmpty());
        QVERIFY(other.messages().isEmpty());
        QVERIFY(loaded->host.mainWindow.messages().isEmpty());

        // Numbers held in an int reach the host sign-extended.
        QVERIFY(QMetaObject::invokeMethod(loaded->window, "slotMainWindowSend", Q_ARG(int, -2)));
        // -2 widened with its sign is all ones except the lowest bit, which is ~1. Widened without
        // the sign it would be 4294967294.
        QCOMPARE(loaded->host.mainWindow.messages(), QList<quint64>{~Q_UINT64_C(1)});
        m_free(loaded->module);
    }

    void outsideTheHostNothingIsSent()
    {
        auto loaded = load(false);
        RecordingWindow backup;
        loaded->host.addModule(QStringLiteral("BackupExport"), &backup);
        QVERIFY(QMetaObject::invokeMethod(loaded->window, "slotBackupExportModuleSend", Q_ARG(int, MSG_BACKUP_FULL)));
        QVERIFY(QMetaObject::invokeMethod(loaded->window, "slotMainWindowSend", Q_ARG(int, MSG_MODULE_IDLE)));
        send(*loaded, MSG_SHOW_WINDOW);
        // The window still works on its own: showing it lists the backups, while no busy message
        // goes out.
        QCOMPARE(loaded->core.enumerations(), 1);
        QVERIFY(backup.messages().isEmpty());
        QVERIFY(loaded->host.mainWindow.messages().isEmpty());
        m_free(loaded->module);
        QVERIFY(loaded->host.unregistered.isEmpty());
    }

    void freeingKeepsTheHostsRecordAndIgnoresNull()
    {
        m_free(nullptr);
        auto loaded = load();
        m_free(loaded->module);
        QCOMPARE(loaded->record.m_strModuleName, QStringLiteral("Salvo"));
        QCOMPARE(loaded->record.m_strReserved1, QStringLiteral("Restore"));
        QCOMPARE(loaded->record.m_strReserved2, QStringLiteral("restore.png"));
        QCOMPARE(loaded->record.m_pCoreData, static_cast<ICoreDataManager*>(&loaded->core));
    }

    // The host is told while the window is still whole (its page and its
    // handle still there), and nothing it or the core sends meanwhile is
    // handled; what the core sent before the unload is.
    void theHostIsToldFirstAndCannotReachTheClosingWindow()
    {
        auto loaded = load();
        send(*loaded, MSG_SHOW_WINDOW);
        loaded->host.mainWindow.clear();
        // The core gets this callback with the enumeration, so the window has to be shown before
        // it can be fetched.
        ICallBackConnectITunes* backups = loaded->core.enumerationCallBack();
        QVERIFY(backups != nullptr);
        void* handle = loaded->module->GetModuleHandle();

        // -1 cannot come from the calls below, so it would reveal a hook that never ran.
        int pages = -1;
        int delivered = -1;
        loaded->host.onUnregister = [&](QWidget* window) {
            pages = window->findChild<QVBoxLayout*>(QStringLiteral("vLayout_RestoreMainWindow"))->count();
            // The handle still accepts the message, as the 1 shows, but the show has no effect:
            // the enumeration count stays at 1.
            delivered = KVTSendMessage(handle, MSG_SHOW_WINDOW, 0, 0);
            FakeCore::runOnWorker([&] { backups->CallBackConnectITunes(BackupListEvent::Complete, 0); });
            // Gives the completion sent just above a chance to arrive while the host is being
            // told; it still must not be handled.
            QCoreApplication::processEvents();
        };
        // Queued before the unload: the list is complete, and the host hears
        // the module is idle before it is told the window goes.
        FakeCore::runOnWorker([&] { backups->CallBackConnectITunes(BackupListEvent::Complete, 0); });
        m_free(loaded->module);

        QCOMPARE(loaded->host.unregistered.size(), 1);
        QCOMPARE(pages, 1);
        QCOMPARE(delivered, 1);
        // One idle message stems from the completion queued before the free. The one sent inside
        // the hook adds nothing.
        QCOMPARE(loaded->host.mainWindow.messages(), QList<quint64>{MSG_MODULE_IDLE});
        QCOMPARE(loaded->core.enumerations(), 1);
    }

    void coreEventsAfterFreeDoNothing()
    {
        auto loaded = load();
        send(*loaded, MSG_SHOW_WINDOW);
        loaded->host.mainWindow.clear();
        // Both pointers are fetched while the module is alive and used after it is freed, as a
        // core thread might do. The callback objects therefore have to stay callable after the
        // window has gone.
        ICallBackConnectIPhone* devices = loaded->core.deviceListener();
        ICallBackConnectITunes* backups = loaded->core.enumerationCallBack();
        QVERIFY(devices != nullptr);
        QVERIFY(backups != nullptr);

        // Queued before the unload, delivered before the window goes.
        FakeCore::runOnWorker([&] { backups->CallBackConnectITunes(BackupListEvent::Complete, 0); });
        m_free(loaded->module);
        // No events are processed between the free and this check, so the queued completion must
        // have been handled within m_free itself.
        QCOMPARE(loaded->host.mainWindow.messages(), QList<quint64>{MSG_MODULE_IDLE});

        std::vector<std::thread> workers;
        // Four threads make eight calls each, 32 in all, to bring out races between them.
        for (int t = 0; t < 4; ++t) {
            workers.emplace_back([&] {
                for (int code : {10, 11, 20, 95, 12})
                    devices->CallBackConnectIPhone(code, 0);
                for (int code : {20, 21, 22})
                    backups->CallBackConnectITunes(code, 0);
            });
        }
        // The threads use the callbacks and capture locals by reference, so they are joined before
        // anything is checked or leaves scope.
        for (std::thread& worker : workers)
            worker.join();
        // Once more from the GUI thread, where a call could be handled directly instead of being
        // queued.
        devices->CallBackConnectIPhone(DeviceEvent::Connected, 0);
        QCoreApplication::processEvents();
        QCOMPARE(loaded->host.mainWindow.messages(), QList<quint64>{MSG_MODULE_IDLE});
    }
};

QTEST_MAIN(tst_ModuleEntry_library)
#include "tst_ModuleEntry_library.moc"
