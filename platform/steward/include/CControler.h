#ifndef CCONTROLER_H
#define CCONTROLER_H

#include <QObject>
#include <QPixmap>
#include <QString>

#include "contract/SE_ApplicationType.h"

class IDataConversation;
class QThread;
class StewardWorker;

// The download library's one controller. Requests return at once; each
// answer comes later by a signal that carries the task id of its request,
// and every connected receiver keeps only the answers with its own id.
// Answers are emitted on the controller's thread or the worker's, so
// receivers connect with the automatic type.
class CControler : public QObject
{
    Q_OBJECT
public:
    // The one controller, made on first use on the application's thread and
    // dropped when the application object goes.
    static CControler* GetInitance();

    // Fetches the WeChat head image of a conversation. Nothing is fetched
    // from the network here: the answer is a success, and the picture is
    // the one the conversation's record names or a drawn avatar.
    void PostDownloadWeChatHeadImageTask(IDataConversation* pConversation, void* pTaskId, SE_ApplicationType eType);
    // True while the worker takes tasks.
    bool GetDownloadThreadStates();
    // Loads a picture file off the GUI thread. An empty path gives a drawn
    // default avatar; a file that does not load as a picture is a failure.
    void PostImageLoadTask(const QString& strPath, void* pTaskId);

signals:
    void SignalWeChatImageDownloadEnd(bool isSuccess, void* pTaskIndex);
    void SignalImageLoadEnd(bool isSuccess, QPixmap pixmap, void* pTaskIndex);

private:
    CControler();
    ~CControler() override;
    static void Shutdown();
    void DeliverImage(bool isSuccess, const QImage& image, void* pTaskId);

    QThread* m_pThread = nullptr;
    StewardWorker* m_pWorker = nullptr;

    friend class StewardWorker;
};

#endif // CCONTROLER_H
