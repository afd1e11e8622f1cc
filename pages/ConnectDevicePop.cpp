#include "ConnectDevicePop.h"
#include "ui_ConnectDevicePop.h"

#include <QMovie>

#include "CSkin.h"
#include "DrawDialogShadow.h"

ConnectDevicePop::ConnectDevicePop(QWidget* parent)
    : VLStyleDialog(parent)
    , ui(new Ui::ConnectDevicePop)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    FitDialogContent(this);
    Init();
}

ConnectDevicePop::~ConnectDevicePop() = default;

void ConnectDevicePop::Init()
{
    const int margin = DialogFrameMargin(this);
    ui->widget_Title->SetMoveTarget(this, margin, margin, false);
    ui->label_Note->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->label->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    ui->label_image->setPixmap(QPixmap(g_skin.GetImagePath() + QStringLiteral("/Application/why_icon.png")));
}

void ConnectDevicePop::SetTitle(const QString& title)
{
    ui->widget_Title->SetTitle(title);
}

// One animation at a time: the previous one is released, not left behind.
void ConnectDevicePop::SetGif(const QString& path)
{
    // Null on the first call. The label lets go of the movie before it is deleted, and the pointer
    // is reset so that it never refers to a deleted one.
    if (m_pMovie) {
        m_pMovie->stop();
        ui->label_Gif->clear();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
    // The label is the movie's parent, so the last movie is deleted with the label and the
    // destructor needs no code for it.
    m_pMovie = new QMovie(path, QByteArray(), ui->label_Gif);
    ui->label_Gif->setMovie(m_pMovie);
    m_pMovie->start();
}

void ConnectDevicePop::closeWindow()
{
    close();
}

void ConnectDevicePop::paintEvent(QPaintEvent* event)
{
    DrawDialogShadow(this);
    // Calls QWidget's handler directly, so any painting in the classes between is passed over.
    QWidget::paintEvent(event);
}
