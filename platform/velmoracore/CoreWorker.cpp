#include "CoreWorker.h"

#include <algorithm>
#include <cmath>

CancelToken NewCancelToken()
{
    return std::make_shared<std::atomic<bool>>(false);
}

CoreWorker::CoreWorker(Logger logger)
    : m_logger(std::move(logger))
{
    m_thread = std::thread([this] { Loop(); });
}

CoreWorker::~CoreWorker()
{
    Shutdown();
}

void CoreWorker::SetPace(double factor)
{
    if (!std::isfinite(factor) || factor < 0.0)
        factor = 0.0;
    m_pace.store(factor);
}

void CoreWorker::Post(int nDelayMs, Action fn, const CancelToken& token)
{
    const double scaled = std::max(0, nDelayMs) * m_pace.load();
    const auto due = Clock::now() + std::chrono::microseconds(static_cast<qint64>(scaled * 1000.0));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bQuit)
            return;
        m_jobs.emplace(std::make_pair(due, m_nNextSeq++), Job{std::move(fn), token});
    }
    m_wake.notify_all();
}

void CoreWorker::Run(const CoreScript& script, const CancelToken& token)
{
    if (script.IsEmpty())
        return;
    RunStep(std::make_shared<const CoreScript>(script), 0, token);
}

void CoreWorker::RunStep(std::shared_ptr<const CoreScript> script, int nIndex, CancelToken token)
{
    const CoreScript::Step& step = script->StepAt(nIndex);
    Post(step.nDelayMs, [this, script, nIndex, token] {
        script->StepAt(nIndex).action();
        // The next step is queued before this job counts as finished, so
        // WaitIdle never sees a gap in the middle of a script.
        if (nIndex + 1 < script->StepCount() && !(token && token->load()))
            RunStep(script, nIndex + 1, token);
    }, token);
}

bool CoreWorker::WaitIdle(int msecs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Steps of a stopped operation wait for their time only to be dropped;
    // they do not count as pending.
    return m_idle.wait_for(lock, std::chrono::milliseconds(std::max(0, msecs)), [this] {
        if (m_bQuit)
            return true;
        if (m_bRunning)
            return false;
        return std::all_of(m_jobs.begin(), m_jobs.end(),
                           [](const auto& job) { return job.second.token && job.second.token->load(); });
    });
}

void CoreWorker::Shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_idle.notify_all();
    // Destroying the core from one of its own callbacks is not supported.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void CoreWorker::Log(const QString& line) const
{
    if (m_logger)
        m_logger(line);
}

void CoreWorker::Loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bQuit) {
        if (m_jobs.empty()) {
            m_idle.notify_all();
            m_wake.wait(lock);
            continue;
        }
        auto first = m_jobs.begin();
        // A copy: the job may be gone (posted before, cleared by Shutdown) while we wait.
        const Clock::time_point due = first->first.first;
        if (due > Clock::now()) {
            m_wake.wait_until(lock, due);
            continue;
        }
        Job job = std::move(first->second);
        m_jobs.erase(first);
        if (job.token && job.token->load())
            continue;
        m_bRunning = true;
        lock.unlock();
        job.action();
        job = Job();
        lock.lock();
        m_bRunning = false;
        m_idle.notify_all();
    }
    m_bRunning = false;
    m_idle.notify_all();
}
