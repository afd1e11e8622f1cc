/*
 * Drags another window by this strip: a left press stores the grip point, and moves shift the
 * target until release, within limits taken from the primary screen. Nothing moves or closes until
 * SetMoveTarget has supplied a target.
 */
#include "VLStyleWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

VLStyleWidget::VLStyleWidget(QWidget* parent)
    : QWidget(parent)
{
    UpdateScreenGeometry();
}

void VLStyleWidget::SetMoveTarget(QWidget* target, int offsetX, int offsetY, bool movable)
{
    // Held as a bare pointer and not owned, so the target must outlive the strip or be replaced by
    // another call.
    m_target = target;
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_movable = movable;
    setMouseTracking(movable);
}

void VLStyleWidget::SetBackgroundImage(const QString& path)
{
    m_backgroundImage = path;
    update();
}

void VLStyleWidget::UpdateScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen both sizes are 0, and the y test in mouseMoveEvent can never hold.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    m_availableWidth = available.width();
    m_availableHeight = available.height();
}

void VLStyleWidget::slotClosePWidget()
{
    if (m_target)
        m_target->close();
}

void VLStyleWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_movable && event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPos = event->pos();
        event->accept();
    }
}

void VLStyleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    event->accept();
}

void VLStyleWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || event->buttons() == Qt::NoButton)
        return;
    // The offsets are the strip's place inside the target. Cursor (400,300), offsets (5,5) and
    // grip (50,10) give (345,285).
    const QPoint topLeft = event->globalPos() - QPoint(m_offsetX, m_offsetY) - m_pressPos;
    // For 1920 by 1040, x may run from -799 to 1720 and y from 23 to 940; beyond that the target
    // stays put.
    const bool inside = topLeft.x() > -800 && topLeft.x() <= m_availableWidth - 200
                        && topLeft.y() > 22 && topLeft.y() <= m_availableHeight - 100;
    if (inside && m_target)
        m_target->move(topLeft);
    event->accept();
}

void VLStyleWidget::paintEvent(QPaintEvent*)
{
    if (m_backgroundImage.isEmpty())
        return;
    const QPixmap picture(m_backgroundImage);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}
