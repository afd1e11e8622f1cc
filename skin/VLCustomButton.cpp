/*
 * Draws a button from pictures and lets left clicks flip it between two lasting states. The
 * release handler changes m_pictures.state, Refresh turns that into signalUpdate and a repaint,
 * and paintEvent picks the layout from the same m_pictures. Enter and leave only send signals, so
 * hovering does not disturb the toggle.
 */
#include "VLCustomButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

VLCustomButton::VLCustomButton(QWidget* parent)
    : QPushButton(parent)
{
    SetButtonTextColour(this);
    connect(this, &VLCustomButton::signalUpdate, this, QOverload<>::of(&QWidget::update));
}

void VLCustomButton::SetImages(const QString& normal, const QString& hover, const QString& pressed,
                               QString disabled)
{
    m_pictures.SetImages(normal, hover, pressed, disabled);
    update();
}

void VLCustomButton::SetIconImages(const QString& normal, const QString& hover, const QString& pressed)
{
    m_pictures.SetIconImages(normal, hover, pressed);
    update();
}

void VLCustomButton::SetImageRect(const QRect& rect)
{
    m_pictures.imageRect = rect;
    update();
}

void VLCustomButton::Refresh()
{
    if (isEnabled())
        emit signalUpdate();
}

// Left empty so that QPushButton does not set its down state; the release handler alone makes the
// mouse click.
void VLCustomButton::mousePressEvent(QMouseEvent*)
{
}

void VLCustomButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    m_pictures.state = m_pictures.state == ButtonPictures::Normal ? ButtonPictures::Pressed
                                                                  : ButtonPictures::Normal;
    Refresh();
    // The argument is false in both positions, so it does not tell a receiver which one the button
    // is in.
    emit clicked(false);
}

void VLCustomButton::enterEvent(QEvent*)
{
    emit mouseEnter();
}

void VLCustomButton::leaveEvent(QEvent*)
{
    emit mouseLeave();
}

void VLCustomButton::paintEvent(QPaintEvent* event)
{
    if (m_pictures.state == ButtonPictures::Plain) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!m_pictures.naturalSize) {
        PaintStretchedPicture(painter, this, m_pictures);
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    const QPixmap picture(m_pictures.CurrentImage(isEnabled()));
    if (!picture.isNull()) {
        if (m_pictures.imageRect.isNull())
            painter.drawPixmap(1, 1, picture);
        else
            painter.drawPixmap(m_pictures.imageRect, picture);
    }
    // Text starts 5 pixels after the picture's own width: a 24-pixel picture on a 120-pixel button
    // gives x 29 and width 91. A picture that fails to load has width 0, so the text starts at 5.
    const QRect textRect(picture.width() + 5, 0, width() - picture.width() - 5, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
}
