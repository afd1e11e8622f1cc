#include "CCallBackLink.h"

#include "SalvoMainWindow.h"

CCallBackLink* CCallBackLink::Create(SalvoMainWindow* window)
{
    // The links stay reachable for the life of the process: the core may
    // hold their callback objects after the module is unloaded.
    static std::mutex keptMutex;
    static auto* kept = new std::vector<CCallBackLink*>;
    auto* link = new CCallBackLink(window, window);
    std::lock_guard<std::mutex> lock(keptMutex);
    kept->push_back(link);
    return link;
}

void CCallBackLink::Detach()
{
    std::lock_guard<std::shared_mutex> lock(m_mutex);
    m_pWindow = nullptr;
    m_pObject = nullptr;
}

bool CCallBackLink::TakesEvents(SalvoMainWindow* window)
{
    return !window->IsClosing();
}
