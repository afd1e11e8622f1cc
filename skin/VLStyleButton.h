#ifndef VLSTYLEBUTTON_H
#define VLSTYLEBUTTON_H

#include <QPushButton>

#include "ButtonPictures.h"

// A push button drawn from one picture per state (normal, hover, pressed,
// disabled) with its text centred over it.
class VLStyleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VLStyleButton(QWidget* parent = nullptr);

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

#endif // VLSTYLEBUTTON_H
