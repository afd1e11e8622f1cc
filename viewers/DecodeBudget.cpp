#include "DecodeBudget.h"

#include "RecordPicture.h"

DecodeBudget::DecodeBudget(qint64 nBytes, qint64 nGuiReserve)
    : m_nWorkerBytes(nBytes - nGuiReserve), m_nGuiReserve(nGuiReserve)
{
}

DecodeBudget& DecodeBudget::Shared()
{
    static DecodeBudget budget(RecordPicture::DecodeBudgetBytes, RecordPicture::ThumbnailCost);
    return budget;
}

bool DecodeBudget::Take(qint64 nBytes)
{
    if (nBytes > m_nWorkerBytes)
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_freed.wait(lock, [this, nBytes] { return m_nTaken + nBytes <= m_nWorkerBytes; });
    m_nTaken += nBytes;
    return true;
}

bool DecodeBudget::TakeReserved(qint64 nBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nReservedTaken + nBytes > m_nGuiReserve)
        return false;
    m_nReservedTaken += nBytes;
    return true;
}

void DecodeBudget::Give(qint64 nBytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nTaken -= nBytes;
    }
    m_freed.notify_all();
}

void DecodeBudget::GiveReserved(qint64 nBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nReservedTaken -= nBytes;
}
