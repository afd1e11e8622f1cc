/*
 * Gives each window an opaque handle and delivers messages to it by that handle. KVTSendMessage
 * looks the handle up in one process-wide registry and runs the window's handler synchronously on
 * the sending thread. Unregistering hides the window from new sends, then waits for deliveries
 * still running on other threads, so a window is not torn down under them.
 */
#include "contract/VelmoraWindow.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// One registered window. Deliveries hold a reference, so the record
// outlives a window that its own handler destroys.
struct Registration
{
    VelmoraWindow* window = nullptr;
    // Deliveries now inside the handler, over all threads; guarded by the registry's mutex.
    int inFlight = 0;
};

class Registry
{
public:
    static Registry& instance()
    {
        // Never destroyed: worker threads may still send while the process exits.
        static Registry* registry = new Registry;
        return *registry;
    }

    void* add(VelmoraWindow* window)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Handles are a running count from 1, not addresses, so null is never issued and an old
        // handle does not reach a newer window.
        void* handle = reinterpret_cast<void*>(++m_lastHandle);
        auto registration = std::make_shared<Registration>();
        registration->window = window;
        m_windows.emplace(handle, std::move(registration));
        return handle;
    }

    void remove(void* handle)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_windows.find(handle);
        if (it == m_windows.end())
            return;
        std::shared_ptr<Registration> registration = it->second;
        m_windows.erase(it);
        // A handler may unregister its own window, and waiting for that delivery would never end.
        // With 3 in flight, 1 of them on this thread, the wait ends when the count is down to 1.
        const int ownDeliveries = int(std::count(t_delivering.begin(), t_delivering.end(), registration.get()));
        m_settled.wait(lock, [&] { return registration->inFlight <= ownDeliveries; });
    }

    int send(void* handle, quint64 nMessage, quint64 wParam, quint64 lParam)
    {
        std::shared_ptr<Registration> registration;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_windows.find(handle);
            if (it == m_windows.end())
                return 0;
            registration = it->second;
            // Counted under the same lock as the lookup, so remove either hides the window first
            // or sees this delivery.
            ++registration->inFlight;
        }
        // The lock is not held here: the handler may send, create or destroy windows.
        t_delivering.push_back(registration.get());
        registration->window->MessageCallBack(nMessage, wParam, lParam);
        t_delivering.pop_back();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --registration->inFlight;
        }
        // Wakes every waiter, since threads removing different windows share this condition and
        // each must test its own count.
        m_settled.notify_all();
        return 1;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_settled;
    std::unordered_map<void*, std::shared_ptr<Registration>> m_windows;
    quintptr m_lastHandle = 0;
    // The deliveries this thread is inside, innermost last; a window appears more than once when
    // its handler sends to itself.
    static thread_local std::vector<const Registration*> t_delivering;
};

thread_local std::vector<const Registration*> Registry::t_delivering;

} // namespace

VelmoraWindow::VelmoraWindow()
    : m_hHandle(Registry::instance().add(this))
{
}

VelmoraWindow::~VelmoraWindow()
{
    // Does nothing after an earlier UnregisterHandle, as the handle is then no longer in the map.
    UnregisterHandle();
}

void* VelmoraWindow::GetHandle() { return m_hHandle; }
void VelmoraWindow::SetParentHandle(void* hParent) { m_hParent = hParent; }
void* VelmoraWindow::GetParentHandle() { return m_hParent; }
void VelmoraWindow::SetWidgetLayout(void* pLayout, void* pWidget) { m_pLayout = pLayout; m_pWidget = pWidget; }
void* VelmoraWindow::GetDerivedClass() { return m_pWidget; }

void VelmoraWindow::UnregisterHandle()
{
    Registry::instance().remove(m_hHandle);
}

extern "C" int KVTSendMessage(void* hTarget, quint64 nMessage, quint64 wParam, quint64 lParam)
{
    return Registry::instance().send(hTarget, nMessage, wParam, lParam);
}
