#ifndef VLSCANRESULTANALYZE_H
#define VLSCANRESULTANALYZE_H

#include <QWidget>

#include <memory>

class QMovie;

namespace Ui { class VLScanResultAnalyze; }

// The animated picture shown in the preview area while a scan runs.
class VLScanResultAnalyze : public QWidget
{
    Q_OBJECT

public:
    explicit VLScanResultAnalyze(QWidget* parent = nullptr);
    ~VLScanResultAnalyze() override;

    // Plays the animation at path. A movie set before stays a child of the
    // picture label.
    void SetGif(const QString& path);
    void StopMovie();
    // Replaces the movie by the one at path.
    void ChangeGif(const QString& path);

    QMovie* GetMovie() const { return m_pMovie; }

private:
    QMovie* m_pMovie = nullptr;
    std::unique_ptr<Ui::VLScanResultAnalyze> ui;
};

#endif // VLSCANRESULTANALYZE_H
