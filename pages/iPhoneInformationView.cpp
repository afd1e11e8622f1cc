#include "iPhoneInformationView.h"
#include "ui_iPhoneInformationView.h"

#include <QMovie>

#include "CSkin.h"
#include "VLElideLabel.h"

namespace {

void SetLabelStyle(QLabel* label, const QFont& font, const QString& colour)
{
    label->setFont(font);
    // This replaces the label's whole style sheet, so any earlier rule on it is lost. The colour
    // is pasted in as given and must be valid style sheet syntax, such as #2f78fa.
    label->setStyleSheet(QStringLiteral("color: %1").arg(colour));
}

} // namespace

iPhoneInformationView::iPhoneInformationView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::iPhoneInformationView)
{
    ui->setupUi(this);
    Init();
}

iPhoneInformationView::~iPhoneInformationView() = default;

void iPhoneInformationView::Init()
{
    m_pMovie = nullptr;
    ui->progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar {color: transparent; border: 1px solid #2f78fa; border-radius: 0px;}"
        "QProgressBar::chunk {background-color: #2f78fa;}"));
    ui->progressBar->setMinimumHeight(8);
    ui->progressBar->setMaximumHeight(8);
    SetImage(g_skin.GetImagePath() + QStringLiteral("Application/iPhone.png"));
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (QWidget* w : {static_cast<QWidget*>(ui->label_image), static_cast<QWidget*>(ui->label_used),
                       static_cast<QWidget*>(ui->label_usedValue), static_cast<QWidget*>(ui->label_remain),
                       static_cast<QWidget*>(ui->label_remainValue), static_cast<QWidget*>(ui->label_connectStatus)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_connectStatus->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    // The figures start hidden, so an empty bar is not displayed before ShowCapacity is called.
    HideCapacity();
}

void iPhoneInformationView::SetImage(const QString& path)
{
    // Setting a pixmap takes a movie off the label but does not delete it; m_pMovie still holds it
    // until the next ReleaseMovie.
    ui->label_image->setPixmap(QPixmap(path));
}

// A held movie is released before a new one starts, so replaying the
// animation page after page never piles up stopped movies.
void iPhoneInformationView::PlayMovie(const QString& path)
{
    ReleaseMovie();
    // The label as parent frees the movie with the panel if no later animation has replaced it.
    m_pMovie = new QMovie(path, QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pMovie);
    m_pMovie->start();
}

void iPhoneInformationView::ReplayMovie(const QString& path)
{
    // The file is loaded into a new movie, so playback begins at the first frame even if the same
    // path was already running.
    PlayMovie(path);
}

// The stopped movie keeps its last frame on screen; it is released by the
// next animation or with the panel.
void iPhoneInformationView::StopMovie()
{
    if (m_pMovie)
        m_pMovie->stop();
}

void iPhoneInformationView::ReleaseMovie()
{
    if (!m_pMovie)
        return;
    m_pMovie->stop();
    // Clears the label only while it still shows this movie; after SetImage it holds a still
    // picture, which must survive.
    if (ui->label_image->movie() == m_pMovie)
        ui->label_image->clear();
    // Deleted at once, since waiting for the parent label would keep each old movie until the
    // panel closes. The pointer is then reset so that StopMovie and the next release see no movie.
    delete m_pMovie;
    m_pMovie = nullptr;
}

void iPhoneInformationView::SetConnectText(const QString& text)
{
    ui->label_connectStatus->SetOneLine(text);
}

void iPhoneInformationView::SetConnectText(const QString& name, const QString& tail)
{
    ui->label_connectStatus->SetOneLine(QString(), name, tail);
}

void iPhoneInformationView::SetUsedText(const QString& text)
{
    ui->label_usedValue->setText(text);
}

void iPhoneInformationView::SetAvailableText(const QString& text)
{
    ui->label_remainValue->setText(text);
}

void iPhoneInformationView::SetUsedPercent(int percent)
{
    // QProgressBar ignores a value outside its range, so such a call leaves the bar as it was.
    ui->progressBar->setValue(percent);
}

// Bar, captions and values switch together here; a new storage widget belongs in this list, or it
// would stay visible after HideCapacity.
void iPhoneInformationView::SetCapacityVisible(bool visible)
{
    ui->progressBar->setVisible(visible);
    ui->label_used->setVisible(visible);
    ui->label_usedValue->setVisible(visible);
    ui->label_remain->setVisible(visible);
    ui->label_remainValue->setVisible(visible);
}

void iPhoneInformationView::HideCapacity()
{
    SetCapacityVisible(false);
}

void iPhoneInformationView::ShowCapacity()
{
    SetCapacityVisible(true);
}

void iPhoneInformationView::HideConnectText()
{
    ui->label_connectStatus->hide();
}

void iPhoneInformationView::ShowConnectText()
{
    ui->label_connectStatus->show();
}

void iPhoneInformationView::SetImageSize(int width, int height)
{
    ui->label_image->setFixedSize(width, height);
}

void iPhoneInformationView::SetConnectTextStyle(const QFont& font, const QString& colour)
{
    SetLabelStyle(ui->label_connectStatus, font, colour);
}

void iPhoneInformationView::SetUsedLabelStyle(const QFont& font, const QString& colour)
{
    SetLabelStyle(ui->label_used, font, colour);
}

void iPhoneInformationView::SetUsedValueStyle(const QFont& font, const QString& colour)
{
    SetLabelStyle(ui->label_usedValue, font, colour);
}

void iPhoneInformationView::SetAvailableLabelStyle(const QFont& font, const QString& colour)
{
    SetLabelStyle(ui->label_remain, font, colour);
}

void iPhoneInformationView::SetAvailableValueStyle(const QFont& font, const QString& colour)
{
    SetLabelStyle(ui->label_remainValue, font, colour);
}
