#ifndef CORERUN_H
#define CORERUN_H

#include "CoreWorker.h"

#include <QVector>

#include <mutex>

// One run at a time of a core operation: the data types gathered for the
// next run and the token of the run going on. Safe from any thread.
class CoreRun
{
public:
    // Gathers a type for the next run, once each.
    void AddType(int eType);
    // Cancels the run going on and returns the new run's token; the gathered
    // types move to types (when given) and are gathered afresh.
    CancelToken Begin(QVector<int>* types = nullptr);
    // Drops the gathered types and cancels the run; true when one was still
    // going.
    bool Stop();

private:
    std::mutex m_mutex;
    QVector<int> m_types;
    CancelToken m_token;
};

#endif // CORERUN_H
