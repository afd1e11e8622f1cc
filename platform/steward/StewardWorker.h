#ifndef STEWARDWORKER_H
#define STEWARDWORKER_H

#include <QImage>
#include <QObject>

class CControler;

// Lives on the controller's worker thread and does the slow part of each
// task there: reading and decoding pictures, drawing the default avatar.
class StewardWorker : public QObject
{
    Q_OBJECT
public:
    explicit StewardWorker(CControler* pControler);

    void Download(void* pTaskId);
    void LoadImage(const QString& strPath, void* pTaskId);

    // A plain avatar (a light figure on a blue disc), drawn without fonts
    // so it looks the same on every machine.
    static QImage DrawDefaultAvatar(int nSize);

private:
    CControler* m_pControler;
};

#endif // STEWARDWORKER_H
