/*
 * Runs a transfer as a script of timed steps: a start report, the total split into chunks, and a
 * finish report. The derived class supplies name, amount, duration and chunk count, which Start
 * reads on the calling thread before the worker gets the script. The steps hold copies of these
 * values and of the callback pointer, which must stay valid for the run.
 */
#include "SimulatedTransfer.h"

#include "contract/ICallBackBackup.h"
#include "SimulatedBackup.h"

#include <QStringList>

#include <algorithm>

namespace {

QString TypeList(const QSet<int>& types)
{
    if (types.isEmpty())
        return QStringLiteral("all data");
    // A QSet has no fixed order, so sorting keeps the log text stable: 12 and 3 give "types 3,
    // 12".
    QList<int> sorted = types.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    for (int type : qAsConst(sorted))
        names << QString::number(type);
    return QStringLiteral("types ") + names.join(QStringLiteral(", "));
}

} // namespace

SimulatedTransfer::SimulatedTransfer(SimulatedBackup& backup, CoreWorker& worker)
    : m_backup(backup)
    , m_worker(worker)
{
}

SimulatedTransfer::~SimulatedTransfer() = default;

void SimulatedTransfer::AddAppType(int eAppType)
{
    m_run.AddType(eAppType);
}

void SimulatedTransfer::Start(ICallBackBackup* pCallBack, QString /*strReserved*/)
{
    QVector<int> gathered;
    const CancelToken token = m_run.Begin(&gathered);
    const QSet<int> types(gathered.cbegin(), gathered.cend());
    Begin(types);

    const QString what = Activity();
    const QString name = m_backup.GetName();
    const quint64 total = TotalAmount();
    // At least one chunk, so the divisions below never see zero and the whole total is still
    // reported.
    const int chunks = std::max(1, Chunks());
    const int stepMs = DurationMs() / (chunks + 1);
    auto report = [pCallBack](int eType, quint64 nValue, quint64 nValue2) {
        if (pCallBack)
            pCallBack->CallBackBackup(eType, nValue, nValue2);
    };

    CoreScript script;
    script.Then(stepMs, [this, what, name, types, total, report] {
        m_worker.Log(QStringLiteral("%1 of \"%2\" started (%3)").arg(what, name, TypeList(types)));
        report(BackupEvent::Started, total, total);
    });
    quint64 sent = 0;
    for (int i = 0; i < chunks; ++i) {
        // The last chunk takes what integer division left over: a total of 100 in 3 chunks goes
        // out as 33, 33 and 34.
        const quint64 amount = (i + 1 == chunks) ? total - sent : total / static_cast<quint64>(chunks);
        sent += amount;
        script.Then(stepMs, [report, amount, sent] { report(BackupEvent::Progress, amount, sent); });
    }
    script.Then(stepMs, [this, what, name, types, total, report, token] {
        // Done before Finished is reported, so a handler reacting to that event finds the backup
        // already updated.
        m_backup.SetPrepared(types);
        token->store(true);   // finished: a later Stop has nothing to stop
        m_worker.Log(QStringLiteral("%1 of \"%2\" finished").arg(what, name));
        report(BackupEvent::Finished, total, total);
    });
    m_worker.Run(script, token);
}

void SimulatedTransfer::Stop()
{
    if (m_run.Stop())
        m_worker.Log(QStringLiteral("%1 of \"%2\" stopped").arg(Activity(), m_backup.GetName()));
}

void SimulatedTransfer::Begin(const QSet<int>& /*types*/)
{
}

SimulatedBackup& SimulatedTransfer::Backup()
{
    return m_backup;
}

const SimulatedBackup& SimulatedTransfer::Backup() const
{
    return m_backup;
}
