#include "VLRedPacketBackground.h"

#include <QPainter>
#include <QPixmap>

VLRedPacketBackground::VLRedPacketBackground(QWidget* parent)
    : QWidget(parent)
{
}

void VLRedPacketBackground::SetBackground(const QString& path)
{
    m_strBackgroundPath = path;
}

void VLRedPacketBackground::paintEvent(QPaintEvent*)
{
    if (m_strBackgroundPath.isEmpty())
        return;
    // QPixmap keeps loaded files in its cache, so repaints do not reread it.
    const QPixmap picture(m_strBackgroundPath);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}
