/*
 * Hands picture tasks to a worker on its own thread and sends the results back as signals.
 * Requests are queued calls into the worker's event loop, so they run there in posting order.
 */
#include "CControler.h"

#include "StewardWorker.h"

#include <QCoreApplication>
#include <QThread>

namespace {
CControler* g_pControler = nullptr;
}

CControler* CControler::GetInitance()
{
    if (!g_pControler) {
        g_pControler = new CControler;
        qAddPostRoutine(&CControler::Shutdown);
    }
    return g_pControler;
}

CControler::CControler()
{
    // The first caller may be on another thread; moving to the application's thread makes
    // DeliverImage's queued call run there.
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
    m_pThread = new QThread;
    m_pThread->setObjectName(QStringLiteral("StewardWorker"));
    m_pWorker = new StewardWorker(this);
    m_pWorker->moveToThread(m_pThread);
    // The worker lives on that thread, so it is deleted there as the thread finishes.
    QObject::connect(m_pThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    m_pThread->start();
}

CControler::~CControler()
{
    m_pThread->quit();
    // A QThread must not be destroyed while running, so the task in progress is waited for.
    m_pThread->wait();
    delete m_pThread;
}

void CControler::Shutdown()
{
    delete g_pControler;
    g_pControler = nullptr;
}

void CControler::PostDownloadWeChatHeadImageTask(IDataConversation* pConversation, void* pTaskId, SE_ApplicationType eType)
{
    Q_UNUSED(pConversation)
    Q_UNUSED(eType)
    StewardWorker* worker = m_pWorker;
    QMetaObject::invokeMethod(worker, [worker, pTaskId] { worker->Download(pTaskId); }, Qt::QueuedConnection);
}

bool CControler::GetDownloadThreadStates()
{
    return m_pThread->isRunning();
}

void CControler::PostImageLoadTask(const QString& strPath, void* pTaskId)
{
    StewardWorker* worker = m_pWorker;
    // The path is captured by value because the caller's string may be gone when the task runs.
    QMetaObject::invokeMethod(worker, [worker, strPath, pTaskId] { worker->LoadImage(strPath, pTaskId); },
                              Qt::QueuedConnection);
}

void CControler::DeliverImage(bool isSuccess, const QImage& image, void* pTaskId)
{
    // Pixmaps belong to the GUI thread: the decoded image crosses over and
    // becomes one there.
    QMetaObject::invokeMethod(this, [this, isSuccess, image, pTaskId] {
        emit SignalImageLoadEnd(isSuccess, isSuccess ? QPixmap::fromImage(image) : QPixmap(), pTaskId);
    }, Qt::QueuedConnection);
}
