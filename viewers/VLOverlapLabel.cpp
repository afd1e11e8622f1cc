/*
 * Swaps an avatar between a still picture and an animation: both setters show their own label,
 * hide the other and go through DropMovie, so at most one QMovie exists.
 */
#include "VLOverlapLabel.h"
#include "ui_VLOverlapLabel.h"

#include <QMovie>

VLOverlapLabel::VLOverlapLabel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VLOverlapLabel)
{
    ui->setupUi(this);
}

VLOverlapLabel::~VLOverlapLabel() = default;

void VLOverlapLabel::SetPixmap(QPixmap pixmap)
{
    ui->label_HeadGif->hide();
    ui->LabelHeadPortrait->show();
    DropMovie();
    ui->LabelHeadPortrait->setPixmap(pixmap);
}

void VLOverlapLabel::SetMovie(QString path)
{
    ui->LabelHeadPortrait->hide();
    ui->label_HeadGif->show();
    DropMovie();
    m_pMovie = new QMovie(path, QByteArray(), ui->label_HeadGif);
    ui->label_HeadGif->setMovie(m_pMovie);
    m_pMovie->start();
}

void VLOverlapLabel::DropMovie()
{
    if (!m_pMovie)
        return;
    m_pMovie->stop();
    // The label lets go of the movie before it is deleted; the null pointer afterwards makes a
    // repeated call return early.
    ui->label_HeadGif->setMovie(nullptr);
    delete m_pMovie;
    m_pMovie = nullptr;
}
