#ifndef CCALLBACKLINK_H
#define CCALLBACKLINK_H

#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

class FrameEvents;

// The callback objects' way to the events of their frame. The core may keep
// calling a callback object after the module is unloaded, so the objects and
// this link outlive the frame: the module's unload closes the link, the frame
// detaches it first thing in its destructor, and from then on every event is
// dropped. While attached, an event is always queued to the frame's thread,
// also when the core calls on that thread, so the flows handle it after the
// core's call returns.
class CCallBackLink
{
public:
    // A new link for a frame's events; it stays for the life of the process,
    // as do the objects it keeps.
    static CCallBackLink* Create(FrameEvents* events);

    // Drops every later event and emits, in order, those already queued.
    // On the frame's thread, before the frame goes.
    void Close();

    // Drops every later event and those still queued. On the frame's thread.
    void Detach();

    // Queues handler(events) to the frame's thread unless detached.
    template <class Handler>
    void Post(Handler&& handler)
    {
        // The shared lock prefers readers: without this early out, threads
        // posting back to back could keep Detach() waiting indefinitely.
        if (m_bDetaching.load(std::memory_order_acquire))
            return;
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        if (m_pEvents == nullptr)
            return;
        FrameEvents* events = m_pEvents;
        // The relay lives on the frame's thread; what is queued to it when
        // the link closes is delivered or dropped there.
        QMetaObject::invokeMethod(
            &m_relay, [events, handler = std::forward<Handler>(handler)]() { handler(*events); },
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
    explicit CCallBackLink(FrameEvents* events) : m_pEvents(events) {}

    // Stops new posts; waits for posts in flight on other threads.
    void Stop();

    std::shared_mutex m_mutex;
    std::atomic<bool> m_bDetaching{false};
    FrameEvents* m_pEvents;
    QObject m_relay;
    std::vector<std::shared_ptr<void>> m_kept;
};

#endif // CCALLBACKLINK_H
