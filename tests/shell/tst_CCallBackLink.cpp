// The callback objects as the core drives them: from worker threads, from
// the GUI thread, from several threads at once, and after the window is gone.
#include <QtTest>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "CCallBackBackupData.h"
#include "CCallBackConnectState.h"
#include "CCallBackConnectiCloud.h"
#include "CCallBackGetRestoreBackup.h"
#include "CCallBackLink.h"
#include "CCallBackListeniPhone.h"
#include "CCallBackRestoreBackup.h"
#include "CCallBackScanData.h"
#include "FakeCore.h"
#include "FakeHost.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectITunes.h"
#include "contract/ICallBackConnectState.h"
#include "contract/ICallBackRestore.h"
#include "contract/ICallBackScan.h"
#include "contract/ICoreDataEntry.h"
#include "ModuleEntry.h"
#include "contract/ModuleMessage.h"
#include "SalvoMainWindow.h"

namespace {

// A set of callback objects bound to one window, addressed by name.
class Bridge
{
public:
    // Besides the usual pairings, some objects get a kind that does not belong to their callback,
    // such as backupKind1 or scanKind1. The event table expects no signal at all from those.
    explicit Bridge(SalvoMainWindow* w)
        : link(w->CallBackLink()), backup(link, EntryKind::LocalBackup), download(link, EntryKind::ICloudBackup),
          backupKind1(link, EntryKind::Device), iCloud(link, EntryKind::ICloudBackup),
          iCloudKind2(link, EntryKind::LocalBackup), state(link), backups(link, EntryKind::LocalBackup),
          backupsKind4(link, EntryKind::ICloudBackup), listen(link), restoreDevice(link, EntryKind::Device),
          restore(link, EntryKind::LocalBackup), restoreICloud(link, EntryKind::ICloudBackup),
          scan(link, EntryKind::LocalBackup), scanICloud(link, EntryKind::ICloudBackup),
          scanKind1(link, EntryKind::Device)
    {
    }

    // Makes the call on the calling thread, whichever that is. An unknown name makes at() throw
    // std::out_of_range, so a misspelt row in the event table can't pass as an ignored code.
    void fire(const QString& which, int code, quint64 value)
    {
        // Built once, with the language guarding the first call, and constant afterwards, so many
        // threads can look names up without a lock. The lambdas take the Bridge as an argument
        // because the map is shared by all bridges.
        static const std::map<QString, std::function<void(Bridge&, int, quint64)>> calls = {
            {"backup", [](Bridge& b, int c, quint64 v) { b.backup.CallBackBackup(c, v, 7); }},
            {"download", [](Bridge& b, int c, quint64 v) { b.download.CallBackBackup(c, v, 7); }},
            {"backup1", [](Bridge& b, int c, quint64 v) { b.backupKind1.CallBackBackup(c, v, 7); }},
            {"icloud", [](Bridge& b, int c, quint64 v) { b.iCloud.CallBackConnectICloud(c, v); }},
            {"icloud2", [](Bridge& b, int c, quint64 v) { b.iCloudKind2.CallBackConnectICloud(c, v); }},
            {"state", [](Bridge& b, int c, quint64) { b.state.CallBackConnectState(c); }},
            {"backups", [](Bridge& b, int c, quint64 v) { b.backups.CallBackConnectITunes(c, v); }},
            {"backups4", [](Bridge& b, int c, quint64 v) { b.backupsKind4.CallBackConnectITunes(c, v); }},
            {"listen", [](Bridge& b, int c, quint64 v) { b.listen.CallBackConnectIPhone(c, v); }},
            {"restore1", [](Bridge& b, int c, quint64 v) { b.restoreDevice.CallBackRestore(c, v); }},
            {"restore", [](Bridge& b, int c, quint64 v) { b.restore.CallBackRestore(c, v); }},
            {"restore4", [](Bridge& b, int c, quint64 v) { b.restoreICloud.CallBackRestore(c, v); }},
            {"scan", [](Bridge& b, int c, quint64 v) { b.scan.CallBackScan(c, v); }},
            {"scan4", [](Bridge& b, int c, quint64 v) { b.scanICloud.CallBackScan(c, v); }},
            {"scan1", [](Bridge& b, int c, quint64 v) { b.scanKind1.CallBackScan(c, v); }},
        };
        calls.at(which)(*this, code, value);
    }

private:
    // Must stay the first member: the constructor sets it from the window and then builds every
    // other member from it.
    CCallBackLink* link;
    CCallBackBackupData backup, download, backupKind1;
    CCallBackConnectiCloud iCloud, iCloudKind2;
    CCallBackConnectState state;
    CCallBackGetRestoreBackup backups, backupsKind4;
    CCallBackListeniPhone listen;
    CCallBackRestoreBackup restoreDevice, restore, restoreICloud;
    CCallBackScanData scan, scanICloud, scanKind1;
};

// Writes every signal the bridge can raise into a log, in arrival order.
void recordSignals(SalvoMainWindow* w, QObject* context, QStringList* log)
{
    using W = SalvoMainWindow;
    // Each connection below keeps a copy of this lambda and with it the bare log pointer. The log
    // must stay alive as long as the window can emit or until context is destroyed, which cuts the
    // connections.
    auto add = [log](const QString& line) { *log << line; };
    QObject::connect(w, &W::signalMainWindow, context, [add](int n) { add(QString("mainWindow(%1)").arg(n)); });
    QObject::connect(w, &W::signalGetBackupInformation, context, [add](int n) { add(QString("backupInformation(%1)").arg(n)); });
    QObject::connect(w, &W::signalBackupFinished, context, [add] { add("backupFinished"); });
    QObject::connect(w, &W::signalScanFinished, context, [add] { add("scanFinished"); });
    QObject::connect(w, &W::Signal_ScanIng, context, [add](qulonglong n) { add(QString("scanIng(%1)").arg(n)); });
    QObject::connect(w, &W::signalScanICloudFinished, context, [add] { add("scanICloudFinished"); });
    QObject::connect(w, &W::signaliCloudLoginSucceed, context, [add] { add("loginSucceed"); });
    QObject::connect(w, &W::signalGetICloudInformation, context, [add](int n) { add(QString("iCloudInformation(%1)").arg(n)); });
    QObject::connect(w, &W::signaliCloudLoginFailed, context, [add] { add("loginFailed"); });
    QObject::connect(w, &W::signaliCloudLoginPasswordError, context, [add] { add("loginPasswordError"); });
    QObject::connect(w, &W::signaliCloudLoginNetworkError, context, [add] { add("loginNetworkError"); });
    QObject::connect(w, &W::signalICloudTwoStepVerification, context, [add] { add("twoStepVerification"); });
    QObject::connect(w, &W::signaliCloudDownloadProgress, context, [add](qulonglong n) { add(QString("downloadProgress(%1)").arg(n)); });
    QObject::connect(w, &W::signalICloudDownloadFinished, context, [add] { add("downloadFinished"); });
    QObject::connect(w, &W::signalGetiPhoneInformation, context, [add] { add("iPhoneInformation"); });
    QObject::connect(w, &W::signalConnectiPhone, context, [add] { add("connectiPhone"); });
    QObject::connect(w, &W::signalRestoreCallBack, context, [add](int t, int p) { add(QString("restore(%1,%2)").arg(t).arg(p)); });
    QObject::connect(w, &W::signalDeviceNotTrusted, context, [add] { add("notTrusted"); });
    // The bool is written as a number, so false appears in the log as disconnect(0).
    QObject::connect(w, &W::signalDeviceDisconnect, context, [add](bool b) { add(QString("disconnect(%1)").arg(b)); });
    QObject::connect(w, &W::signalDeviceConnectBegin, context, [add] { add("connectBegin"); });
}

// One call to Bridge::fire and the exact log lines it must lead to, in order. An empty list means
// that the code is to be ignored for that callback object.
struct Event
{
    QString callBack;
    int code;
    quint64 value;
    QStringList expected;
};

// A signal with its argument, as the log writes it.
QString Logged(const char* name, qint64 argument)
{
    // Must give the same text as the lambdas in recordSignals, since lines are compared as
    // strings. It serves the rows whose argument is a named constant.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(argument);
}

// A restore code that is no event: the bridge forwards it as it stands, so
// threads use it as a numbered marker.
constexpr int kMarkerCode = 90;

// Every code the bridge acts on, and a few it must ignore.
const std::vector<Event>& events()
{
    static const QString idle = Logged("mainWindow", MSG_MODULE_IDLE);
    // Restore values are wider than the signal's int, and the low 32 bits arrive as a signed
    // number: 2^32 + 5 comes out as 5, and 0xFFFFFFFF as -1. The same code can also mean different
    // things by kind: Started is ignored for backup but gives a progress line for download.
    static const std::vector<Event> table = {
        {"listen", DeviceEvent::Connected, 0, {"connectiPhone"}},
        {"listen", DeviceEvent::Disconnected, 0, {"disconnect(0)"}},
        {"listen", DeviceEvent::ConnectBegin, 0, {"connectBegin"}},
        {"listen", DeviceEvent::NotTrusted, 0, {"notTrusted"}},
        {"listen", 12, 0, {}},
        {"state", DeviceStateEvent::InformationReady, 0, {"iPhoneInformation"}},
        {"state", DeviceStateEvent::Connected, 0, {"connectiPhone"}},
        {"state", DeviceStateEvent::NotTrusted, 0, {"notTrusted"}},
        {"state", 2, 0, {}},
        {"backups", BackupListEvent::Restarted, 0, {Logged("backupInformation", BackupListEvent::Restarted)}},
        {"backups", BackupListEvent::More, 0, {Logged("backupInformation", BackupListEvent::More)}},
        // The list slot, connected first, reports idle before the log sees the event.
        {"backups", BackupListEvent::Complete, 0, {idle, Logged("backupInformation", BackupListEvent::Complete)}},
        {"backups4", BackupListEvent::Complete, 0, {}},
        {"backup", BackupEvent::Finished, 0, {"backupFinished"}},
        {"backup", 24, 0, {}},
        {"backup", BackupEvent::Started, 0, {}},
        {"backup1", BackupEvent::Finished, 0, {}},
        {"download", BackupEvent::Started, 40, {"downloadProgress(40)"}},
        {"download", BackupEvent::Progress, 70, {"downloadProgress(70)"}},
        {"download", BackupEvent::Finished, 0, {"downloadFinished"}},
        {"download", 24, 0, {}},
        {"scan", ScanEvent::CategoryScanned, 9, {"scanIng(9)"}},
        // The scan-end slot, connected first, reports idle before the log sees the event.
        {"scan", ScanEvent::Finished, 0, {idle, "scanFinished"}},
        {"scan", 43, 0, {}},
        {"scan4", ScanEvent::CategoryScanned, 3, {"scanIng(3)"}},
        // The iCloud scan-end slot reports idle and runs the common scan end before the log sees the event.
        {"scan4", ScanEvent::Finished, 0, {idle, idle, "scanFinished", "scanICloudFinished"}},
        {"scan1", ScanEvent::Finished, 0, {}},
        {"icloud", ICloudEvent::SignedIn, 0, {"loginSucceed"}},
        {"icloud", ICloudEvent::ListMore, 0, {Logged("iCloudInformation", ICloudEvent::ListMore)}},
        // The account list slot, connected first, reports idle before the log sees the event.
        {"icloud", ICloudEvent::ListComplete, 0, {idle, Logged("iCloudInformation", ICloudEvent::ListComplete)}},
        {"icloud", ICloudEvent::WrongPassword, 0, {"loginPasswordError", idle}},
        {"icloud", ICloudEvent::NetworkError, 0, {"loginNetworkError", idle}},
        {"icloud", ICloudEvent::TwoStepVerification, 0, {"twoStepVerification"}},
        {"icloud", ICloudEvent::Refused, 0, {"loginFailed", idle}},
        {"icloud", ICloudEvent::Failed, 0, {"loginFailed", idle}},
        {"icloud", 6, 0, {}},
        {"icloud2", ICloudEvent::SignedIn, 0, {}},
        {"restore", RestoreEvent::CopyPhase, (Q_UINT64_C(1) << 32) + 5, {QStringLiteral("restore(%1,5)").arg(RestoreEvent::CopyPhase)}},
        {"restore", 3, Q_UINT64_C(0xFFFFFFFF), {"restore(3,-1)"}},
        {"restore4", 75, (Q_UINT64_C(7) << 32) + 100, {"restore(75,100)"}},
        {"restore1", RestoreEvent::CopyPhase, 50, {}},
    };
    return table;
}

// A module window on a fake core whose signals go to log, with its callbacks.
struct BridgedWindow
{
    // The order of the members below counts. The record is made from the core and the host. On
    // destruction the bridge goes first, and context goes before the window, so signals from the
    // window's destructor no longer reach the recorder.
    BridgedWindow() : record(host.moduleRecord(&core, nullptr))
    {
        window.InitModule(&record);
        // Connected after InitModule on purpose. Qt runs slots in connection order, so the
        // window's own slots act first, and the expected lists in the event table depend on that.
        recordSignals(&window, &context, &log);
        bridge = std::make_unique<Bridge>(&window);
    }

    FakeCore core;
    FakeModuleHost host;
    SModuleData record;
    SalvoMainWindow window;
    QObject context;
    QStringList log;
    std::unique_ptr<Bridge> bridge;
};

} // namespace

class tst_CCallBackLink : public QObject
{
    Q_OBJECT

private slots:
    void eachCodeRaisesItsSignals_data()
    {
        QTest::addColumn<int>("row");
        // Passes the row's index instead of the Event, since an int needs no metatype registration
        // to travel through a test data column.
        for (size_t i = 0; i < events().size(); ++i) {
            const Event& e = events()[i];
            QTest::newRow(qPrintable(QString("%1 %2").arg(e.callBack).arg(e.code))) << int(i);
        }
    }

    void eachCodeRaisesItsSignals()
    {
        QFETCH(int, row);
        const Event& event = events()[size_t(row)];
        BridgedWindow rig;
        QStringList& log = rig.log;
        Bridge& bridge = *rig.bridge;

        // From a worker thread: nothing happens before the GUI thread runs.
        FakeCore::runOnWorker([&] { bridge.fire(event.callBack, event.code, event.value); });
        QVERIFY(log.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(log, event.expected);

        // On the GUI thread the window still reacts only after the call returns.
        log.clear();
        bridge.fire(event.callBack, event.code, event.value);
        // An ordinary automatic connection would run its slot at once on the GUI thread. The empty
        // log shows that the bridge queues even here, so the core is not re-entered from inside
        // its own call.
        QVERIFY(log.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(log, event.expected);

        // Idle reports reach the host's main window.
        const int idles = int(event.expected.count(Logged("mainWindow", MSG_MODULE_IDLE))) * 2;
        QCOMPARE(rig.host.mainWindow.messages(), QVector<quint64>(idles, MSG_MODULE_IDLE).toList());
    }

    // Lines from different threads look alike, so ordinary events are just counted. Order is
    // checked through the markers, which carry the thread and the round.
    void severalThreadsAtOnceLoseNothingAndKeepTheirOrder()
    {
        BridgedWindow rig;
        QStringList& log = rig.log;
        Bridge& bridge = *rig.bridge;

        const int threads = 6;
        const int rounds = 150;
        std::atomic<int> running{threads};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop changes it. Everything else is shared by
            // reference, which holds because the workers are joined before those locals go out of
            // scope.
            workers.emplace_back([&, t] {
                for (int i = 0; i < rounds; ++i) {
                    for (const Event& e : events())
                        bridge.fire(e.callBack, e.code, e.value);
                    // High bits set; the low 32 bits name the thread and the round.
                    bridge.fire("restore", kMarkerCode, (Q_UINT64_C(3) << 32) + quint64(t * 100000 + i));
                }
                --running;
            });
        }
        // Events are delivered while the workers are still sending. The loop may end with some
        // still queued, so another pass follows once all threads are joined.
        while (running > 0)
            QCoreApplication::processEvents();
        for (std::thread& worker : workers)
            worker.join();
        QCoreApplication::processEvents();

        QMap<QString, int> expected;
        // Each line is due 6 * 150 = 900 times for each place it has in the table. The idle line
        // stands there nine times, which makes 8100.
        for (const Event& e : events())
            for (const QString& line : e.expected)
                expected[line] += threads * rounds;
        QMap<QString, int> seen;
        std::vector<int> lastRound(threads, -1);
        for (const QString& line : log) {
            if (line.startsWith(QStringLiteral("restore(%1,").arg(kMarkerCode))) {
                // The prefix "restore(90," is 11 characters long and the last character is the
                // bracket. From "restore(90,500149)" this leaves 500149, that is thread 5, round
                // 149. A marker code with another number of digits would need a different offset.
                const int value = line.mid(11).chopped(1).toInt();
                const int t = value / 100000;
                QVERIFY(t >= 0 && t < threads);
                // Exactly one more than the thread's previous round, starting from -1. A lost,
                // repeated or overtaken marker breaks the sequence, while threads may interleave
                // freely.
                QCOMPARE(value % 100000, lastRound[size_t(t)] + 1);
                lastRound[size_t(t)] = value % 100000;
            } else {
                ++seen[line];
            }
        }
        // Equality of the whole maps also fails on a line that no event should have produced.
        QCOMPARE(seen, expected);
        // The step check above can't notice markers missing at the very end, so each thread must
        // also have reached round 149.
        for (int last : lastRound)
            QCOMPARE(last, rounds - 1);
    }

    void nothingArrivesOnceTheWindowIsGone()
    {
        // Workers keep calling while the GUI thread destroys the window; events
        // queued before the destruction are dropped with it.
        for (int attempt = 0; attempt < 20; ++attempt) {
            FakeCore core;
            FakeModuleHost host;
            SModuleData record = host.moduleRecord(&core, nullptr);
            // On the heap, so that it can be destroyed while the workers are still calling through
            // the bridge. The bridge outlives it, which means the link it holds has to stay usable
            // after the window is gone.
            auto* window = new SalvoMainWindow;
            window->InitModule(&record);
            QObject context;
            QStringList log;
            recordSignals(window, &context, &log);
            auto bridge = std::make_unique<Bridge>(window);

            std::atomic<bool> stop{false};
            std::atomic<int> calls{0};
            std::vector<std::thread> workers;
            for (int t = 0; t < 4; ++t) {
                workers.emplace_back([&] {
                    while (!stop) {
                        for (const Event& e : events())
                            bridge->fire(e.callBack, e.code, e.value);
                        // Counts whole passes over the event table, not single calls.
                        ++calls;
                    }
                });
            }
            // Waits for 4, 8 or 12 passes in turn, so that the window is destroyed at different
            // moments. Attempt 4, for example, gives 4 * (4 % 3 + 1) = 8.
            while (calls < 4 * (attempt % 3 + 1))
                QCoreApplication::processEvents();
            delete window;
            // Taken after the delete, so lines logged during the destruction itself are still
            // allowed. From here on the log must not grow.
            const int delivered = log.size();
            const int before = calls;
            // Each of the four threads can have one pass half done at this point, so of the eight
            // awaited at least four begin after the window is gone. No events are processed
            // meanwhile, so anything wrongly queued shows up in the pass below.
            while (calls < before + 8)
                QThread::yieldCurrentThread();
            stop = true;
            for (std::thread& worker : workers)
                worker.join();
            QCoreApplication::processEvents();
            QCOMPARE(log.size(), delivered);
            // Counted after the previous pass, so messages already on their way to the host may
            // still land. A further pass must add none.
            const int idles = host.mainWindow.messages().size();
            QCoreApplication::processEvents();
            QCOMPARE(host.mainWindow.messages().size(), idles);
        }
    }

    void stormAcrossTheUnload()
    {
        // Eight core threads send every event code, each followed by a marker
        // that names the thread and the event's place in its sequence, while
        // the host unloads the module and for a while after.
        FakeCore core;
        FakeModuleHost host;
        SModuleData record = host.moduleRecord(&core, nullptr);
        IModuleWindow* module = LoadModuleWindow(&record);
        QVERIFY(module != nullptr);
        // The cast relies on the loader creating a SalvoMainWindow. The typed pointer serves to
        // connect the recorder and bind the bridge; the unload goes through the interface pointer.
        auto* window = static_cast<SalvoMainWindow*>(module);
        QObject context;
        QStringList log;
        recordSignals(window, &context, &log);
        Bridge bridge(window);

        const int threads = 8;
        const int before = 20000;     // delivered per thread before the unload
        const int ahead = 2000;       // most a thread sends ahead of delivery
        const int afterwards = 20000; // sent once the module is gone
        // Keeps thread and place apart in one int: thread 7 at place 25000 sends 70025000, and
        // division and remainder give both back. A place must stay below the span, and threads *
        // span must fit in an int.
        const int span = 10000000;    // marker = thread * span + place
        const std::vector<Event>& table = events();
        std::atomic<bool> unloading{false};
        std::atomic<bool> unloaded{false};
        std::vector<std::atomic<int>> markersIn(threads);
        // Per thread: markers whose call returned before the unload began,
        // and the first place sent after it ended.
        std::vector<int> returnedBefore(threads, 0);
        std::vector<int> firstAfter(threads, -1);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                int sentAfter = 0;
                for (int i = 0; sentAfter < afterwards; ++i) {
                    // Limits the queue. With 500 markers delivered, a thread still sends place
                    // 2500 and sleeps at 2501. The limit is lifted once the unload begins, because
                    // deliveries then stop and the thread would wait forever.
                    while (!unloading && i - markersIn[size_t(t)] > ahead)
                        QThread::usleep(100);
                    // Read before the calls, so a place counts as sent after the unload only if
                    // its calls began once the unload had ended.
                    const bool gone = unloaded.load();
                    if (gone && firstAfter[size_t(t)] < 0)
                        firstAfter[size_t(t)] = i;
                    const Event& e = table[size_t(i) % table.size()];
                    bridge.fire(e.callBack, e.code, e.value);
                    bridge.fire("restore", kMarkerCode, (Q_UINT64_C(1) << 32) + quint64(t * span + i));
                    // Checked after both calls have returned. If the unload has still not begun,
                    // this marker was handed over in time and has to arrive. Places sent while the
                    // unload runs fall between the two bounds and may go either way.
                    if (!unloading.load())
                        returnedBefore[size_t(t)] = i + 1;
                    if (gone)
                        ++sentAfter;
                }
            });
        }

        // Unload in the middle of the storm, with events of every thread
        // still queued and the threads still sending.
        const auto markerOf = [](const QString& line) {
            // Gives -1 for any other line, which can't be mistaken for a marker since those are
            // zero or more.
            return line.startsWith(QStringLiteral("restore(%1,").arg(kMarkerCode)) ? line.mid(11).chopped(1).toInt() : -1;
        };
        int markers = 0;
        // seen runs on across the passes, so each log line is examined once. The loop waits for
        // 160000 markers in total, not for an equal share from each thread. Raising markersIn is
        // what lets waiting threads go on.
        for (int seen = 0; markers < threads * before;) {
            QCoreApplication::processEvents();
            for (; seen < log.size(); ++seen) {
                const int value = markerOf(log.at(seen));
                if (value >= 0) {
                    ++markers;
                    ++markersIn[size_t(value / span)];
                }
            }
        }
        // The flags enclose the unload: the first is set before it begins and the second after it
        // returns. Setting either on the other side of the call would make the workers' bounds
        // claim too much.
        unloading = true;
        FreeModuleWindow(module);
        unloaded = true;
        const int delivered = log.size();
        for (std::thread& worker : workers)
            worker.join();
        QCoreApplication::processEvents();
        QCOMPARE(log.size(), delivered);

        // Per thread its markers arrive once each and in order, every one
        // sent before the unload and none sent after it.
        std::vector<int> next(threads, 0);
        QMap<QString, int> seen;
        for (const QString& line : qAsConst(log)) {
            const int value = markerOf(line);
            if (value < 0) {
                ++seen[line];
                continue;
            }
            const int t = value / span;
            QVERIFY(t >= 0 && t < threads);
            // Places must follow one another without a gap, so afterwards next holds the number of
            // markers delivered for that thread.
            QCOMPARE(value % span, next[size_t(t)]);
            ++next[size_t(t)];
        }
        for (int t = 0; t < threads; ++t) {
            // With returnedBefore at 21000 and firstAfter at 21700, next may be anything from
            // 21000 to 21700. The lower bound means that events still queued when the unload
            // starts must be delivered during it, unlike with the plain delete in the test before.
            QVERIFY2(next[size_t(t)] >= returnedBefore[size_t(t)], qPrintable(QString("thread %1").arg(t)));
            // Shows that the thread really sent something after the unload. Left at -1, the upper
            // bound below would mean nothing.
            QVERIFY(firstAfter[size_t(t)] >= 0);
            QVERIFY2(next[size_t(t)] <= firstAfter[size_t(t)], qPrintable(QString("thread %1").arg(t)));
        }

        // The events before a delivered marker came through once each; the
        // one after a thread's last delivered marker may have or not.
        QMap<QString, int> least, most;
        for (int t = 0; t < threads; ++t) {
            // Runs one place past the delivered markers, because each event is sent just before
            // its marker. If next is 3, places 0 to 2 count in both maps, and place 3 in most
            // alone.
            for (int i = 0; i <= next[size_t(t)]; ++i) {
                for (const QString& line : table[size_t(i) % table.size()].expected) {
                    ++most[line];
                    if (i < next[size_t(t)])
                        ++least[line];
                }
            }
        }
        // A line that no event should have raised is absent from both maps, where value() gives 0,
        // so even a single sighting exceeds its upper limit.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            QVERIFY2(it.value() >= least.value(it.key()) && it.value() <= most.value(it.key()),
                     qPrintable(QString("%1: %2 times, expected %3 to %4")
                                    .arg(it.key()).arg(it.value()).arg(least.value(it.key())).arg(most.value(it.key()))));
        }
        // The loop above visits lines that were seen. This one finds those that were due at least
        // once and are missing from the log altogether.
        for (auto it = least.cbegin(); it != least.cend(); ++it)
            QVERIFY2(seen.contains(it.key()), qPrintable(it.key()));
    }
};

// The tests need a GUI application object and its event loop, since nothing the bridge queues is
// delivered until events are processed on this thread.
QTEST_MAIN(tst_CCallBackLink)
#include "tst_CCallBackLink.moc"
