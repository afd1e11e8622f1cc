#include "DrawDialogShadow.h"

#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

#include "WindowCompositing.h"

namespace {
const int kShadowWidth = 5;
const int kBorderWidth = 1;
const QColor kRingColour(13, 67, 119);

int RingAlpha(int i)
{
    return static_cast<int>((std::sqrt(5.0) - std::sqrt(static_cast<double>(i))) * 50);
}
} // namespace

void ChooseDialogFrame(QWidget* dialog)
{
    dialog->setAttribute(Qt::WA_TranslucentBackground, WindowCompositing::Available());
}

int DialogFrameMargin(const QWidget* dialog)
{
    return dialog->testAttribute(Qt::WA_TranslucentBackground) ? kShadowWidth : kBorderWidth;
}

void FitDialogContent(QWidget* dialog)
{
    if (QLayout* layout = dialog->layout()) {
        const int margin = DialogFrameMargin(dialog);
        layout->setContentsMargins(margin, margin, margin, margin);
    }
}

void DrawDialogShadow(QWidget* widget)
{
    const int w = widget->width();
    const int h = widget->height();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor colour = kRingColour;

    if (!widget->testAttribute(Qt::WA_TranslucentBackground)) {
        // Without antialiasing a 1-px outline covers exactly the edge pixels,
        // corners included.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(widget->rect(), Qt::white);
        colour.setAlpha(RingAlpha(0));
        painter.setPen(QPen(colour, 1));
        painter.drawRect(QRect(0, 0, w - 1, h - 1));
        return;
    }

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRect(kShadowWidth, kShadowWidth, w - 2 * kShadowWidth, h - 2 * kShadowWidth);
    painter.fillPath(body, QBrush(Qt::white));

    for (int i = 0; i < kShadowWidth; ++i) {
        QPainterPath ring;
        ring.setFillRule(Qt::WindingFill);
        // Half-pixel inset so each 1-px ring covers exactly the pixels of
        // the rectangle at (5 - i, 5 - i) instead of blurring over two.
        ring.addRect(QRectF(kShadowWidth - i + 0.5, kShadowWidth - i + 0.5, w - 2 * kShadowWidth + 2 * i - 1,
                            h - 2 * kShadowWidth + 2 * i - 1));
        colour.setAlpha(RingAlpha(i));
        painter.setPen(QPen(colour, 1));
        painter.drawPath(ring);
    }
}
