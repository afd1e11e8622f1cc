#ifndef CCALLBACKLINK_H
#define CCALLBACKLINK_H

#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

class SalvoMainWindow;

// The callback objects' way to their window. The core may keep calling a
// callback object after the module is unloaded, so the objects and this link
// outlive the window: the module's unload closes the link, the window
// detaches it first thing in its destructor, and from then on every event is
// dropped. While attached, an event is always queued to the window's thread,
// also when the core calls on that thread, so the window's handler runs
// after the core's call returns.
class CCallBackLink
{
public:
    // A new link for window; it stays for the life of the process, as do the
    // objects it keeps.
    static CCallBackLink* Create(SalvoMainWindow* window);

    // Drops every later event and hands the window, in order, those already
    // queued. On the window's thread, before the window goes.
    void Close();

    // Drops every later event and those still queued. On the window's thread.
    void Detach();

    // Queues handler(window) to the window's thread unless detached.
    template <class Handler>
    void Post(Handler&& handler)
    {
        // The shared lock prefers readers: without this early out, threads
        // posting back to back could keep Detach() waiting indefinitely.
        if (m_bDetaching.load(std::memory_order_acquire))
            return;
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        if (m_pWindow == nullptr)
            return;
        SalvoMainWindow* window = m_pWindow;
        // The relay lives on the window's thread; what is queued to it when
        // the link closes is delivered or dropped there.
        QMetaObject::invokeMethod(
            &m_relay,
            [window, handler = std::forward<Handler>(handler)]() {
                // Queued before the window began closing, run after: dropped.
                if (TakesEvents(window))
                    handler(window);
            },
            Qt::QueuedConnection);
    }

    // Keeps a callback object alive for the life of the process.
    template <class T>
    T* Keep(T* object)
    {
        std::lock_guard<std::shared_mutex> lock(m_mutex);
        m_kept.emplace_back(std::shared_ptr<T>(object));
        return object;
    }

private:
    static bool TakesEvents(SalvoMainWindow* window);

    explicit CCallBackLink(SalvoMainWindow* window) : m_pWindow(window) {}

    // Stops new posts; waits for posts in flight on other threads.
    void Stop();

    std::shared_mutex m_mutex;
    std::atomic<bool> m_bDetaching{false};
    SalvoMainWindow* m_pWindow;
    QObject m_relay;
    std::vector<std::shared_ptr<void>> m_kept;
};

#endif // CCALLBACKLINK_H
