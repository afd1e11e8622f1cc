/*
 * Hands an animation to the picture label and keeps a pointer to it, so the same movie can later
 * be stopped or replaced.
 */
#include "VLScanResultAnalyze.h"
#include "ui_VLScanResultAnalyze.h"

#include <QMovie>

VLScanResultAnalyze::VLScanResultAnalyze(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VLScanResultAnalyze)
{
    ui->setupUi(this);
}

VLScanResultAnalyze::~VLScanResultAnalyze()
{
    // The label, the movie's parent, still exists here; deleting the movie first takes it off the
    // label's children, so it is not deleted twice.
    delete m_pMovie;
}

void VLScanResultAnalyze::SetGif(const QString& path)
{
    m_pMovie = new QMovie(path, QByteArray(), ui->labelImageMax);
    ui->labelImageMax->setMovie(m_pMovie);
    m_pMovie->start();
}

void VLScanResultAnalyze::StopMovie()
{
    if (m_pMovie)
        m_pMovie->stop();
}

void VLScanResultAnalyze::ChangeGif(const QString& path)
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
    SetGif(path);
}
