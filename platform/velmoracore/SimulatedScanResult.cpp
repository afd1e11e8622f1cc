/*
 * Collects the entries a running scan finds, so one thread can add them while another reads. A
 * single mutex guards both lists and the generation number, which ties each Publish to the Restart
 * that issued it; an entry published under an older number is dropped.
 */
#include "SimulatedScanResult.h"

#include "SimulatedApplication.h"
#include "SimulatedMedia.h"

SimulatedScanResult::SimulatedScanResult() = default;

SimulatedScanResult::~SimulatedScanResult() = default;

quint64 SimulatedScanResult::GetApplicationCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_apps.size();
}

IDataApplication* SimulatedScanResult::GetApplication(quint64 nIndex)
{
    // The bounds test and the read share one lock, so an index that was in range before a Clear
    // gives null here, not a stale read.
    std::lock_guard<std::mutex> lock(m_mutex);
    return nIndex < m_apps.size() ? m_apps[static_cast<size_t>(nIndex)] : nullptr;
}

quint64 SimulatedScanResult::GetMediaCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_media.size();
}

IDataMedia* SimulatedScanResult::GetMedia(quint64 nIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return nIndex < m_media.size() ? m_media[static_cast<size_t>(nIndex)] : nullptr;
}

void SimulatedScanResult::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_apps.clear();
    m_media.clear();
    // Raising the number shuts out a scan that is still running: its later Publish calls no longer
    // match.
    ++m_nGeneration;
}

quint64 SimulatedScanResult::Restart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_apps.clear();
    m_media.clear();
    return ++m_nGeneration;
}

void SimulatedScanResult::Publish(quint64 nGeneration, SimulatedApplication* app)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nGeneration == m_nGeneration)
        m_apps.push_back(app);
}

void SimulatedScanResult::Publish(quint64 nGeneration, SimulatedMedia* media)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nGeneration == m_nGeneration)
        m_media.push_back(media);
}
