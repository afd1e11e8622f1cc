/*
 * Turns mouse events into signals and takes over painting for shape 1; other shapes keep QLabel's
 * own drawing.
 */
#include "VLLabel.h"

#include <QPainter>
#include <QPainterPath>

VLLabel::VLLabel(QWidget* parent)
    : QLabel(parent)
{
    // Rows show names from records: never rich text.
    setTextFormat(Qt::PlainText);
}

void VLLabel::SetShape(int shape)
{
    m_shape = shape;
    update();
}

void VLLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit Signal_LabelClicked();
}

// The second press of a double click arrives here while both releases still reach
// mouseReleaseEvent, so listeners get clicked, double-clicked, clicked.
void VLLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    emit Signal_DoubleClicked();
}

void VLLabel::paintEvent(QPaintEvent* event)
{
    if (m_shape != 1) {
        QLabel::paintEvent(event);
        return;
    }
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The circle sits at the top left: a 60x40 label shows one 40 pixels wide, cut from the
    // picture stretched to 60x40.
    const int side = qMin(width(), height());
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    painter.setClipPath(circle);
    painter.drawPixmap(rect(), picture);
}
