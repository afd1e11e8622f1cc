#ifndef TESTTHREADSPY_H
#define TESTTHREADSPY_H

// A signal's emissions, each as its arguments, recorded on the test's
// thread: one emitted on another thread is queued there. QSignalSpy records
// on the emitting thread, so a test reading it races the emitter.

#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>

class TestThreadSpy : public QObject, public QList<QVariantList>
{
public:
    template <class Sender, class Owner, class... Args>
    TestThreadSpy(const Sender* sender, void (Owner::*signal)(Args...))
    {
        connect(sender, signal, this, [this](Args... args) { append(QVariantList{QVariant::fromValue(args)...}); });
    }

    // Whether another emission arrives within ms.
    bool wait(int ms)
    {
        const int before = size();
        return QTest::qWaitFor([&] { return size() > before; }, ms);
    }
};

#endif // TESTTHREADSPY_H
