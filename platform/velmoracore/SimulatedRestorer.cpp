/*
 * Plays out a timed, scripted restore of a backup to a simulated device; what it leaves on disk is
 * a manifest describing what was restored. Types set beforehand choose between a full and a
 * partial restore, and Restore then queues timed steps on the worker. The steps report progress
 * through the callback, and the last one writes the manifest and reports success. One cancel token
 * is shared by the run state, the script and the steps, and both success and failure set it before
 * reporting.
 */
#include "SimulatedRestorer.h"

#include "contract/ICallBackRestore.h"
#include "contract/RestoreErrorType.h"
#include "SimulatedApplication.h"
#include "SimulatedBackup.h"
#include "SimulatedDevice.h"
#include "SimulatedMedia.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// One scripted callback: nEvent and nValue are passed to the caller as they stand once the wait is
// over. The order in the list is the order of reporting.
struct Beat
{
    int nWeight;    // thousandths of the restore's duration before this beat
    int nEvent;
    int nValue;
};

// One pass for a full restore; three stages of 0-99 otherwise. The copy
// phase sits before the last stretch, and a failure comes right after it.
QVector<Beat> Beats(bool full)
{
    const int kProgress = RestoreEvent::Progress;
    const int kCopy = RestoreEvent::CopyPhase;
    if (full) {
        // The weights add up to 960 (240 before the copy, 20 + 400 for it, 300 after), and the
        // manifest step in Restore adds the last 40 to make 1000. Keep that sum when changing a
        // weight.
        return {{40, kProgress, 5}, {40, kProgress, 10}, {40, kProgress, 15}, {40, kProgress, 20},
                {40, kProgress, 25}, {40, kProgress, 30},
                {20, kCopy, 0}, {400, kCopy, 100},
                {60, kProgress, 45}, {60, kProgress, 60}, {60, kProgress, 75}, {60, kProgress, 90}, {60, kProgress, 95}};
    }
    // A value that drops, such as 99 to 30, marks the start of the next stage. Progress stops at
    // 99 because the end is reported as an event of its own.
    return {{40, kProgress, 20}, {40, kProgress, 50}, {40, kProgress, 80}, {40, kProgress, 99},
            {40, kProgress, 30}, {40, kProgress, 70}, {40, kProgress, 99},
            {20, kCopy, 0}, {400, kCopy, 100},
            {60, kProgress, 30}, {60, kProgress, 60}, {60, kProgress, 90}, {60, kProgress, 99}};
}

QString TypesText(const QVector<int>& types)
{
    // An empty list means a full restore, the same reading that Beats and the manifest's mode use.
    if (types.isEmpty())
        return QStringLiteral("the whole backup");
    QStringList names;
    for (int type : types)
        names << QString::number(type);
    return QStringLiteral("types ") + names.join(QStringLiteral(", "));
}

} // namespace

SimulatedRestorer::SimulatedRestorer(SimulatedDevice& device, CoreWorker& worker, BackupResolver resolver)
    : m_device(device)
    , m_worker(worker)
    , m_resolver(std::move(resolver))
{
}

SimulatedRestorer::~SimulatedRestorer() = default;

void SimulatedRestorer::SetType(int eAppType)
{
    m_run.AddType(eAppType);
}

// The steps keep raw pointers to this object, the backup and the callback, so all three must
// outlive the run. A null callback is allowed and only silences the reports.
void SimulatedRestorer::Restore(ICoreDataEntry* pBackup, ICallBackRestore* pCallBack)
{
    QVector<int> types;
    const CancelToken token = m_run.Begin(&types);
    SimulatedBackup* backup = m_resolver ? m_resolver(pBackup) : nullptr;
    const QString serial = m_device.GetSerialNumber();

    auto report = [pCallBack](int eType, quint64 nValue) {
        if (pCallBack)
            pCallBack->CallBackRestore(eType, nValue);
    };
    // An outcome set on the backup replaces the device's as a whole, including how failures are
    // reported. It is read once here, so later changes do not affect this run.
    LabRestoreOutcome outcome = m_device.RestoreOutcome();
    if (backup && backup->Lab().restore.bSet)
        outcome = backup->Lab().restore;
    // Ends the run with a failure code, as the lab asks it to be reported.
    auto fail = [this, report, token, serial, reportAs73 = outcome.bReportAs73](int code) {
        // The steps do not test the token themselves, so setting it is what marks the rest of the
        // script as cancelled.
        token->store(true);
        m_worker.Log(QStringLiteral("restore to %1 failed with code %2").arg(serial).arg(code));
        // Either a general failure event carries the code as its value, or the code itself is the
        // event with value 0. A negative code is sign-extended, so -1 travels as the largest
        // quint64 and casts back to -1.
        if (reportAs73)
            report(RestoreEvent::Failed, static_cast<quint64>(static_cast<qint64>(code)));
        else
            report(code, 0);
    };

    CoreScript script;
    const int durationMs = m_device.RestoreMs();
    if (!backup || !backup->IsAvailable()) {
        m_worker.Log(QStringLiteral("restore to %1 refused: %2").arg(serial,
                     backup ? QStringLiteral("the iCloud backup is not downloaded") : QStringLiteral("unknown backup")));
        // The refusal also goes through the script, after a twentieth of the duration: 500 ms for
        // a 10000 ms restore.
        script.Then(durationMs / 20, [fail] { fail(RESTORE_ERROR_BACKUP_INCOMPLETE); });
        m_worker.Run(script, token);
        return;
    }

    m_worker.Log(QStringLiteral("restore of \"%1\" to %2 started (%3)").arg(backup->GetName(), serial, TypesText(types)));
    // Each beat first makes sure the device is still there.
    auto deviceGone = [this] { return m_device.GetState() != SimulatedDevice::StateUsable; };
    // Checked before any progress, so a device that is already gone yields a failure with no beats
    // ahead of it.
    script.Then(0, [deviceGone, fail] {
        if (deviceGone())
            fail(RESTORE_ERROR_DISCONNECTED);
    });
    const QVector<Beat> beats = Beats(types.isEmpty());
    for (const Beat& beat : beats) {
        // The copy phase has two beats, 0 and 100; only the second may trigger the configured
        // failure.
        const bool lastCopyBeat = beat.nEvent == RestoreEvent::CopyPhase && beat.nValue == 100;
        // Multiplying before dividing keeps the integer result from becoming 0: 10000 ms at weight
        // 40 gives 400 ms. The capture by value copies the beat, which matters because the list is
        // gone once Restore returns.
        script.Then(durationMs * beat.nWeight / 1000, [=] {
            if (deviceGone()) {
                fail(RESTORE_ERROR_DISCONNECTED);
                return;
            }
            report(beat.nEvent, static_cast<quint64>(beat.nValue));
            // Code 0 stands for a restore that succeeds. For other codes the caller still sees the
            // copy reach 100 before the failure.
            if (lastCopyBeat && outcome.nCode != 0)
                fail(outcome.nCode);
        });
    }
    script.Then(durationMs * 40 / 1000, [this, backup, types, report, fail, token, serial] {
        // Success depends on the manifest being written; a folder or file that cannot be created
        // ends in the same error code.
        if (!WriteManifest(*backup, types)) {
            fail(RESTORE_ERROR_NO_SPACE);
            return;
        }
        token->store(true);
        m_worker.Log(QStringLiteral("restore to %1 finished").arg(serial));
        report(RestoreEvent::Succeeded, 0);
    });
    m_worker.Run(script, token);
}

void SimulatedRestorer::Stop()
{
    // Logs only if the run state says there was something to stop; no event is sent to the
    // callback from here.
    if (m_run.Stop())
        m_worker.Log(QStringLiteral("restore to %1 stopped").arg(m_device.GetSerialNumber()));
}

// Returns false, after logging the reason, if the folder or file cannot be written. A folder
// already created is left in place.
bool SimulatedRestorer::WriteManifest(SimulatedBackup& backup, const QVector<int>& types) const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QDir root(m_device.RestoreFolder());
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString folder = stamp;
    // Two restores within the same millisecond would share a name, so the second gets "-2" after
    // the stamp, the next "-3", and so on.
    for (int n = 2; root.exists(folder); ++n)
        folder = stamp + QLatin1Char('-') + QString::number(n);
    if (!root.mkpath(folder)) {
        m_worker.Log(QStringLiteral("cannot create %1").arg(root.filePath(folder)));
        return false;
    }

    // The set is for the lookups below, while the list keeps the order and any repeats for the
    // manifest: 5, 5, 7 gives a list of three and a set of two.
    QSet<int> typeSet;
    QJsonArray typeList;
    for (int type : types) {
        typeSet.insert(type);
        typeList.append(type);
    }
    // Counts are stored as doubles, the JSON number form, which is exact up to 2^53.
    QJsonArray data;
    for (SimulatedApplication* app : backup.ApplicationsOf(typeSet))
        data.append(QJsonObject{{QStringLiteral("type"), app->GetType()},
                                {QStringLiteral("records"), static_cast<double>(app->GetRecordCount())},
                                {QStringLiteral("checked"), static_cast<double>(app->CheckedCount())}});
    QJsonArray media;
    for (SimulatedMedia* entry : backup.MediaOf(typeSet))
        media.append(QJsonObject{{QStringLiteral("type"), entry->GetType()},
                                 {QStringLiteral("files"), static_cast<double>(entry->GetFileCount())},
                                 {QStringLiteral("checked"), static_cast<double>(entry->CheckedCount())}});

    const QJsonObject manifest{
        {QStringLiteral("restoredAt"), now.toString(Qt::ISODate)},
        {QStringLiteral("device"), QJsonObject{{QStringLiteral("serial"), m_device.GetSerialNumber()},
                                               {QStringLiteral("name"), m_device.GetName()},
                                               {QStringLiteral("productType"), m_device.GetProductType()},
                                               {QStringLiteral("version"), m_device.GetVersion()}}},
        {QStringLiteral("backup"), QJsonObject{{QStringLiteral("name"), backup.GetName()},
                                               {QStringLiteral("kind"), backup.Lab().nKind},
                                               {QStringLiteral("type"), backup.GetBackupType()},
                                               {QStringLiteral("productType"), backup.GetProductType()},
                                               {QStringLiteral("version"), backup.GetVersion()},
                                               {QStringLiteral("date"), backup.GetDate()},
                                               {QStringLiteral("path"), backup.GetPath()}}},
        {QStringLiteral("mode"), types.isEmpty() ? QStringLiteral("full") : QStringLiteral("types")},
        {QStringLiteral("types"), typeList},
        {QStringLiteral("data"), data},
        {QStringLiteral("media"), media},
    };
    // QSaveFile writes to a temporary file and puts it in place on commit, so a half-written
    // manifest never appears under the final name.
    QSaveFile file(QDir(root.filePath(folder)).filePath(QStringLiteral("manifest.json")));
    if (!file.open(QIODevice::WriteOnly)) {
        m_worker.Log(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    file.write(QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    // An earlier failed write also makes commit return false, so this one check covers both.
    if (!file.commit()) {
        m_worker.Log(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    m_worker.Log(QStringLiteral("restore record written to %1").arg(file.fileName()));
    return true;
}
