/*
 * Receives the core's events through six callback interfaces and turns each call into an Event
 * tagged with its channel. The callbacks all go through Add, which runs the hook and then stores
 * the event under the mutex. Events and Clear take the same mutex, so a test may read while other
 * threads still report. The hook itself is not guarded: set it before events can arrive.
 */
#ifndef COREEVENTRECORDER_H
#define COREEVENTRECORDER_H

#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackConnectIPhone.h"
#include "contract/ICallBackConnectITunes.h"
#include "contract/ICallBackRestore.h"
#include "contract/ICallBackScan.h"

#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <thread>

// Records every event the core sends, with the thread it came from. An
// optional hook runs inside the callback, on the core's thread, to look at
// the core's state at the very moment of the event.
class CoreEventRecorder : public ICallBackBackup,
                          public ICallBackConnectICloud,
                          public ICallBackConnectIPhone,
                          public ICallBackConnectITunes,
                          public ICallBackRestore,
                          public ICallBackScan
{
public:
    struct Event
    {
        // Events and Types compare this text exactly, so a misspelt channel gives an empty list
        // and no error.
        QString channel;    // "backup", "icloud", "device", "list", "restore", "scan"
        int type;
        // For "restore" events this is the progress.
        quint64 value;
        std::thread::id thread;
        // Also 0 when no hook is set.
        qint64 seen;        // what the hook returned
    };

    virtual ~CoreEventRecorder() = default;

    std::function<qint64(const QString& channel, int type)> hook;

    // The third argument is dropped, as an Event holds a single value.
    void CallBackBackup(int eType, quint64 nValue, quint64) override { Add(QStringLiteral("backup"), eType, nValue); }
    void CallBackConnectICloud(int eType, quint64 nValue) override { Add(QStringLiteral("icloud"), eType, nValue); }
    void CallBackConnectIPhone(int eType, quint64 nValue) override { Add(QStringLiteral("device"), eType, nValue); }
    void CallBackConnectITunes(int eType, quint64 nValue) override { Add(QStringLiteral("list"), eType, nValue); }
    void CallBackRestore(int eType, quint64 nProgress) override { Add(QStringLiteral("restore"), eType, nProgress); }
    void CallBackScan(int eType, quint64 nValue) override { Add(QStringLiteral("scan"), eType, nValue); }

    // Returns a copy in the order the events were stored, so the caller can walk it without the
    // lock while more arrive.
    QList<Event> Events(const QString& channel) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<Event> found;
        for (const Event& event : m_events) {
            if (event.channel == channel)
                found.append(event);
        }
        return found;
    }

    QList<int> Types(const QString& channel) const
    {
        // Takes no lock of its own: Events does, and locking the non-recursive mutex around that
        // call would deadlock.
        QList<int> types;
        for (const Event& event : Events(channel))
            types.append(event.type);
        return types;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

private:
    void Add(const QString& channel, int type, quint64 value)
    {
        // Runs before the lock is taken, so a hook may call Events, Types or Clear without
        // deadlock. The event being reported is not in the list yet at that point.
        const qint64 seen = hook ? hook(channel, type) : 0;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.append(Event{channel, type, value, std::this_thread::get_id(), seen});
    }

    mutable std::mutex m_mutex;
    QList<Event> m_events;
};

#endif // COREEVENTRECORDER_H
