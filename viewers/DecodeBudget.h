#ifndef DECODEBUDGET_H
#define DECODEBUDGET_H

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

// The memory that picture decodes may hold at one time, across every worker
// and the GUI thread. A worker waits for its share; the GUI thread, which
// decodes only pictures no costlier than a thumbnail, takes its share from a
// reserve of its own and never waits.
class DecodeBudget
{
public:
    DecodeBudget(qint64 nBytes, qint64 nGuiReserve);
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;

    // The one budget of the process.
    static DecodeBudget& Shared();

    // Waits until the bytes fit beside what the workers hold; false at once
    // when they never can.
    bool Take(qint64 nBytes);
    // The GUI thread's share, without waiting; false when it is beyond the
    // reserve or the reserve is in use.
    bool TakeReserved(qint64 nBytes);
    void Give(qint64 nBytes);
    void GiveReserved(qint64 nBytes);

    qint64 WorkerBytes() const { return m_nWorkerBytes; }

private:
    const qint64 m_nWorkerBytes;
    const qint64 m_nGuiReserve;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    qint64 m_nTaken = 0;
    qint64 m_nReservedTaken = 0;
};

#endif // DECODEBUDGET_H
