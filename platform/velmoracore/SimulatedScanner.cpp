/*
 * Turns the prepared entries of a backup into a timed script that the worker runs. Start takes a
 * cancel token and a fresh result generation, adds one step per application and per media entry,
 * and closes with a step that reports the end. The callback pointer is copied into these steps, so
 * it must stay valid while they can run.
 */
#include "SimulatedScanner.h"

#include "contract/ICallBackScan.h"
#include "SimulatedApplication.h"
#include "SimulatedBackup.h"
#include "SimulatedMedia.h"
#include "SimulatedScanResult.h"

SimulatedScanner::SimulatedScanner(SimulatedBackup& backup, CoreWorker& worker)
    : m_backup(backup)
    , m_worker(worker)
{
}

SimulatedScanner::~SimulatedScanner() = default;

void SimulatedScanner::Start(ICallBackScan* pCallBack)
{
    const CancelToken token = m_run.Begin();
    SimulatedScanResult& result = m_backup.ScanResult();
    const quint64 generation = result.Restart();
    const std::vector<SimulatedApplication*> apps = m_backup.ScanApplications();
    const std::vector<SimulatedMedia*> media = m_backup.ScanMedia();
    // The extra 1 counts the closing step and keeps the divisor above zero for an empty backup:
    // 900 ms with two entries gives 300 ms a step.
    const int stepMs = m_backup.Lab().nScanMs / static_cast<int>(apps.size() + media.size() + 1);
    const QString name = m_backup.GetName();
    auto report = [pCallBack](int eType, quint64 nValue) {
        if (pCallBack)
            pCallBack->CallBackScan(eType, nValue);
    };

    CoreScript script;
    for (SimulatedApplication* app : apps) {
        script.Then(stepMs, [&result, generation, app, report] {
            // Reset, publish, report: a reader never gets the entry before its reset, and a
            // callback handler finds it already in the result.
            app->ResetForScan();
            result.Publish(generation, app);
            report(ScanEvent::CategoryScanned, static_cast<quint64>(app->GetType()));
        });
    }
    for (SimulatedMedia* entry : media) {
        script.Then(stepMs, [&result, generation, entry, report] {
            entry->CheckAll();
            result.Publish(generation, entry);
            report(ScanEvent::CategoryScanned, static_cast<quint64>(entry->GetType()));
        });
    }
    const int categories = static_cast<int>(apps.size() + media.size());
    script.Then(stepMs, [this, name, categories, report] {
        m_worker.Log(QStringLiteral("scan of \"%1\" finished: %2 categories").arg(name).arg(categories));
        report(ScanEvent::Finished, 0);
    });
    m_worker.Log(QStringLiteral("scan of \"%1\" started").arg(name));
    m_worker.Run(script, token);
}
