// Message delivery through the window handle registry.
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "contract/ModuleMessage.h"
#include "contract/VelmoraWindow.h"

namespace {

// A window whose handler runs a test's function and touches its own state,
// so a delivery to a destroyed window shows up under the sanitizer.
class ScriptedWindow : public VelmoraWindow
{
public:
    // May be left empty; MessageCallBack tests it before the call, so a window without a script
    // just counts.
    std::function<void(ScriptedWindow*, quint64)> onMessage;
    // Atomic because several worker threads send to the same windows at once in the last test.
    std::atomic<int> received{0};

    // Runs before onMessage and received are destroyed, so the handle goes while the state used by
    // the handler is still alive. Left to the base destructor, it would come too late.
    ~ScriptedWindow() override { UnregisterHandle(); }

    void MessageCallBack(quint64 nMessage, quint64, quint64) override
    {
        // Counted before the call, because onMessage may delete this window; nothing of it may be
        // touched afterwards.
        ++received;
        if (onMessage)
            onMessage(this, nMessage);
    }
};

} // namespace

class tst_VelmoraWindow : public QObject
{
    Q_OBJECT

private slots:
    void deliversToKnownHandlesOnly()
    {
        // The send returns 1 for a delivery and 0 for a handle it does not know, null included.
        QCOMPARE(KVTSendMessage(nullptr, MSG_SHOW_WINDOW, 0, 0), 0);
        QCOMPARE(KVTSendMessage(reinterpret_cast<void*>(quintptr(0xdead)), MSG_SHOW_WINDOW, 0, 0), 0);

        std::set<void*> handles;
        void* gone = nullptr;
        {
            ScriptedWindow window;
            // Copied out so that the handle can still be tried after the window's scope ends.
            gone = window.GetHandle();
            QVERIFY(gone != nullptr);
            quint64 seen[3] = {};
            window.onMessage = [&](ScriptedWindow*, quint64 n) { seen[0] = n; };
            QCOMPARE(KVTSendMessage(gone, 42, 1, 2), 1);
            QCOMPARE(seen[0], quint64(42));
            handles.insert(gone);
        }
        QCOMPARE(KVTSendMessage(gone, MSG_SHOW_WINDOW, 0, 0), 0);

        // Handles are never reused, so an old handle cannot reach a new window.
        for (int i = 0; i < 50; ++i) {
            ScriptedWindow window;
            // insert gives false for a handle seen before. Each window dies at the end of its
            // round, so its memory may be used again, but its handle may not.
            QVERIFY(handles.insert(window.GetHandle()).second);
        }
    }

    void handlersMaySendAndDestroyWindows()
    {
        auto* target = new ScriptedWindow;
        void* targetHandle = target->GetHandle();
        ScriptedWindow relay;
        relay.onMessage = [&](ScriptedWindow*, quint64 n) {
            if (n == 1)
                KVTSendMessage(targetHandle, 2, 0, 0);
            else if (n == 3)
                delete target;
        };
        // Message 1 makes relay send 2 from inside its own handler, so a plain lock held across a
        // delivery would deadlock here.
        QCOMPARE(KVTSendMessage(relay.GetHandle(), 1, 0, 0), 1);
        QCOMPARE(target->received.load(), 1);
        QCOMPARE(KVTSendMessage(relay.GetHandle(), 3, 0, 0), 1);
        QCOMPARE(KVTSendMessage(targetHandle, 2, 0, 0), 0);

        // A handler that destroys its own window, even from a nested delivery.
        auto* self = new ScriptedWindow;
        void* selfHandle = self->GetHandle();
        // The handle is captured by value, so the nested send needs nothing from the window.
        self->onMessage = [selfHandle](ScriptedWindow* w, quint64 n) {
            if (n == 1)
                KVTSendMessage(selfHandle, 2, 0, 0);
            else
                delete w;
        };
        // Message 1 sends 2, which deletes the window while both deliveries are still on the
        // stack; the outer send must still return 1.
        QCOMPARE(KVTSendMessage(selfHandle, 1, 0, 0), 1);
        QCOMPARE(KVTSendMessage(selfHandle, 1, 0, 0), 0);
    }

    void workersSendingWhileWindowsAreDestroyed()
    {
        // Four workers send to a rotating set of handles while this thread
        // destroys and recreates the windows behind them.
        const int windowCount = 8;
        // Built at full size, since atomics cannot be moved when a vector grows.
        std::vector<std::atomic<void*>> handles(windowCount);
        std::vector<std::unique_ptr<ScriptedWindow>> windows(windowCount);
        for (int i = 0; i < windowCount; ++i) {
            windows[size_t(i)] = std::make_unique<ScriptedWindow>();
            handles[size_t(i)] = windows[size_t(i)]->GetHandle();
        }
        std::atomic<bool> stop{false};
        std::atomic<long> delivered{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < 4; ++t) {
            workers.emplace_back([&, t] {
                unsigned n = unsigned(t);
                while (!stop) {
                    // Unsigned wrap-around is intended. Modulo 8 the step visits all slots in
                    // turn: worker 0 goes 1, 6, 7, 4, 5, 2, 3, 0.
                    n = n * 1103515245u + 12345u;
                    delivered += KVTSendMessage(handles[n % windowCount], 7, 0, 0);
                }
            });
        }
        for (int round = 0; round < 2000; ++round) {
            const size_t i = size_t(round % windowCount);
            // Until the new handle is stored below, workers keep sending to the dead one and get
            // 0.
            windows[i].reset();
            windows[i] = std::make_unique<ScriptedWindow>();
            handles[i] = windows[i]->GetHandle();
        }
        // Makes sure that real deliveries took place; all slots hold live windows by now, so the
        // wait can end.
        while (delivered < 1000)
            std::this_thread::yield();
        stop = true;
        for (std::thread& worker : workers)
            worker.join();
        long received = 0;
        for (auto& window : windows)
            received += window->received;
        // Destroyed windows took their counts with them, so the survivors' sum may be lower than
        // delivered but not higher.
        QVERIFY(received <= delivered);
    }
};

QTEST_MAIN(tst_VelmoraWindow)
#include "tst_VelmoraWindow.moc"
