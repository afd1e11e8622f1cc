#ifndef BUTTONPICTURES_H
#define BUTTONPICTURES_H

#include <QRect>
#include <QString>

class QPainter;
class QPushButton;

// The picture state that VLStyleButton and VLCustomButton share.
struct ButtonPictures
{
    enum State { Plain = 0, Normal = 1, Hover = 2, Pressed = 3, Disabled = 4 };

    int state = Plain;
    QString images[5];
    bool naturalSize = false;
    QRect imageRect;

    void SetImages(const QString& normal, const QString& hover, const QString& pressed,
                   const QString& disabled);
    void SetIconImages(const QString& normal, const QString& hover, const QString& pressed);

    // The path to paint for the button's current state and enabled flag.
    QString CurrentImage(bool enabled) const;
};

// Button text rgb(66, 66, 66) in every colour group.
void SetButtonTextColour(QPushButton* button);

// Draws the picture of the current state into the image rectangle, or
// stretched over the whole button when none is set.
void PaintStretchedPicture(QPainter& painter, QPushButton* button, const ButtonPictures& pictures);

#endif // BUTTONPICTURES_H
