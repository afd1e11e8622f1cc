#include "DrawDialogShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

void DrawDialogShadow(QWidget* widget)
{
    const int w = widget->width();
    const int h = widget->height();

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRect(5, 5, w - 10, h - 10);

    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(body, QBrush(Qt::white));

    QColor colour(13, 67, 119);
    for (int i = 0; i < 5; ++i) {
        QPainterPath ring;
        ring.setFillRule(Qt::WindingFill);
        // Half-pixel inset so each 1-px ring covers exactly the pixels of
        // the rectangle at (5 - i, 5 - i) instead of blurring over two.
        ring.addRect(QRectF(5 - i + 0.5, 5 - i + 0.5, w - 10 + 2 * i - 1, h - 10 + 2 * i - 1));
        colour.setAlpha(static_cast<int>((std::sqrt(5.0) - std::sqrt(static_cast<double>(i))) * 50));
        painter.setPen(QPen(colour, 1));
        painter.drawPath(ring);
    }
}
