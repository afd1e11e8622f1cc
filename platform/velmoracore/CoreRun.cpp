/*
 * Guards the gathered types and the current token with one mutex, so starting and stopping never
 * interleave.
 */
#include "CoreRun.h"

void CoreRun::AddType(int eType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_types.contains(eType))
        m_types.append(eType);
}

CancelToken CoreRun::Begin(QVector<int>* types)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (types)
        types->swap(m_types);
    m_types.clear();
    // The earlier run sees this through its own shared copy, even after m_token is replaced.
    if (m_token)
        m_token->store(true);
    m_token = NewCancelToken();
    return m_token;
}

bool CoreRun::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_types.clear();
    if (!m_token)
        return false;
    const bool wasRunning = !m_token->exchange(true);
    m_token.reset();
    return wasRunning;
}
