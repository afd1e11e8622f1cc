/*
 * Draws a button from state pictures and follows the mouse itself instead of using QPushButton's
 * press tracking. Enter leads to Hover, a left press to Pressed, the release back to Hover and
 * leave to Normal; after each change Refresh asks for a repaint and paintEvent draws from
 * m_pictures. While the state is Plain, the mouse handlers leave it alone and QPushButton does the
 * painting.
 */
#include "VLStyleButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>


VLStyleButton::VLStyleButton(QWidget* parent)
    : QPushButton(parent)
{
    SetButtonTextColour(this);
    connect(this, &VLStyleButton::signalUpdate, this, QOverload<>::of(&QWidget::update));
}

void VLStyleButton::SetImages(const QString& normal, const QString& hover, const QString& pressed,
                              QString disabled)
{
    m_pictures.SetImages(normal, hover, pressed, disabled);
    // Calls update() directly because Refresh() does nothing on a disabled button, whose picture
    // may have changed too.
    update();
}

void VLStyleButton::SetIconImages(const QString& normal, const QString& hover, const QString& pressed)
{
    m_pictures.SetIconImages(normal, hover, pressed);
    update();
}

void VLStyleButton::SetImageRect(const QRect& rect)
{
    m_pictures.imageRect = rect;
    update();
}

void VLStyleButton::Refresh()
{
    if (isEnabled())
        emit signalUpdate();
}

void VLStyleButton::mousePressEvent(QMouseEvent* event)
{
    // QPushButton's own press logic is bypassed on purpose: the click comes
    // from the release below only.
    if (m_pictures.state != ButtonPictures::Plain && isEnabled() && event->button() == Qt::LeftButton) {
        m_pictures.state = ButtonPictures::Pressed;
        Refresh();
    }
}

void VLStyleButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_pictures.state != ButtonPictures::Plain) {
        m_pictures.state = ButtonPictures::Hover;
        Refresh();
    }
    // Releasing outside the button cancels the click, though the pressed look has already ended.
    // Buttons in the Plain state get here too, so they also emit clicked.
    if (rect().contains(event->pos()))
        emit clicked(false);
}

void VLStyleButton::enterEvent(QEvent*)
{
    emit mouseEnter();
    if (m_pictures.state != ButtonPictures::Plain) {
        m_pictures.state = ButtonPictures::Hover;
        Refresh();
    }
}

void VLStyleButton::leaveEvent(QEvent*)
{
    emit mouseLeave();
    if (m_pictures.state != ButtonPictures::Plain) {
        m_pictures.state = ButtonPictures::Normal;
        Refresh();
    }
}

void VLStyleButton::paintEvent(QPaintEvent* event)
{
    if (m_pictures.state == ButtonPictures::Plain) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintStretchedPicture(painter, this, m_pictures);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
