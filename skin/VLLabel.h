#ifndef VLLABEL_H
#define VLLABEL_H

#include <QLabel>

// Label that reports clicks and can paint its picture as a circle (shape 1).
class VLLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VLLabel(QWidget* parent = nullptr);

    virtual void SetShape(int shape);

signals:
    void Signal_LabelClicked();
    void Signal_DoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_shape = 0;
};

#endif // VLLABEL_H
