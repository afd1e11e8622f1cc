#ifndef VLCUSTOMBUTTON_H
#define VLCUSTOMBUTTON_H

#include <QPushButton>

#include "ButtonPictures.h"

// Toggle twin of VLStyleButton: each click flips between the normal and the
// pressed picture. With icon images the picture keeps its own size and the
// text stands beside it.
class VLCustomButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VLCustomButton(QWidget* parent = nullptr);

    void SetImages(const QString& normal, const QString& hover, const QString& pressed,
                   QString disabled = QString());
    void SetIconImages(const QString& normal, const QString& hover, const QString& pressed);
    void SetImageRect(const QRect& rect);

    virtual void Refresh();

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonPictures m_pictures;
};

#endif // VLCUSTOMBUTTON_H
