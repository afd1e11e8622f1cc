#ifndef ICLOUDDOWNLOADVIEW_H
#define ICLOUDDOWNLOADVIEW_H

#include <QWidget>

#include <memory>

class QMovie;

namespace Ui { class iCloudDownloadView; }

// Shown while the core downloads an iCloud backup: progress, animation, Stop.
// The controller reuses one page and gives it each download's backup id.
class iCloudDownloadView : public QWidget
{
    Q_OBJECT

public:
    iCloudDownloadView(int nId, QWidget* parent);
    explicit iCloudDownloadView(QWidget* parent = nullptr);
    ~iCloudDownloadView() override;

    void Init();
    // Resets the page for the download of backup nId.
    void StartDownload(int nId);
    void StartDownload();
    void SetDownloadId(int nId);
    int GetDownloadId() const;

    // Percentage shown for these amounts, or -1 when nothing is to be shown.
    static int PercentOf(quint64 downloaded, quint64 total);

signals:
    void signalStopDownload(int nId);

public slots:
    void slotStop();
    void slotProgressBarValue(qulonglong nValue);
    void slotDownloadTotal(qulonglong value);
    void slotStopGif();

private:
    std::unique_ptr<Ui::iCloudDownloadView> ui;
    QMovie* m_pMovie = nullptr;
    quint64 m_nTotal = 0;
    quint64 m_nDownloaded = 0;
    int m_nId = -1;
};

#endif // ICLOUDDOWNLOADVIEW_H
