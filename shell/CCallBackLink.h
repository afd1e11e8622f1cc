#ifndef CCALLBACKLINK_H
#define CCALLBACKLINK_H

#include <QObject>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

class SalvoMainWindow;

// The callback objects' way to their window. The core may keep calling a
// callback object after the module is unloaded, so the objects and this link
// outlive the window: the window detaches the link first thing in its
// destructor, and from then on every event is dropped. While attached, an
// event is always queued to the window's thread, also when the core calls on
// that thread, so the window's handler runs after the core's call returns.
class CCallBackLink
{
public:
    // A new link for window; it stays for the life of the process, as do the
    // objects it keeps.
    static CCallBackLink* Create(SalvoMainWindow* window);

    // Drops every later event; waits for posts in flight on other threads.
    void Detach();

    // Queues handler(window) to the window's thread unless detached.
    template <class Handler>
    void Post(Handler&& handler)
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        if (m_pWindow == nullptr)
            return;
        SalvoMainWindow* window = m_pWindow;
        // The window is a QObject; posting to it queues on its thread, and
        // events still queued when it is destroyed are discarded with it.
        QMetaObject::invokeMethod(
            m_pObject,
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

    CCallBackLink(SalvoMainWindow* window, QObject* object) : m_pWindow(window), m_pObject(object) {}

    std::shared_mutex m_mutex;
    SalvoMainWindow* m_pWindow;
    QObject* m_pObject;
    std::vector<std::shared_ptr<void>> m_kept;
};

#endif // CCALLBACKLINK_H
