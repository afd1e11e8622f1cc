/*
 * Takes the system frame off a dialog, picks its own frame at construction and draws it with the
 * body on each paint.
 */
#include "VLStyleDialog.h"

#include "DrawDialogShadow.h"

VLStyleDialog::VLStyleDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ChooseDialogFrame(this);
}

void VLStyleDialog::paintEvent(QPaintEvent* event)
{
    DrawDialogShadow(this);
    QWidget::paintEvent(event);
}
