#ifndef COREWORKER_H
#define COREWORKER_H

#include "CoreScript.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

// Set to true to drop the remaining steps of an operation.
using CancelToken = std::shared_ptr<std::atomic<bool>>;
CancelToken NewCancelToken();

// The simulated core's own thread: a queue of timed jobs run in due order
// (equal due times in posting order), never while the queue lock is held, so
// a job may post further jobs and call back into the core.
class CoreWorker
{
public:
    using Action = std::function<void()>;
    using Logger = std::function<void(const QString&)>;

    explicit CoreWorker(Logger logger);
    ~CoreWorker();

    CoreWorker(const CoreWorker&) = delete;
    CoreWorker& operator=(const CoreWorker&) = delete;

    // Scale of every delay posted from now on; 0 runs everything at once.
    void SetPace(double factor);

    // Runs fn nDelayMs (scaled by the pace) from now, unless the token has
    // been cancelled by then.
    void Post(int nDelayMs, Action fn, const CancelToken& token = CancelToken());
    // Runs the script's steps in order, each after its delay; cancelling the
    // token drops the steps not yet run.
    void Run(const CoreScript& script, const CancelToken& token);

    // True once no job is queued or running; false after msecs.
    bool WaitIdle(int msecs);
    // Drops every queued job, waits for the running one and joins the thread.
    void Shutdown();

    void Log(const QString& line) const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job
    {
        Action action;
        CancelToken token;
    };

    void Loop();
    void RunStep(std::shared_ptr<const CoreScript> script, int nIndex, CancelToken token);

    Logger m_logger;
    std::atomic<double> m_pace{1.0};

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<std::pair<Clock::time_point, quint64>, Job> m_jobs;
    quint64 m_nNextSeq = 0;
    bool m_bRunning = false;
    bool m_bQuit = false;
    std::thread m_thread;
};

#endif // COREWORKER_H
