/*
 * Paints a tile in layers: the style's empty button frame, then the picture, the title and the
 * description, each centred across the width. The setters store their value and call update(), so
 * paintEvent reads the fields afresh at the next repaint.
 */
#include "MainButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

MainButton::MainButton(QWidget* parent)
    : QToolButton(parent)
{
}

void MainButton::SetPixmapTop(int y)
{
    m_pixmapTop = y;
    update();
}

void MainButton::SetPixmaps(const QPixmap& normal, const QPixmap& hover)
{
    m_normal = normal;
    m_hover = hover;
    update();
}

QString MainButton::description() const { return m_description; }

void MainButton::setDescription(const QString& description)
{
    m_description = description;
    update();
}

void MainButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Icon and text are blanked so the style does not draw them as well.
    option.icon = QIcon();
    option.text = QString();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const int w = width();
    // The hover picture's size counts for both, so a normal picture of another size is scaled to
    // it.
    QRect pictureRect(QPoint(0, 0), m_hover.size());
    pictureRect.moveTo(static_cast<int>((w - pictureRect.width()) * 0.5), m_pixmapTop);
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter.drawPixmap(pictureRect, hovered ? m_hover : m_normal);

    QFont font(QStringLiteral("Segoe UI Semilight"));
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(hovered ? QColor(47, 120, 250) : QColor(102, 102, 102));
    const int titleWidth = QFontMetrics(font).horizontalAdvance(text());
    // 200 is the text's baseline; a title 100 wide in a tile 240 wide starts at 70.
    painter.drawText(static_cast<int>((w - titleWidth) * 0.5), 200, text());

    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(102, 102, 102));
    const int descriptionWidth = QFontMetrics(font).horizontalAdvance(m_description);
    painter.drawText(static_cast<int>((w - descriptionWidth) * 0.5), 240, m_description);
}
