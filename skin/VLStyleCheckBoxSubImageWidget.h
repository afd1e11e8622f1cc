/*
 * Declares a picture box that keeps its check state as a plain int, starting at Qt::Unchecked,
 * beside one map of pictures for the normal look, one for the hover look and a single disabled
 * picture. Callers supply the pictures and the state, and hear of changes through the signals.
 */
#ifndef VLSTYLECHECKBOXSUBIMAGEWIDGET_H
#define VLSTYLECHECKBOXSUBIMAGEWIDGET_H

#include <QMap>
#include <QPixmap>
#include <QWidget>

// The bare three-state picture box. A click leads to checked or unchecked,
// never to partially checked.
class VLStyleCheckBoxSubImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VLStyleCheckBoxSubImageWidget(QWidget* parent = nullptr);

    int GetCheckState();
    void SetCheckState(int state);
    // The order unchecked, partial, checked follows the Qt::CheckState values 0, 1 and 2. There is
    // one disabled picture, with no variant per state.
    void SetPixmaps(const QString& normalUnchecked, const QString& normalPartial, const QString& normalChecked,
                    const QString& hoverUnchecked, const QString& hoverPartial, const QString& hoverChecked,
                    const QString& disabled);
    void SetHovered(const bool& hovered);
    void SetHoverEnabled(const bool& enabled);

signals:
    void stateChanged(int state);
    // The signal is overloaded, so a connect by member pointer has to choose one with qOverload.
    void clicked();
    void clicked(bool checked);

private slots:
    void slotClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_checkState = Qt::Unchecked;
    QMap<int, QPixmap> m_normalPixmaps;
    QMap<int, QPixmap> m_hoverPixmaps;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_hoverEnabled = true;
    QPixmap m_disabledPixmap;
};

#endif // VLSTYLECHECKBOXSUBIMAGEWIDGET_H
