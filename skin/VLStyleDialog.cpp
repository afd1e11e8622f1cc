/*
 * Drops the native window frame and makes the backing transparent, so that what DrawDialogShadow
 * paints is what shows.
 */
#include "VLStyleDialog.h"

#include "DrawDialogShadow.h"

VLStyleDialog::VLStyleDialog(QWidget* parent)
    : QDialog(parent)
{
    // Or-ing keeps the flags QDialog has set.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void VLStyleDialog::paintEvent(QPaintEvent* event)
{
    DrawDialogShadow(this);
    QWidget::paintEvent(event);
}
