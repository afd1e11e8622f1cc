#ifndef VLSTYLEWIDGET_H
#define VLSTYLEWIDGET_H

#include <QPoint>
#include <QString>
#include <QWidget>

// A strip that draws a stretched background picture and, once given a
// target, moves that window when dragged with the left button.
class VLStyleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VLStyleWidget(QWidget* parent = nullptr);

    void SetMoveTarget(QWidget* target, int offsetX, int offsetY, bool movable);
    void SetBackgroundImage(const QString& path);
    void UpdateScreenGeometry();

public slots:
    void slotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_movable = false;
    int m_offsetX = 0;
    int m_offsetY = 0;
    QPoint m_pressPos;
    bool m_dragging = false;
    QWidget* m_target = nullptr;
    QString m_backgroundImage;
    int m_availableWidth = 0;
    int m_availableHeight = 0;
};

#endif // VLSTYLEWIDGET_H
