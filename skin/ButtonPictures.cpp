/*
 * Keeps the picture paths of a button and draws the one that fits its state. A setter fills the
 * paths and returns to Normal, CurrentImage picks a path, and PaintStretchedPicture loads and
 * draws it.
 */
#include "ButtonPictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

void ButtonPictures::SetImages(const QString& normal, const QString& hover, const QString& pressed,
                               const QString& disabled)
{
    images[Normal] = normal;
    images[Hover] = hover;
    images[Pressed] = pressed;
    images[Disabled] = disabled;
    state = Normal;
    naturalSize = false;
}

void ButtonPictures::SetIconImages(const QString& normal, const QString& hover, const QString& pressed)
{
    images[Normal] = normal;
    images[Hover] = hover;
    images[Pressed] = pressed;
    state = Normal;
    naturalSize = true;
}

QString ButtonPictures::CurrentImage(bool enabled) const
{
    // A disabled button without a disabled picture keeps the one of its state.
    if (!enabled && !images[Disabled].isEmpty())
        return images[Disabled];
    // Plain, the initial state, lies below Normal and gives a null path.
    if (state < Normal || state > Pressed)
        return QString();
    return images[state];
}

void SetButtonTextColour(QPushButton* button)
{
    QPalette palette = button->palette();
    palette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(QColor(66, 66, 66), Qt::SolidPattern));
    button->setPalette(palette);
}

void PaintStretchedPicture(QPainter& painter, QPushButton* button, const ButtonPictures& pictures)
{
    const QPixmap picture(pictures.CurrentImage(button->isEnabled()));
    // An empty path or a failed load draws nothing.
    if (picture.isNull())
        return;
    const QRect target = pictures.imageRect.isNull() ? button->rect() : pictures.imageRect;
    painter.drawPixmap(target, picture);
}
