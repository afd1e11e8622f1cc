#ifndef MAINBUTTON_H
#define MAINBUTTON_H

#include <QPixmap>
#include <QToolButton>

// Large choice tile: a picture that changes under the mouse, a title and a
// description line below it.
class MainButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription)
public:
    explicit MainButton(QWidget* parent = nullptr);

    void SetPixmapTop(int y);
    void SetPixmaps(const QPixmap& normal, const QPixmap& hover);

    QString description() const;
    void setDescription(const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_description;
    QPixmap m_normal;
    QPixmap m_hover;
    int m_pixmapTop = 0;
};

#endif // MAINBUTTON_H
