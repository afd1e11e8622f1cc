/*
 * Holds a three-state check value and draws the picture that fits it, the hover flag and the
 * enabled state. A left press and release inside the widget lead to slotClicked, which changes the
 * state and reports it; SetCheckState changes it from code and reports stateChanged only. Until
 * SetPixmaps is called the pictures are null and nothing is drawn.
 */
#include "VLStyleCheckBoxSubImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

VLStyleCheckBoxSubImageWidget::VLStyleCheckBoxSubImageWidget(QWidget* parent)
    : QWidget(parent)
{
    for (int state : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
        m_normalPixmaps.insert(state, QPixmap());
        m_hoverPixmaps.insert(state, QPixmap());
    }
    setMouseTracking(true);
}

int VLStyleCheckBoxSubImageWidget::GetCheckState()
{
    return m_checkState;
}

// The state is stored before the signal, so a receiver calling GetCheckState sees the new value.
// The signal is sent for an unchanged value too, so a receiver must not call back here
// unconditionally.
void VLStyleCheckBoxSubImageWidget::SetCheckState(int state)
{
    m_checkState = state;
    emit stateChanged(state);
    repaint();
}

void VLStyleCheckBoxSubImageWidget::SetPixmaps(const QString& normalUnchecked, const QString& normalPartial,
                                               const QString& normalChecked, const QString& hoverUnchecked,
                                               const QString& hoverPartial, const QString& hoverChecked,
                                               const QString& disabled)
{
    m_normalPixmaps[Qt::Unchecked] = QPixmap(normalUnchecked);
    m_normalPixmaps[Qt::PartiallyChecked] = QPixmap(normalPartial);
    m_normalPixmaps[Qt::Checked] = QPixmap(normalChecked);
    m_hoverPixmaps[Qt::Unchecked] = QPixmap(hoverUnchecked);
    m_hoverPixmaps[Qt::PartiallyChecked] = QPixmap(hoverPartial);
    m_hoverPixmaps[Qt::Checked] = QPixmap(hoverChecked);
    m_disabledPixmap = QPixmap(disabled);
    update();
}

// Sets the flag whatever SetHoverEnabled says, so an owner can drive the hover look itself while
// enter and leave are switched off.
void VLStyleCheckBoxSubImageWidget::SetHovered(const bool& hovered)
{
    m_hovered = hovered;
    repaint();
}

void VLStyleCheckBoxSubImageWidget::SetHoverEnabled(const bool& enabled)
{
    m_hoverEnabled = enabled;
}

void VLStyleCheckBoxSubImageWidget::slotClicked()
{
    // A partial box becomes checked: 1 is not Qt::Checked (2), so checked is true. A checked box
    // becomes unchecked, and a click never gives partial.
    const bool checked = m_checkState != Qt::Checked;
    m_checkState = checked ? Qt::Checked : Qt::Unchecked;
    emit stateChanged(m_checkState);
    repaint();
    emit clicked();
    emit clicked(checked);
}

void VLStyleCheckBoxSubImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    event->accept();
}

void VLStyleCheckBoxSubImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_pressed) {
        // Cleared before slotClicked so that receivers run with the press finished; a release
        // outside the widget drops the click.
        m_pressed = false;
        if (rect().contains(event->pos()))
            slotClicked();
    }
    event->accept();
}

void VLStyleCheckBoxSubImageWidget::enterEvent(QEvent*)
{
    if (m_hoverEnabled) {
        m_hovered = true;
        repaint();
    }
}

void VLStyleCheckBoxSubImageWidget::leaveEvent(QEvent*)
{
    if (m_hoverEnabled) {
        m_hovered = false;
        repaint();
    }
}

void VLStyleCheckBoxSubImageWidget::paintEvent(QPaintEvent*)
{
    QPixmap picture;
    // Disabled wins over hover and has one picture for all states, so a disabled box does not show
    // its check state.
    if (!isEnabled())
        picture = m_disabledPixmap;
    else if (m_hovered)
        picture = m_hoverPixmaps.value(m_checkState);
    else
        picture = m_normalPixmaps.value(m_checkState);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
