#include "CCallBackLink.h"

#include <QCoreApplication>


CCallBackLink* CCallBackLink::Create(FrameEvents* events)
{
    // The links stay reachable for the life of the process: the core may
    // hold their callback objects after the module is unloaded.
    static std::mutex keptMutex;
    static auto* kept = new std::vector<CCallBackLink*>;
    auto* link = new CCallBackLink(events);
    std::lock_guard<std::mutex> lock(keptMutex);
    kept->push_back(link);
    return link;
}

void CCallBackLink::Stop()
{
    m_bDetaching.store(true, std::memory_order_release);
    std::lock_guard<std::shared_mutex> lock(m_mutex);
    m_pEvents = nullptr;
}

void CCallBackLink::Close()
{
    Stop();
    QCoreApplication::sendPostedEvents(&m_relay, QEvent::MetaCall);
}

void CCallBackLink::Detach()
{
    Stop();
    // Queued events name the frame's events, which are going.
    QCoreApplication::removePostedEvents(&m_relay, QEvent::MetaCall);
}
