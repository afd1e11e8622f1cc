#include "DeviceConnectionHelp.h"
#include "ui_DeviceConnectionHelp.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

#include "CSkin.h"
#include "DrawDialogShadow.h"
#include "ModalSeam.h"

DeviceConnectionHelp::DeviceConnectionHelp(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DeviceConnectionHelp)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ChooseDialogFrame(this);
    FitDialogContent(this);
    ui->widget->installEventFilter(this);
    ui->label_title->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->label_pixmap->setPixmap(QPixmap(g_skin.GetImagePath() + QStringLiteral("/Application/unrecognized.jpg")));
    ui->btn_close->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;color:rgb(255,255,255);background-color:transparent;"
           "background-image:url(\"%1\");background-repeat:no-repeat;}"
           "QToolButton:hover,QToolButton:pressed{background-image:url(\"%2\");}")
            .arg(g_skin.GetImagePath() + QStringLiteral("Application/PopClose_Normal.png"),
                 g_skin.GetImagePath() + QStringLiteral("Application/PopClose_Hover.png")));

    // A label shows no tool tip of its own for a link; give the link its tip
    // while the pointer is on it, and none over the rest of the line.
    connect(ui->label_5, &QLabel::linkHovered, ui->label_5, [this](const QString& link) {
        ui->label_5->setToolTip(link.isEmpty() ? QString() : tr("Velmora Fixwell official website"));
        if (link.isEmpty())
            QToolTip::hideText();
    });
}

DeviceConnectionHelp::~DeviceConnectionHelp() = default;

bool DeviceConnectionHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->widget) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_bPressed = true;
            // The offset from the window's corner stays fixed during a drag. Grabbed at (130, 110)
            // with the window at (100, 100), it is (30, 10); moving the pointer to (180, 150) puts
            // the window at (150, 140).
            m_pressOffset = mouse->globalPos() - pos();
            event->accept();
            break;
        }
        case QEvent::MouseButtonRelease:
            m_bPressed = false;
            break;
        case QEvent::MouseMove:
            // Movement without a press that began on the title bar is ignored.
            if (m_bPressed) {
                move(static_cast<QMouseEvent*>(event)->globalPos() - m_pressOffset);
                event->accept();
            }
            break;
        default:
            break;
        }
    }
    // The base class decides the return value, so handling a drag here does not by itself withhold
    // the event from the widget.
    return QDialog::eventFilter(watched, event);
}

void DeviceConnectionHelp::paintEvent(QPaintEvent*)
{
    DrawDialogShadow(this);
}

void ShowDeviceConnectionHelp()
{
    // With no active window the parent is null and the dialog stands alone. The delete below
    // relies on exec returning only when the dialog is finished.
    auto* dialog = new DeviceConnectionHelp(QApplication::activeWindow());
    ModalSeam::exec(dialog);
    delete dialog;
}
