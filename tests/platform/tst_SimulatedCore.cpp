/*
 * Runs a SimulatedCore against small JSON labs and checks the entries it lists, the events it
 * sends and the files a restore leaves behind. A typical test builds a lab with the helpers, loads
 * it through NewCore, starts an operation with a CoreEventRecorder as callback, waits with
 * WaitIdle and then compares the recorded events. Events come from the core's worker thread, so
 * results are read only once the core is idle. The log lines of the cores are collected as well,
 * and cleanup searches them for the passwords the test used.
 */
#include "CoreEventRecorder.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectITunes.h"
#include "contract/ICallBackRestore.h"
#include "contract/ICallBackScan.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataExtractor.h"
#include "contract/ICoreDataPasswordSetter.h"
#include "contract/ICoreDataRestorer.h"
#include "contract/ICoreDataScanner.h"
#include "contract/IDataApplication.h"
#include "contract/IDataMedia.h"
#include "contract/IDataScanResult.h"
#include "contract/RestoreErrorType.h"
#include "contract/SViberCallRecord.h"
#include "SimulatedCore.h"
#include "TestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A lab entry for a device that is plugged and trusted unless told otherwise. The name is derived
// from the serial, so a test that turns the device into an iPad still finds "IPAD1's iPhone" as
// its name.
QJsonObject Device(const QString& serial, bool plugged = true, bool trusted = true)
{
    // Capacities are written as doubles because JSON numbers are doubles; 128000000000 is far
    // below 2^53, so the core can return it exactly.
    return QJsonObject{{"serial", serial}, {"name", QString(serial + "'s iPhone")}, {"productType", "iPhone14,2"},
                       {"version", "17.1.2"}, {"totalCapacity", 128000000000.0}, {"freeCapacity", 40000000000.0},
                       {"plugged", plugged}, {"trusted", trusted}};
}

// A lab entry for a backup. Local backups carry kind 2 or 3, which the core reports unchanged;
// iCloud backups are built with kind 0 here and show up as entries of kind 4.
QJsonObject Backup(const QString& name, int type = 1, int kind = 3)
{
    return QJsonObject{{"kind", kind}, {"type", type}, {"name", name}, {"productType", "iPhone12,1"},
                       {"version", "16.5"}, {"date", "2025-11-03T08:12:44Z"}, {"size", 1048576.0 * 300}};
}

// Turns pairs of type and count into lab items. The count key differs by list: "records" for
// applications, "files" for media. A type may occur twice and then gives two separate items.
QJsonArray Items(const QList<QPair<int, int>>& items, const char* countKey)
{
    QJsonArray array;
    for (const auto& item : items)
        array.append(QJsonObject{{"type", item.first}, {countKey, item.second}});
    return array;
}

QJsonObject Scan(const QList<QPair<int, int>>& apps, const QList<QPair<int, int>>& media)
{
    return QJsonObject{{"apps", Items(apps, "records")}, {"media", Items(media, "files")}};
}

// The cast is not checked at run time, so the entry's kind has to fit. In these tests the
// extractor of a backup entry is used as ICoreDataExtractor and that of a device entry as
// ICoreDataPasswordSetter.
ICoreDataExtractor* ExtractorOf(ICoreDataEntry* entry)
{
    return static_cast<ICoreDataExtractor*>(entry->GetExtractor());
}

// Strips events down to their values, for comparing a whole run at once. In a scan the value is
// the type of the category just scanned, and 0 for the final event.
QList<quint64> Values(const QList<CoreEventRecorder::Event>& events)
{
    QList<quint64> values;
    for (const auto& event : events)
        values.append(event.value);
    return values;
}

} // namespace

// QTest calls init and cleanup around every test function and every data row, so no lab folder,
// log or password list is shared between rows.
class tst_SimulatedCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enumerationComesInBurstsFromTheWorker();
    void readersNeverSeeHalfBuiltEntries();
    void deviceKeepsItsEntryAcrossUnplugAndReplug();
    void extractionThenScanFillsTheResult();
    void restoreOutcomes_data();
    void restoreOutcomes();
    void restoreRefusesWhatItCannotRestore();
    void stopEndsEachOperation_data();
    void stopEndsEachOperation();
    void passwordSetterTurnsEncryptionOff();
    void iCloudSignIn_data();
    void iCloudSignIn();
    void signingInAnotherAccountOffersOnlyItsBackups();
    void downloadThenScanAndRestore();
    void destroyingTheCoreStopsItsWork();
    void labErrors_data();
    void labErrors();
    void sampleLabLoads();
    void passwordLabPutsItsPhoneFirst();

private:
    // Writes the lab into a fresh folder and returns a loaded core with no delays.
    std::unique_ptr<SimulatedCore> NewCore(const QJsonObject& lab);
    // Returns the path of the written file, or a null string if it could not be opened.
    QString WriteLab(const QByteArray& content);
    // Returns null when no entry has both this name and this kind; the kind matters because an
    // entry can change it during the core's life.
    ICoreDataEntry* FindEntry(SimulatedCore& core, const QString& name, int kind);
    int CountKind(SimulatedCore& core, int kind);
    void Capture(SimulatedCore& core);

    // Holds the lab file and everything the core writes beside it, such as the folders of restored
    // devices. Replacing the pointer in init removes the folder of the previous test.
    std::unique_ptr<QTemporaryDir> m_pDir;
    // Guards m_log, which is appended to from whichever thread emits a log line and read by the
    // test thread.
    std::mutex m_logMutex;
    QStringList m_log;
    // Passwords the current test has used, right and wrong ones alike. A test can add them at any
    // point before it returns, since they are looked at only in cleanup.
    QStringList m_secrets;
};

void tst_SimulatedCore::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
    m_log.clear();
    m_secrets.clear();
}

// Searches every captured line for every password of the test. By now the core, a local of the
// test function, has been destroyed, so its last log lines are included.
void tst_SimulatedCore::cleanup()
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    for (const QString& secret : qAsConst(m_secrets)) {
        // Passwords are compared without surrounding blanks, so a line that shows a trimmed
        // password is caught as well.
        for (const QString& line : qAsConst(m_log))
            QVERIFY2(!line.contains(secret.trimmed()), qPrintable("a log line shows a password: " + line));
    }
}

QString tst_SimulatedCore::WriteLab(const QByteArray& content)
{
    // The name is fixed because the error messages expected in labErrors_data begin with
    // "lab.json:", and because some tests load the same file again by this name.
    const QString path = m_pDir->filePath("lab.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

void tst_SimulatedCore::Capture(SimulatedCore& core)
{
    // The direct connection runs the lambda at once in the emitting thread. A queued one would
    // wait for the test thread's event loop and could leave lines out of the log that cleanup
    // checks.
    connect(&core, &SimulatedCore::logLine, this, [this](const QString& line) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log.append(line);
    }, Qt::DirectConnection);
}

// Returns null if the lab does not load, so every caller checks the pointer first. Tests of
// loading errors build their core by hand instead, because they need it after the failure.
std::unique_ptr<SimulatedCore> tst_SimulatedCore::NewCore(const QJsonObject& lab)
{
    auto core = std::make_unique<SimulatedCore>();
    // Connected before LoadLab, so that the lines logged while loading are captured too.
    Capture(*core);
    core->SetPace(0);
    QString error;
    const bool loaded = core->LoadLab(WriteLab(QJsonDocument(lab).toJson()), &error);
    if (!loaded)
        qWarning() << "lab not loaded:" << error;
    return loaded ? std::move(core) : nullptr;
}

ICoreDataEntry* tst_SimulatedCore::FindEntry(SimulatedCore& core, const QString& name, int kind)
{
    // The bound is read again on each pass, so entries added during the search are looked at as
    // well.
    for (quint64 i = 0; i < core.GetEntryCount(); ++i) {
        ICoreDataEntry* entry = core.GetEntry(i);
        if (entry && entry->GetName() == name && entry->GetKind() == kind)
            return entry;
    }
    return nullptr;
}

int tst_SimulatedCore::CountKind(SimulatedCore& core, int kind)
{
    int n = 0;
    for (quint64 i = 0; i < core.GetEntryCount(); ++i)
        n += core.GetEntry(i)->GetKind() == kind ? 1 : 0;
    return n;
}

// Checks how a list is announced: Restarted, one More for each burst of new entries, then
// Complete. It also checks that a second enumeration reuses the entries of the first.
void tst_SimulatedCore::enumerationComesInBurstsFromTheWorker()
{
    QJsonArray backups;
    // Types alternate between 0 and 1 and kinds between 2 and 3, so an entry mixed up with its
    // neighbour shows. B0 has kind 2, B1 kind 3, B2 kind 2 again.
    for (int i = 0; i < 7; ++i)
        backups.append(Backup(QString("B%1").arg(i), i % 2, 2 + i % 2));
    auto core = NewCore({{"devices", QJsonArray{Device("DEV1")}}, {"backups", backups}});
    QVERIFY(core);
    QCOMPARE(core->GetEntryCount(), quint64(1));   // the plugged device is there from the start

    CoreEventRecorder recorder;
    // The recorder keeps the hook's result as the event's seen value, which here tells how many
    // entries a listener could already read when the event arrived.
    recorder.hook = [&core](const QString&, int) { return static_cast<qint64>(core->GetEntryCount()); };
    core->EnumRestoreBackups(&recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));

    QCOMPARE(recorder.Types("list"), (QList<int>{BackupListEvent::Restarted, BackupListEvent::More, BackupListEvent::More, BackupListEvent::More,
                                                BackupListEvent::Complete}));
    QList<qint64> seen;
    for (const auto& event : recorder.Events("list")) {
        seen.append(event.seen);
        QVERIFY(event.thread != std::this_thread::get_id());
    }
    // One device at first, then bursts of three: 1, 1 + 3 = 4, 4 + 3 = 7, and the last burst
    // brings only B6, giving 8. Complete adds nothing. Entries are therefore readable before their
    // event is sent.
    QCOMPARE(seen, (QList<qint64>{1, 4, 7, 8, 8}));
    QCOMPARE(core->GetEntry(0)->GetKind(), 1);
    QList<ICoreDataEntry*> first;
    // Index 0 is the device, so entry i holds backup i - 1: entry 3 is B2, of kind 2 + 2 % 2 = 2.
    for (quint64 i = 1; i < 8; ++i) {
        ICoreDataEntry* entry = core->GetEntry(i);
        QCOMPARE(entry->GetName(), QString("B%1").arg(i - 1));
        QCOMPARE(entry->GetKind(), int(2 + (i - 1) % 2));
        // The pointers are kept to prove below that the second enumeration returns the same
        // objects and not equal copies.
        first.append(entry);
    }
    // One past the end gives null.
    QVERIFY(!core->GetEntry(8));

    // A second enumeration reports the same entries again without adding copies.
    recorder.Clear();
    core->EnumRestoreBackups(&recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    QCOMPARE(recorder.Types("list"), (QList<int>{BackupListEvent::Restarted, BackupListEvent::More, BackupListEvent::More, BackupListEvent::More,
                                                BackupListEvent::Complete}));
    QCOMPARE(core->GetEntryCount(), quint64(8));
    for (quint64 i = 1; i < 8; ++i)
        QCOMPARE(core->GetEntry(i), first.at(int(i - 1)));
}

// Two threads read the list while the worker fills it. For every index below the count they have
// just read, the entry must be there with its name, kind, scanner, extractor and result already
// set.
void tst_SimulatedCore::readersNeverSeeHalfBuiltEntries()
{
    QJsonArray backups;
    for (int i = 0; i < 400; ++i)
        backups.append(Backup(QString("Backup %1").arg(i), 2));
    // The lab has no devices, so index i is exactly "Backup i" and the readers can work out the
    // right name for any entry.
    auto core = NewCore({{"backups", backups}});
    QVERIFY(core);

    // Readers already at work while the worker appends.
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> faults{0};
    // The checks only count faults, because QVERIFY belongs to the test thread and would merely
    // return from this lambda.
    auto reader = [&] {
        while (!done.load()) {
            const quint64 n = core->GetEntryCount();
            for (quint64 i = 0; i < n; ++i) {
                ICoreDataEntry* entry = core->GetEntry(i);
                if (!entry || entry->GetName() != QString("Backup %1").arg(i) || entry->GetKind() != 3
                    || !entry->GetScanResult() || !entry->GetScanner() || !entry->GetExtractor())
                    ++faults;
                ++reads;
            }
        }
    };
    std::thread first(reader);
    std::thread second(reader);
    CoreEventRecorder recorder;
    core->EnumRestoreBackups(&recorder);
    // The result is kept and checked after the joins. Returning from here with a running thread
    // would destroy a joinable std::thread and end the program.
    const bool idle = core->WaitIdle(kTestWaitMs);
    // On a busy machine the worker may finish before the readers get going. Waiting for 400 reads
    // makes sure that the readers have done real work before the fault count is trusted.
    while (reads.load() < 400)
        std::this_thread::yield();
    done = true;
    first.join();
    second.join();

    QVERIFY(idle);
    QCOMPARE(faults.load(), 0);
    QCOMPARE(core->GetEntryCount(), quint64(400));
}

// Follows two devices through plugging, trusting and unplugging. A device gets its entry when it
// is first plugged, and that entry keeps its index and address afterwards; only its state changes.
void tst_SimulatedCore::deviceKeepsItsEntryAcrossUnplugAndReplug()
{
    // Starts neither plugged nor trusted, so the core lists just the phone at first.
    QJsonObject ipad = Device("IPAD1", false, false);
    ipad["productType"] = "iPad8,1";
    ipad["version"] = "16.7.2";
    auto core = NewCore({{"devices", QJsonArray{Device("PHONE1"), ipad}}});
    QVERIFY(core);
    CoreEventRecorder recorder;
    // Waits, compares the device events since the last step and clears them, even on a mismatch,
    // so that each step sees only its own events. It returns a bool so that QVERIFY at the call
    // names the failing step and leaves the test.
    auto step = [&](const QList<int>& expected) {
        const bool ok = core->WaitIdle(kTestWaitMs) && recorder.Types("device") == expected;
        recorder.Clear();
        return ok;
    };

    core->RegisterDeviceListener(&recorder);
    QVERIFY(step({DeviceEvent::ConnectBegin, DeviceEvent::Connected}));   // the device already plugged is announced to the new listener
    QCOMPARE(core->GetEntryCount(), quint64(1));
    ICoreDataEntry* phone = core->GetEntry(0);
    QCOMPARE(phone->GetKind(), 1);
    // State 0 means plugged and trusted. The checks below find another value without trust, after
    // unplugging, and after trust is withdrawn.
    QCOMPARE(phone->GetState(), 0);
    QCOMPARE(phone->GetSerialNumber(), QString("PHONE1"));
    QCOMPARE(phone->GetFreeCapacity(), quint64(40000000000ULL));
    QCOMPARE(phone->GetTotalCapacity(), quint64(128000000000ULL));
    QVERIFY(phone->GetExtractor() && phone->GetRestorer());
    // A device is something to restore to, not to scan, so these two are null here while every
    // backup entry has them.
    QVERIFY(!phone->GetScanResult() && !phone->GetScanner());

    core->PlugDevice("IPAD1");
    QVERIFY(step({DeviceEvent::ConnectBegin, DeviceEvent::NotTrusted}));
    QCOMPARE(core->GetEntryCount(), quint64(2));
    ICoreDataEntry* pad = core->GetEntry(1);
    QCOMPARE(pad->GetProductType(), QString("iPad8,1"));
    QVERIFY(pad->GetState() != 0);

    // Trusting a device that is already plugged sends Connected alone; ConnectBegin belongs to the
    // plugging.
    core->SetDeviceTrusted("IPAD1", true);
    QVERIFY(step({DeviceEvent::Connected}));
    QCOMPARE(pad->GetState(), 0);

    core->UnplugDevice("IPAD1");
    QVERIFY(step({DeviceEvent::Disconnected}));
    QVERIFY(pad->GetState() != 0);
    QCOMPARE(core->GetEntryCount(), quint64(2));
    QCOMPARE(core->Devices().at(1).plugged, false);

    core->PlugDevice("IPAD1");
    QVERIFY(step({DeviceEvent::ConnectBegin, DeviceEvent::Connected}));
    QCOMPARE(core->GetEntryCount(), quint64(2));
    QCOMPARE(core->GetEntry(1), pad);
    QCOMPARE(pad->GetState(), 0);

    // Withdrawing trust reports NotTrusted without a Disconnected, because the phone stays
    // plugged.
    core->SetDeviceTrusted("PHONE1", false);
    QVERIFY(step({DeviceEvent::NotTrusted}));

    // A listener registered before the lab is loaded still hears of the devices plugged.
    SimulatedCore late;
    late.SetPace(0);
    late.RegisterDeviceListener(&recorder);
    // This is the file the first core was loaded from. It still has the phone trusted and the iPad
    // unplugged, although the first core has changed both at run time, so one Connected phone is
    // all that may be announced.
    QVERIFY(late.LoadLab(m_pDir->filePath("lab.json")));
    QVERIFY(late.WaitIdle(kTestWaitMs));
    QCOMPARE(recorder.Types("device"), (QList<int>{DeviceEvent::ConnectBegin, DeviceEvent::Connected}));
    recorder.Clear();
    // The phone entry belongs to the first core, which the loading of the second one must leave
    // alone.
    QVERIFY(phone->GetState() != 0);
    const auto devices = core->Devices();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0).trusted, false);
    QCOMPARE(devices.at(1).name, QString("IPAD1's iPhone"));
}

// Extracts and then scans one backup twice, first for chosen types and then for everything, and
// compares the events with the result that the scan fills.
void tst_SimulatedCore::extractionThenScanFillsTheResult()
{
    QJsonObject backup = Backup("Mixed", 6);
    backup["scan"] = Scan({{4, 120}, {2, 30}, {2, 12}, {9, 50}}, {{4, 10}, {21, 40}});
    // Items writes only a type and one count, so the item with "calls" is added by hand. toObject
    // and toArray return copies; the changed list therefore has to be put back into the backup.
    QJsonArray apps = backup["scan"].toObject()["apps"].toArray();
    apps.append(QJsonObject{{"type", 7}, {"records", 5}, {"calls", 3}});
    backup["scan"] = QJsonObject{{"apps", apps}, {"media", backup["scan"].toObject()["media"]}};
    auto core = NewCore({{"backups", QJsonArray{backup}}});
    QVERIFY(core);
    CoreEventRecorder recorder;
    core->EnumRestoreBackups(&recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    ICoreDataEntry* entry = FindEntry(*core, "Mixed", 3);
    QVERIFY(entry);
    IDataScanResult* result = entry->GetScanResult();
    // Called with each event, so a scan event records how many categories the result held at that
    // moment. The hook stays in place when the recorder is cleared, and serves both cases.
    recorder.hook = [result](const QString& channel, int) {
        return channel == "scan" ? static_cast<qint64>(result->GetApplicationCount() + result->GetMediaCount()) : 0;
    };

    // Types to extract, the categories expected in scan order with applications before media, and
    // the sizes of the finished result. For {4, 2} these are applications 4, 2 and 2 and media 4,
    // hence 3 and 1.
    struct Case { QList<int> types; QList<quint64> scanned; quint64 apps; quint64 media; };
    const QList<Case> cases = {
        {{4, 2}, {4, 2, 2, 4}, 3, 1},                   // the chosen types and their attachments only
        {{}, {4, 2, 2, 9, 7, 4, 21}, 5, 2},             // no types: everything; nothing left from the last run
    };
    for (const Case& c : cases) {
        recorder.Clear();
        for (int type : c.types)
            ExtractorOf(entry)->AddAppType(type);
        ExtractorOf(entry)->Start(&recorder, QString());
        QVERIFY(core->WaitIdle(kTestWaitMs));
        const auto backupEvents = recorder.Events("backup");
        // At least Started, one Progress and Finished, so the loop over the middle cannot be
        // empty.
        QVERIFY(backupEvents.size() >= 3);
        QCOMPARE(backupEvents.first().type, BackupEvent::Started);
        QCOMPARE(backupEvents.last().type, BackupEvent::Finished);
        quint64 sum = 0;
        for (int i = 1; i < backupEvents.size() - 1; ++i) {
            QCOMPARE(backupEvents.at(i).type, BackupEvent::Progress);
            sum += backupEvents.at(i).value;
        }
        // Started carries the total and each Progress only the amount since the last one. They
        // have to add up exactly, since a listener that sums them would otherwise end below or
        // above the total.
        QCOMPARE(sum, backupEvents.first().value);

        entry->GetScanner()->Start(&recorder);
        QVERIFY(core->WaitIdle(kTestWaitMs));
        const auto scanEvents = recorder.Events("scan");
        QCOMPARE(scanEvents.size(), c.scanned.size() + 1);
        QCOMPARE(scanEvents.last().type, ScanEvent::Finished);
        for (int i = 0; i < c.scanned.size(); ++i) {
            QCOMPARE(scanEvents.at(i).type, ScanEvent::CategoryScanned);
            QCOMPARE(scanEvents.at(i).value, c.scanned.at(i));
            // In the second case this also proves that the result was emptied first: with the four
            // categories of the first case left in it, the first event would have seen 5 and not
            // 1.
            QCOMPARE(scanEvents.at(i).seen, qint64(i + 1));   // published before its event
        }
        QCOMPARE(result->GetApplicationCount(), c.apps);
        QCOMPARE(result->GetMediaCount(), c.media);
    }
    QCOMPARE(result->GetApplication(0)->GetRecordCount(), quint64(120));
    // Index 2 is the second item of type 2. Items of the same type stay separate, so its count is
    // 12 and not 30 + 12.
    QCOMPARE(result->GetApplication(2)->GetRecordCount(), quint64(12));
    QCOMPARE(result->GetMedia(1)->GetType(), 21);
    QCOMPARE(result->GetMedia(1)->GetFileCount(), quint64(40));
    // File indexes run from 0 to 39 for a count of 40; the next one gives null.
    QVERIFY(result->GetMedia(1)->GetFile(39) && !result->GetMedia(1)->GetFile(40));
    QVERIFY(!result->GetApplication(5));
    // The call list is null, not an empty list, for an application whose lab item names no calls.
    // Index 4 is the item of type 7 with three of them.
    QVERIFY(!result->GetApplication(0)->GetViberCalls());
    const auto* calls = result->GetApplication(4)->GetViberCalls();
    QVERIFY(calls);
    QCOMPARE(calls->size(), size_t(3));
    QVERIFY(!calls->at(2).m_strName.isEmpty() && calls->at(2).m_bChecked && !calls->at(2).m_pItemWidget);

    result->Clear();
    // Clearing an already empty result must do no harm.
    result->Clear();
    QCOMPARE(result->GetApplicationCount(), quint64(0));
    QCOMPARE(result->GetMediaCount(), quint64(0));
    QVERIFY(!result->GetApplication(0) && !result->GetMedia(0));
}

// Each row sets the outcome on the device, on the backup or on both, and names the final event. A
// failure comes in two forms: the code is the event type itself, or the type is Failed and the
// code is its value.
void tst_SimulatedCore::restoreOutcomes_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QJsonObject>("deviceOutcome");
    QTest::addColumn<QJsonObject>("backupOutcome");
    QTest::addColumn<int>("finalType");
    QTest::addColumn<quint64>("finalValue");

    const QJsonObject none;
    QTest::newRow("whole backup succeeds") << QList<int>{} << QJsonObject{{"restoreResult", "success"}} << none << RestoreEvent::Succeeded << quint64(0);
    QTest::newRow("chosen types succeed") << QList<int>{4, 3} << none << none << RestoreEvent::Succeeded << quint64(0);
    QTest::newRow("device failure code") << QList<int>{} << QJsonObject{{"restoreResult", -35}} << none << int(RESTORE_ERROR_DEVICE_LOCKED) << quint64(0);
    QTest::newRow("code carried by 73") << QList<int>{2} << QJsonObject{{"restoreResult", 2011}, {"reportAs73", true}}
                                        << none << RestoreEvent::Failed << quint64(2011);
    // The value is unsigned, so -36 arrives as 2^64 - 36 = 18446744073709551580. Casting through
    // qint64 first makes the sign extension explicit.
    QTest::newRow("negative code carried by 73") << QList<int>{4} << QJsonObject{{"restoreResult", -36}, {"reportAs73", true}}
                                                 << none << RestoreEvent::Failed << quint64(qint64(-36));
    // The device alone would let this restore succeed; the outcome set on the backup takes
    // precedence.
    QTest::newRow("backup outcome wins") << QList<int>{4} << QJsonObject{{"restoreResult", "success"}}
                                         << QJsonObject{{"restoreResult", -32}} << int(RESTORE_ERROR_BACKUP_INCOMPLETE) << quint64(0);
}

// Runs one restore for each row and checks the last event, the order of the phases, the progress
// values and the manifest that is left on disk.
void tst_SimulatedCore::restoreOutcomes()
{
    QFETCH(QList<int>, types);
    QFETCH(QJsonObject, deviceOutcome);
    QFETCH(QJsonObject, backupOutcome);
    QFETCH(int, finalType);
    QFETCH(quint64, finalValue);

    QJsonObject device = Device("DEV1");
    // Laid over the defaults key by key, so a row states only what differs from a normal device.
    for (auto it = deviceOutcome.begin(); it != deviceOutcome.end(); ++it)
        device[it.key()] = it.value();
    QJsonObject backup = Backup("Anna's backup", 1);
    backup["scan"] = Scan({{4, 120}, {3, 64}, {2, 30}}, {{4, 10}, {21, 40}});
    for (auto it = backupOutcome.begin(); it != backupOutcome.end(); ++it)
        backup[it.key()] = it.value();
    auto core = NewCore({{"devices", QJsonArray{device}}, {"backups", QJsonArray{backup}}});
    QVERIFY(core);
    CoreEventRecorder recorder;
    core->EnumRestoreBackups(&recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));

    ICoreDataRestorer* restorer = core->GetEntry(0)->GetRestorer();
    // Setting no type at all asks for the whole backup; the checks below use types.isEmpty() to
    // tell the two modes apart.
    for (int type : types)
        restorer->SetType(type);
    restorer->Restore(FindEntry(*core, "Anna's backup", 3), &recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));

    const auto events = recorder.Events("restore");
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.last().type, finalType);
    QCOMPARE(events.last().value, finalValue);
    const QList<int> order = recorder.Types("restore");
    // The copy phase is reported by two neighbouring events of the same type, with the value 0 at
    // its begin and 100 at its end.
    const int copyBegin = order.indexOf(RestoreEvent::CopyPhase);
    QVERIFY(copyBegin >= 0);
    QCOMPARE(events.at(copyBegin).value, quint64(0));
    QCOMPARE(events.at(copyBegin + 1).type, RestoreEvent::CopyPhase);
    QCOMPARE(events.at(copyBegin + 1).value, quint64(100));

    // Progress never reads 100; stages of 0-99 for chosen types, one rising pass for a whole backup.
    QList<quint64> progress;
    for (const auto& event : events) {
        if (event.type == RestoreEvent::Progress)
            progress.append(event.value);
    }
    QVERIFY(!progress.isEmpty());
    for (quint64 value : progress)
        QVERIFY(value < 100);
    const bool success = finalType == RestoreEvent::Succeeded;
    // A whole backup must rise strictly from one event to the next. With chosen types the values
    // fall back at every new stage, so there only the number of completed stages is checked.
    if (types.isEmpty()) {
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i) > progress.at(i - 1));
    } else if (success) {
        // Only the row with types 4 and 3 both chooses types and succeeds. Its progress reaches 99
        // three times, once for each stage.
        QCOMPARE(progress.count(99), 3);
    }
    if (!success)
        QCOMPARE(events.size() - 1, copyBegin + 2);   // the failure follows the end of the copy phase

    const QDir restored(m_pDir->filePath("devices/DEV1/restored"));
    // Each successful restore leaves one folder of its own. After a failure the list is empty,
    // whether or not the parent folder exists.
    const QStringList runs = restored.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(runs.size(), success ? 1 : 0);
    if (success) {
        QFile file(restored.filePath(runs.first() + "/manifest.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(manifest["backup"].toObject()["name"].toString(), QString("Anna's backup"));
        QCOMPARE(manifest["device"].toObject()["serial"].toString(), QString("DEV1"));
        QCOMPARE(manifest["mode"].toString(), types.isEmpty() ? QString("full") : QString("types"));
        QList<int> listed;
        for (const QJsonValue& value : manifest["types"].toArray())
            listed.append(value.toInt());
        QCOMPARE(listed, types);
        // A whole restore lists the three application items of the lab; its two media items are
        // not counted here. With chosen types there is one item for each type, so 2 for {4, 3}.
        QCOMPARE(manifest["data"].toArray().size(), types.isEmpty() ? 3 : types.size());
    }
}

// Covers backups that must be turned down before anything is copied, and a device that disappears
// while a restore is running.
void tst_SimulatedCore::restoreRefusesWhatItCannotRestore()
{
    QJsonObject account{{"appleId", "a@example.com"}, {"password", "pw"},
                        {"backups", QJsonArray{Backup("Cloud", 0, 0)}}};
    auto core = NewCore({{"devices", QJsonArray{Device("DEV1")}}, {"backups", QJsonArray{Backup("Local")}},
                         {"icloud", QJsonArray{account}}});
    QVERIFY(core);
    m_secrets << "pw";
    CoreEventRecorder recorder;
    core->EnumRestoreBackups(&recorder);
    core->LoginICloud(&recorder, "a@example.com", "pw");
    QVERIFY(core->WaitIdle(kTestWaitMs));
    ICoreDataEntry* device = core->GetEntry(0);
    ICoreDataRestorer* restorer = device->GetRestorer();

    // Not a backup of this core, and an iCloud backup that was never downloaded.
    for (ICoreDataEntry* backup : {device, FindEntry(*core, "Cloud", 4)}) {
        recorder.Clear();
        restorer->Restore(backup, &recorder);
        QVERIFY(core->WaitIdle(kTestWaitMs));
        // The refusal is the only event: no progress and no copy phase come before it. The same
        // -32 is expected as RESTORE_ERROR_BACKUP_INCOMPLETE in restoreOutcomes.
        QCOMPARE(recorder.Types("restore"), QList<int>{-32});
    }

    // The device goes away in the middle of the restore.
    recorder.Clear();
    // Lets the hook act on the first Progress only. It is set before the call to UnplugDevice, so
    // the device is unplugged once however many events follow.
    bool unplugged = false;
    recorder.hook = [&](const QString& channel, int type) {
        if (channel == "restore" && type == RestoreEvent::Progress && !unplugged) {
            unplugged = true;
            core->UnplugDevice("DEV1");
        }
        return qint64(0);
    };
    restorer->Restore(FindEntry(*core, "Local", 3), &recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    // The restore notices the loss at its next step: one Progress has been sent, and the error
    // takes the place of the second.
    QCOMPARE(recorder.Types("restore"), (QList<int>{RestoreEvent::Progress, RESTORE_ERROR_DISCONNECTED}));
    QVERIFY(!QDir(m_pDir->filePath("devices/DEV1/restored")).exists());
}

void tst_SimulatedCore::stopEndsEachOperation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("restore") << "restore";
    QTest::newRow("extraction") << "extraction";
    QTest::newRow("download") << "download";
}

// Stops an operation during its first event, expects silence from then on, and runs the same
// operation again to its end.
void tst_SimulatedCore::stopEndsEachOperation()
{
    QFETCH(QString, operation);
    QJsonObject account{{"appleId", "a@example.com"}, {"backups", QJsonArray{Backup("Cloud", 0, 0)}}};
    auto core = NewCore({{"devices", QJsonArray{Device("DEV1")}}, {"backups", QJsonArray{Backup("Local")}},
                         {"icloud", QJsonArray{account}}});
    QVERIFY(core);
    CoreEventRecorder recorder;
    core->EnumRestoreBackups(&recorder);
    core->LoginICloud(&recorder, "a@example.com", "");
    QVERIFY(core->WaitIdle(kTestWaitMs));
    ICoreDataEntry* local = FindEntry(*core, "Local", 3);
    ICoreDataEntry* cloud = FindEntry(*core, "Cloud", 4);
    ICoreDataRestorer* restorer = core->GetEntry(0)->GetRestorer();
    ICoreDataExtractor* transfer = ExtractorOf(operation == "download" ? cloud : local);
    // Extraction and download both report on the backup channel, through the same extractor
    // interface; only the entry behind it differs.
    const QString channel = operation == "restore" ? "restore" : "backup";

    // Stopped from the first event on, as a user would stop it while it runs.
    recorder.Clear();
    recorder.hook = [&](const QString& ch, int) {
        // An event is stored after the hook has run, so the list is empty only during the first
        // one. Stop is thus called from within the callback, which the core must allow.
        if (ch == channel && recorder.Events(channel).isEmpty()) {
            if (operation == "restore")
                restorer->Stop();
            else
                transfer->Stop();
        }
        return qint64(0);
    };
    if (operation == "restore")
        restorer->Restore(local, &recorder);
    else
        transfer->Start(&recorder, QString());
    QVERIFY(core->WaitIdle(kTestWaitMs));
    // The event during which Stop was called is the only one. A stopped operation sends neither
    // Finished nor an error, so a caller must not wait for a final event.
    QCOMPARE(recorder.Events(channel).size(), 1);

    // A stop with nothing running is harmless, and the next run goes to its end.
    recorder.hook = nullptr;
    recorder.Clear();
    if (operation == "restore") {
        // The request must not be remembered, or the restore started next would end before it
        // begins.
        restorer->Stop();
        restorer->Restore(local, &recorder);
    } else {
        transfer->Stop();
        transfer->Start(&recorder, QString());
    }
    QVERIFY(core->WaitIdle(kTestWaitMs));
    QCOMPARE(recorder.Types(channel).last(), operation == "restore" ? RestoreEvent::Succeeded : BackupEvent::Finished);
}

// Checks that only the exact password turns off a device's backup encryption, and that setting one
// on a device without encryption changes nothing.
void tst_SimulatedCore::passwordSetterTurnsEncryptionOff()
{
    QJsonObject locked = Device("OLD1");
    locked["version"] = "9.3.5";
    locked["backupsEncrypted"] = true;
    locked["backupPassword"] = "open sesame 1";
    // Not plugged, so it has no entry until PlugDevice below gives it index 1.
    QJsonObject open = Device("NEW1", false);
    auto core = NewCore({{"devices", QJsonArray{locked, open}}});
    QVERIFY(core);
    // One of the wrong tries is listed as well, since a wrong password must stay out of the log
    // just like the right one.
    m_secrets << "open sesame 1" << "open sesame";

    ICoreDataEntry* device = core->GetEntry(0);
    QVERIFY(device->IsEncrypted());
    auto* setter = static_cast<ICoreDataPasswordSetter*>(device->GetExtractor());
    // A prefix, the right text with a leading blank and a null string: the comparison is exact and
    // trims nothing. The flag is read straight after each call, so SetPassword has to work without
    // the worker.
    for (const QString& wrong : {QString("open sesame"), QString(" open sesame 1"), QString()}) {
        setter->SetPassword(wrong);
        QVERIFY2(device->IsEncrypted(), qPrintable(wrong));
    }
    setter->SetPassword("open sesame 1");
    QVERIFY(!device->IsEncrypted());

    core->PlugDevice("NEW1");
    QVERIFY(core->WaitIdle(kTestWaitMs));
    ICoreDataEntry* other = core->GetEntry(1);
    static_cast<ICoreDataPasswordSetter*>(other->GetExtractor())->SetPassword("anything");
    QVERIFY(!other->IsEncrypted());
}

// Each row gives what the user types, the events expected in return and the number of iCloud
// backups then on offer.
void tst_SimulatedCore::iCloudSignIn_data()
{
    QTest::addColumn<QString>("appleId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<int>("offered");

    // The account has three backups, which arrive in two ListMore bursts before ListComplete.
    const QList<int> signedIn{ICloudEvent::SignedIn, ICloudEvent::ListMore, ICloudEvent::ListMore, ICloudEvent::ListComplete};
    QTest::newRow("signed in") << "ok@example.com" << "pass with blanks " << signedIn << 3;
    // The Apple ID may have blanks around it and any case; the password in the next row may not
    // differ by even one blank.
    QTest::newRow("Apple ID trimmed, any case") << " OK@Example.com " << "pass with blanks " << signedIn << 3;
    QTest::newRow("password not trimmed") << "ok@example.com" << "pass with blanks" << QList<int>{ICloudEvent::WrongPassword} << 0;
    // An unknown account is answered like a wrong password, so the user gets no separate message
    // for it.
    QTest::newRow("unknown Apple ID") << "nobody@example.com" << "pass with blanks " << QList<int>{ICloudEvent::WrongPassword} << 0;
    QTest::newRow("wrong password account") << "wrong@example.com" << "tok-X91" << QList<int>{ICloudEvent::WrongPassword} << 0;
    QTest::newRow("network error") << "net@example.com" << "tok-X91" << QList<int>{ICloudEvent::NetworkError} << 0;
    QTest::newRow("two-step verification") << "two@example.com" << "tok-X91" << QList<int>{ICloudEvent::TwoStepVerification} << 0;
    // The password is checked before the account's set outcome: a wrong one gives WrongPassword
    // even where the right one would lead to two-step verification.
    QTest::newRow("two-step, wrong password") << "two@example.com" << "tok-Y22" << QList<int>{ICloudEvent::WrongPassword} << 0;
    QTest::newRow("refused") << "refused@example.com" << "tok-X91" << QList<int>{ICloudEvent::Refused} << 0;
    QTest::newRow("failed") << "failed@example.com" << "tok-X91" << QList<int>{ICloudEvent::Failed} << 0;
}

// All accounts are in one lab, so each row also shows that the core picks the right one among six.
void tst_SimulatedCore::iCloudSignIn()
{
    QFETCH(QString, appleId);
    QFETCH(QString, password);
    QFETCH(QList<int>, events);
    QFETCH(int, offered);

    auto account = [](const char* id, const char* outcome, const char* pw) {
        return QJsonObject{{"appleId", id}, {"outcome", outcome}, {"password", pw}};
    };
    QJsonObject ok = account("ok@example.com", "ok", "pass with blanks ");
    ok["backups"] = QJsonArray{Backup("C1", 0, 0), Backup("C2", 0, 0), Backup("C3", 0, 0)};
    auto core = NewCore({{"icloud", QJsonArray{ok, account("wrong@example.com", "wrongPassword", "tok-X91"),
                                               account("net@example.com", "network", "tok-X91"),
                                               account("two@example.com", "twoStep", "tok-X91"),
                                               account("refused@example.com", "refused", "tok-X91"),
                                               account("failed@example.com", "failed", "tok-X91")}}});
    QVERIFY(core);
    m_secrets << "pass with blanks" << "tok-X91" << password;

    CoreEventRecorder recorder;
    core->LoginICloud(&recorder, appleId, password);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    QCOMPARE(recorder.Types("icloud"), events);
    // After a failed sign-in no backup may be on offer, though the lab knows three.
    QCOMPARE(CountKind(*core, 4), offered);
    for (const auto& event : recorder.Events("icloud"))
        QVERIFY(event.thread != std::this_thread::get_id());
}

// Entries of an account that is no longer signed in stay in the list but lose kind 4, so indexes
// and pointers remain valid while only the current account's backups are offered.
void tst_SimulatedCore::signingInAnotherAccountOffersOnlyItsBackups()
{
    QJsonObject first{{"appleId", "first@example.com"}, {"backups", QJsonArray{Backup("F1", 0, 0), Backup("F2", 0, 0)}}};
    QJsonObject second{{"appleId", "second@example.com"}, {"backups", QJsonArray{Backup("S1", 0, 0)}}};
    auto core = NewCore({{"icloud", QJsonArray{first, second}}});
    QVERIFY(core);
    CoreEventRecorder recorder;
    // The number of entries of kind 4 and of all entries after the step. The second account adds
    // one to the first one's two, giving 3; going back to the first account reuses its entries, so
    // the total stays 3.
    struct Step { const char* id; int offered; quint64 entries; };
    for (const Step& step : {Step{"first@example.com", 2, 2}, Step{"second@example.com", 1, 3},
                             Step{"first@example.com", 2, 3}}) {
        core->LoginICloud(&recorder, step.id, QString());
        QVERIFY(core->WaitIdle(kTestWaitMs));
        QCOMPARE(CountKind(*core, 4), step.offered);
        QCOMPARE(core->GetEntryCount(), step.entries);
    }
    QVERIFY(FindEntry(*core, "F1", 4) && !FindEntry(*core, "S1", 4));
}

// Takes an iCloud backup the whole way: a scan that finds nothing, a download limited to one type,
// a scan of that type, and a restore that would be refused without the download.
void tst_SimulatedCore::downloadThenScanAndRestore()
{
    QJsonObject backup = Backup("Cloud", 0, 0);
    backup["size"] = 5000000.0;
    backup["scan"] = Scan({{4, 300}, {3, 40}}, {{4, 25}, {3, 9}});
    QJsonObject account{{"appleId", "a@example.com"}, {"backups", QJsonArray{backup}}};
    auto core = NewCore({{"devices", QJsonArray{Device("DEV1")}}, {"icloud", QJsonArray{account}}});
    QVERIFY(core);
    CoreEventRecorder recorder;
    core->LoginICloud(&recorder, "a@example.com", QString());
    QVERIFY(core->WaitIdle(kTestWaitMs));
    ICoreDataEntry* cloud = FindEntry(*core, "Cloud", 4);
    // Scanner and result exist before the download; it is their content that is missing.
    QVERIFY(cloud && cloud->GetScanner() && cloud->GetScanResult());

    // Nothing to scan before the download.
    cloud->GetScanner()->Start(&recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    QCOMPARE(recorder.Types("scan"), QList<int>{ScanEvent::Finished});

    recorder.Clear();
    ExtractorOf(cloud)->AddAppType(4);
    ExtractorOf(cloud)->Start(&recorder, QString());
    QVERIFY(core->WaitIdle(kTestWaitMs));
    const auto events = recorder.Events("backup");
    QCOMPARE(events.first().type, BackupEvent::Started);
    // The total is the full size of the backup even though only type 4 is downloaded.
    QCOMPARE(events.first().value, quint64(5000000));
    QCOMPARE(events.last().type, BackupEvent::Finished);
    quint64 sum = 0;
    for (int i = 1; i < events.size() - 1; ++i) {
        QCOMPARE(events.at(i).type, BackupEvent::Progress);
        sum += events.at(i).value;
    }
    QCOMPARE(sum, quint64(5000000));

    cloud->GetScanner()->Start(&recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    QCOMPARE(recorder.Types("scan"), (QList<int>{ScanEvent::CategoryScanned, ScanEvent::CategoryScanned, ScanEvent::Finished}));
    // Application 4, then its attachments in media 4, then the final event with 0. The items of
    // type 3 were not chosen and must not appear in either list.
    QCOMPARE(Values(recorder.Events("scan")), (QList<quint64>{4, 4, 0}));

    ICoreDataRestorer* restorer = core->GetEntry(0)->GetRestorer();
    // Restores just the type that was downloaded.
    restorer->SetType(4);
    restorer->Restore(cloud, &recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    // 72 is the success event of a restore.
    QCOMPARE(recorder.Types("restore").last(), 72);
}

// Destroys a core with a very long restore under way and a second job queued behind it. The
// destructor has to end the work early instead of waiting for it.
void tst_SimulatedCore::destroyingTheCoreStopsItsWork()
{
    QJsonObject device = Device("DEV1");
    device["delays"] = QJsonObject{{"restore", 600000}};
    auto core = NewCore({{"devices", QJsonArray{device}}, {"backups", QJsonArray{Backup("Local")}}});
    QVERIFY(core);
    CoreEventRecorder recorder;
    core->EnumRestoreBackups(&recorder);
    QVERIFY(core->WaitIdle(kTestWaitMs));
    // Real time only from here on; the enumeration above still ran without delays.
    core->SetPace(1.0);
    core->GetEntry(0)->GetRestorer()->Restore(FindEntry(*core, "Local", 3), &recorder);
    core->EnumRestoreBackups(&recorder);

    QElapsedTimer timer;
    timer.start();
    // Destroyed by hand because the time is measured, and while the recorder still exists. At the
    // end of the scope the recorder, declared later, would go first.
    core.reset();
    // It does not sit out the restore's delays: its next step is 24 s away.
    // The bound leaves room for a loaded machine.
    QVERIFY(timer.elapsed() < 20000);
    QVERIFY(!recorder.Types("restore").contains(72));
}

// Each row breaks one thing in a lab that is otherwise fine and gives a part of the expected
// message, mostly the path to the faulty value. Where device and backup are reused, they are built
// anew before the next mistake, so that each row has a single cause.
void tst_SimulatedCore::labErrors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    auto lab = [](const QJsonObject& object) { return QJsonDocument(object).toJson(); };
    QJsonObject device = Device("A");
    QJsonObject backup = Backup("B");
    // Empty content tells labErrors to write no file at all.
    QTest::newRow("missing file") << QByteArray() << "lab.json: cannot open the lab file";
    QTest::newRow("bad JSON") << QByteArray("{ \"devices\": [ ") << "lab.json: not valid JSON at offset";
    QTest::newRow("not an object") << QByteArray("[]") << "lab.json: the lab must be a JSON object";
    QTest::newRow("devices not a list") << lab({{"devices", QJsonObject()}}) << "lab.json: devices: expected a list";
    QTest::newRow("device not an object") << lab({{"devices", QJsonArray{1}}}) << "devices[0]: expected an object";
    QTest::newRow("no serial") << lab({{"devices", QJsonArray{QJsonObject{{"name", "x"}}}}}) << "devices[0].serial: missing";
    // The serial becomes a folder name below "devices", so one with a path in it has to be
    // refused.
    QTest::newRow("serial with a path") << lab({{"devices", QJsonArray{Device("../x")}}}) << "devices[0].serial: use 1 to 64";
    // Serials tell devices apart when they are plugged or trusted; the message points at the
    // second of the pair.
    QTest::newRow("serial twice") << lab({{"devices", QJsonArray{device, device}}}) << "devices[1].serial: serial \"A\" is used twice";
    device["name"] = 5;
    QTest::newRow("name not a string") << lab({{"devices", QJsonArray{device}}}) << "devices[0].name: expected a string";
    device = Device("A");
    // More free than total: 1e12 against 1e11 bytes.
    device["freeCapacity"] = 1e12;
    device["totalCapacity"] = 1e11;
    QTest::newRow("free above total") << lab({{"devices", QJsonArray{device}}}) << "devices[0].freeCapacity";
    device = Device("A");
    device["backupsEncrypted"] = true;
    QTest::newRow("encrypted without password") << lab({{"devices", QJsonArray{device}}}) << "devices[0].backupPassword";
    device = Device("A");
    device["plugged"] = "yes";
    QTest::newRow("flag not a bool") << lab({{"devices", QJsonArray{device}}}) << "devices[0].plugged: expected true or false";
    device = Device("A");
    // restoreResult takes the word "success" or a failure code. Given as a code, 72 would send the
    // success event for a restore meant to fail.
    device["restoreResult"] = 72;
    QTest::newRow("success code as failure") << lab({{"devices", QJsonArray{device}}}) << "72 is the success event";
    device = Device("A");
    device["delays"] = QJsonObject{{"restore", -5}};
    QTest::newRow("negative delay") << lab({{"devices", QJsonArray{device}}}) << "devices[0].delays.restore: -5 is outside";

    backup["size"] = "lots";
    QTest::newRow("size not a number") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].size: expected a byte count";
    backup = Backup("B");
    backup.remove("type");
    QTest::newRow("no backup type") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].type: missing";
    backup = Backup("B");
    // 4 is the kind that iCloud entries get from the core, so a local backup may not claim it.
    backup["kind"] = 4;
    QTest::newRow("local kind 4") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].kind: 4 is outside 2 to 3";
    backup = Backup("B");
    backup["date"] = "yesterday";
    QTest::newRow("bad date") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].date";
    backup = Backup("B");
    backup["scan"] = Scan({{4, 1}}, {{99, 3}});
    QTest::newRow("unknown media kind") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].scan.media[0].type: 99 is no media kind";
    backup["scan"] = QJsonObject{{"apps", QJsonArray{QJsonObject{{"type", 4}, {"records", 2.5}}}}};
    QTest::newRow("fractional count") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].scan.apps[0].records: expected a whole number";
    backup["scan"] = Scan({}, {{21, 5000000}});
    QTest::newRow("too many files") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].scan.media[0].files";
    // Calls were accepted for type 7 in extractionThenScanFillsTheResult; on type 4 they are an
    // error.
    backup["scan"] = QJsonObject{{"apps", QJsonArray{QJsonObject{{"type", 4}, {"calls", 2}}}}};
    QTest::newRow("calls outside Viber") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].scan.apps[0].calls: only a Viber entry";
    // Builds a lab with one application item that carries the given samples. Text that parses as a
    // JSON array goes in as a list; anything else, such as "many", goes in as a plain string to
    // provoke the error for a wrong type. It overwrites the scan of the shared backup.
    auto withSamples = [&](int type, const char* samples) {
        QJsonObject item{{"type", type}, {"records", 2}};
        item["samples"] = QJsonDocument::fromJson(samples).isArray() ? QJsonValue(QJsonDocument::fromJson(samples).array())
                                                                     : QJsonValue(QString::fromUtf8(samples));
        backup["scan"] = QJsonObject{{"apps", QJsonArray{item}}};
        return lab({{"backups", QJsonArray{backup}}});
    };
    QTest::newRow("samples not a list") << withSamples(2, "many") << "backups[0].scan.apps[0].samples: expected a list";
    // The first sample is valid, so the index 1 in the message shows that the path names the
    // element at fault and not just the list. The next rows with several elements work the same
    // way.
    QTest::newRow("sample key of another kind") << withSamples(6, R"([{"title": "a"}, {"phone": "1"}])")
                                                << "backups[0].scan.apps[0].samples[1].phone: unknown key";
    QTest::newRow("sample flag not a bool") << withSamples(9, R"([{"hidden": 1}])")
                                            << "samples[0].hidden: expected true or false";
    QTest::newRow("message code not a whole number")
        << withSamples(2, R"([{"messages": [{"type": 1}, {"type": 1.5}]}])") << "samples[0].messages[1].type: expected an integer";
    QTest::newRow("attachment title not a string")
        << withSamples(4, R"([{"messages": [{"attachments": [{"title": 7}]}]}])")
        << "samples[0].messages[0].attachments[0].title: expected a string";
    QTest::newRow("contact entries not a list") << withSamples(9, R"([{"entries": {"type": 1}}])")
                                                << "samples[0].entries: expected a list";
    QTest::newRow("note picture not a path") << withSamples(6, R"([{"pictures": ["a.png", false]}])")
                                             << "samples[0].pictures[1]: expected a string";
    // Even an empty list is refused here; it is the key itself that does not belong on a media
    // item.
    backup["scan"] = QJsonObject{{"media", QJsonArray{QJsonObject{{"type", 21}, {"files", 1}, {"samples", QJsonArray()}}}}};
    QTest::newRow("samples on media") << lab({{"backups", QJsonArray{backup}}}) << "backups[0].scan.media[0].samples: only an application entry";

    QTest::newRow("unknown sign-in outcome")
        << lab({{"icloud", QJsonArray{QJsonObject{{"appleId", "a@example.com"}, {"outcome", "maybe"}}}}})
        << "icloud[0].outcome";
    // The backup object is completely empty, so of all the keys it lacks the name has to be the
    // one reported.
    QTest::newRow("iCloud backup without a name")
        << lab({{"icloud", QJsonArray{QJsonObject{{"appleId", "a@example.com"}, {"backups", QJsonArray{QJsonObject()}}}}}})
        << "icloud[0].backups[0].name: missing";
}

// A failed load must leave the core as it was: no entries, no devices, and ready to load a good
// lab.
void tst_SimulatedCore::labErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    const QString path = content.isEmpty() ? m_pDir->filePath("lab.json") : WriteLab(content);
    // Not built with NewCore, which discards a core whose lab does not load.
    SimulatedCore core;
    Capture(core);
    QString error;
    QVERIFY(!core.LoadLab(path, &error));
    // Looks for a part of the message, so rows need not repeat the whole sentence or the folder in
    // front of the file name.
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(core.GetEntryCount(), quint64(0));
    QVERIFY(core.Devices().isEmpty());

    // A good lab still loads afterwards, and only once.
    QVERIFY(core.LoadLab(WriteLab(QJsonDocument(QJsonObject{{"devices", QJsonArray{Device("A")}}}).toJson()), &error));
    QCOMPARE(core.GetEntryCount(), quint64(1));
    // The path now leads to the good lab written above, in every row. The refusal can therefore
    // only come from the core having a lab already, not from the file.
    QVERIFY(!core.LoadLab(path, &error));
    QVERIFY(error.contains("loaded already"));
    QCOMPARE(core.GetEntryCount(), quint64(1));
}

// Loads the lab shipped in the sample folder and checks that it still offers what it is meant to
// show: every backup type, one encrypted backup, and one account for each sign-in result.
void tst_SimulatedCore::sampleLabLoads()
{
    SimulatedCore core;
    Capture(core);
    core.SetPace(0);
    QString error;
    QVERIFY2(core.LoadLab(SALVO_SOURCE_DIR "/sample/lab.json", &error), qPrintable(error));
    {
        // The lock ends with this block. Held any longer, it would block the worker at its next
        // log line, because Capture takes the same mutex, and WaitIdle would run out of time.
        std::lock_guard<std::mutex> lock(m_logMutex);
        for (const QString& line : qAsConst(m_log))
            QVERIFY2(!line.contains("missing"), qPrintable(line));
    }
    const auto devices = core.Devices();
    QCOMPARE(devices.size(), 3);
    QCOMPARE(std::count_if(devices.begin(), devices.end(), [](const auto& d) { return d.plugged; }), 1L);

    CoreEventRecorder recorder;
    core.EnumRestoreBackups(&recorder);
    core.LoginICloud(&recorder, "anna.lindqvist@example.com", "Sample pass 24");
    QVERIFY(core.WaitIdle(kTestWaitMs));
    m_secrets << "Sample pass 24";
    QSet<int> types;
    int local = 0;
    int encrypted = 0;
    for (quint64 i = 0; i < core.GetEntryCount(); ++i) {
        ICoreDataEntry* entry = core.GetEntry(i);
        // Leaves devices and iCloud backups out of the counts of local backups.
        if (entry->GetKind() != 2 && entry->GetKind() != 3)
            continue;
        ++local;
        types.insert(entry->GetBackupType());
        encrypted += entry->IsEncrypted() ? 1 : 0;
        // Each local backup has to exist as a folder on disk, not just as an entry in the lab.
        QVERIFY2(QFile::exists(entry->GetPath() + "/Info.plist"), qPrintable(entry->GetPath()));
    }
    // Comparing sets asks for every type from 0 to 7 at least once and for no other; ten backups
    // share the eight types.
    QCOMPARE(types, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(local, 10);
    QCOMPARE(encrypted, 1);
    QCOMPARE(CountKind(core, EntryKind::ICloudBackup), 3);

    // The outcomes sample/README.md promises for its accounts.
    const QList<QPair<QString, int>> accounts = {
        {"wrong.password@example.com", ICloudEvent::WrongPassword}, {"no.network@example.com", ICloudEvent::NetworkError},
        {"two.step@example.com", ICloudEvent::TwoStepVerification}, {"refused@example.com", ICloudEvent::Refused},
        {"server.error@example.com", ICloudEvent::Failed}, {"anna.lindqvist@example.com", ICloudEvent::WrongPassword}};
    // The last account is the one that signed in above. With another password it has to fail, and
    // the earlier sign-in must not help it.
    for (const auto& account : accounts) {
        recorder.Clear();
        core.LoginICloud(&recorder, account.first, "any password");
        QVERIFY(core.WaitIdle(kTestWaitMs));
        QCOMPARE(recorder.Types("icloud"), QList<int>{account.second});
    }
}

// The module asks for the backup password only for its current device, the
// first device of the list, on an iOS older than 10; the tour relies on it.
void tst_SimulatedCore::passwordLabPutsItsPhoneFirst()
{
    SimulatedCore core;
    Capture(core);
    core.SetPace(0);
    QString error;
    QVERIFY2(core.LoadLab(SALVO_SOURCE_DIR "/sample/lab-password.json", &error), qPrintable(error));
    CoreEventRecorder recorder;
    core.EnumRestoreBackups(&recorder);
    QVERIFY(core.WaitIdle(5000));
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        for (const QString& line : qAsConst(m_log))
            QVERIFY2(!line.contains("missing"), qPrintable(line));
    }

    // The phone is the only device with an entry and therefore has index 0; the single local
    // backup follows at 1.
    QCOMPARE(core.GetEntryCount(), quint64(2));
    ICoreDataEntry* phone = core.GetEntry(0);
    QCOMPARE(phone->GetKind(), 1);
    QCOMPARE(phone->GetState(), 0);
    QVERIFY(phone->IsEncrypted());
    // Takes the part before the first dot as a number, since as text "9" would sort after "10".
    QVERIFY(phone->GetVersion().section('.', 0, 0).toInt() < 10);
    ICoreDataEntry* backup = core.GetEntry(1);
    QCOMPARE(backup->GetBackupType(), 0);
    QVERIFY(!backup->IsEncrypted());
    // Version numbers are compared part by part as numbers, for the same reason. The backup has to
    // come from an older iOS than the phone's.
    QVERIFY(QVersionNumber::fromString(backup->GetVersion()) < QVersionNumber::fromString(phone->GetVersion()));

    auto* setter = static_cast<ICoreDataPasswordSetter*>(phone->GetExtractor());
    // Has to be the password given in the lab file; change both together.
    setter->SetPassword("ben-backup-2016");
    m_secrets << "ben-backup-2016";
    QVERIFY(!phone->IsEncrypted());
}

// Supplies main() and runs all the private slots. The moc output is included below because a class
// with Q_OBJECT in a .cpp file has no header for moc to process.
QTEST_MAIN(tst_SimulatedCore)
#include "tst_SimulatedCore.moc"
