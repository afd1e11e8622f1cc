/*
 * Shows an iCloud download as a bar, a percentage and an animation. StartDownload resets these and
 * the byte counts; slotProgressBarValue then sums the incoming amounts and shows what PercentOf
 * makes of them. The backup id is only stored, to be sent back with the stop signal. Pressing Stop
 * just emits that signal; the animation is halted separately through slotStopGif.
 */
#include "iCloudDownloadView.h"
#include "ui_iCloudDownloadView.h"

#include "CSkin.h"

#include <QMovie>

iCloudDownloadView::iCloudDownloadView(int nId, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::iCloudDownloadView)
    , m_nId(nId)
{
    ui->setupUi(this);
    Init();
    connect(ui->pushButton_stop, &QPushButton::clicked, this, &iCloudDownloadView::slotStop);
}

iCloudDownloadView::iCloudDownloadView(QWidget* parent)
    : iCloudDownloadView(-1, parent)
{
}

iCloudDownloadView::~iCloudDownloadView() = default;

void iCloudDownloadView::Init()
{
    const QFont body = g_skin.GetFontStyle(CSkin::Font_Title14);
    ui->label_title->setFont(body);
    ui->label_subTitle->setFont(body);
    ui->pushButton_stop->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));

    const QString folder = g_skin.GetImagePath();
    const QString normal = folder + QStringLiteral("Application/Stop_Normal.png");
    ui->pushButton_stop->SetImages(normal, folder + QStringLiteral("Application/Stop_Hover.png"), normal, normal);

    ui->progressBar->setValue(0);
    ui->progressBar->setFixedHeight(8);
    ui->label_gif->setFixedSize(222, 328);
    // The label is the movie's parent and deletes it, so the member pointer is never deleted here.
    m_pMovie = new QMovie(folder + QStringLiteral("/GIF/iCloudDownload.gif"), QByteArray(), ui->label_gif);
    ui->label_gif->setMovie(m_pMovie);
    ui->label_ProgressValue->setText(QStringLiteral("0%"));
}

void iCloudDownloadView::StartDownload(int nId)
{
    SetDownloadId(nId);
    StartDownload();
}

void iCloudDownloadView::StartDownload()
{
    ui->progressBar->setValue(0);
    ui->label_ProgressValue->setText(QStringLiteral("0%"));
    if (m_pMovie)
        m_pMovie->start();
    // A zero total is what marks the next report as the total, so a reused page must clear it.
    m_nTotal = 0;
    m_nDownloaded = 0;
}

void iCloudDownloadView::SetDownloadId(int nId)
{
    m_nId = nId;
}

int iCloudDownloadView::GetDownloadId() const
{
    return m_nId;
}

int iCloudDownloadView::PercentOf(quint64 downloaded, quint64 total)
{
    // Both amounts are compared in whole KiB: 5,242,880 of 20,971,520 bytes becomes 5120 of 20480,
    // which gives 25. A total under 1024 bytes becomes 0 and is refused before the division.
    const quint64 a = downloaded >> 10;
    const quint64 b = total >> 10;
    if (b == 0)
        return -1;
    const double p = static_cast<double>(a) * 100.0 / static_cast<double>(b);
    // Below 1 and from 100 up nothing is shown, so the bar stays at its last value, 99 at most.
    if (p < 1.0 || p >= 100.0)
        return -1;
    return static_cast<int>(p);
}

void iCloudDownloadView::slotStop()
{
    emit signalStopDownload(m_nId);
}

void iCloudDownloadView::slotProgressBarValue(qulonglong nValue)
{
    if (nValue == 0)
        return;
    // The first report after StartDownload is the total, every later one an increment.
    if (m_nTotal == 0) {
        m_nTotal = nValue;
        return;
    }
    m_nDownloaded += nValue;
    const int percent = PercentOf(m_nDownloaded, m_nTotal);
    if (percent < 0)
        return;
    ui->progressBar->setValue(percent);
    ui->label_ProgressValue->setText(QString::number(percent) + QLatin1Char('%'));
}

void iCloudDownloadView::slotDownloadTotal(qulonglong value)
{
    // With a nonzero total set this way, the next progress report already counts as an increment.
    m_nTotal = value;
}

void iCloudDownloadView::slotStopGif()
{
    if (m_pMovie)
        m_pMovie->stop();
}
