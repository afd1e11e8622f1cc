#ifndef MESSAGERECORDER_H
#define MESSAGERECORDER_H

// A window handle that records every message sent to it, from any thread.

#include "contract/VelmoraWindow.h"

#include <QMutex>
#include <QVector>

struct SentMessage
{
    quint64 message;
    quint64 wParam;
    quint64 lParam;
    bool operator==(const SentMessage& other) const
    {
        return message == other.message && wParam == other.wParam && lParam == other.lParam;
    }
};

class MessageRecorder final : public VelmoraWindow
{
public:
    ~MessageRecorder() override { UnregisterHandle(); }

    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override
    {
        QMutexLocker lock(&m_mutex);
        m_messages.append({nMessage, wParam, lParam});
    }
    // What came so far, kept for the next look.
    QVector<SentMessage> Messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }
    // What came so far, forgotten here.
    QVector<SentMessage> Take()
    {
        QMutexLocker lock(&m_mutex);
        QVector<SentMessage> messages;
        messages.swap(m_messages);
        return messages;
    }

private:
    mutable QMutex m_mutex;
    QVector<SentMessage> m_messages;
};

Q_DECLARE_METATYPE(SentMessage)

#endif // MESSAGERECORDER_H
