#ifndef DRAWDIALOGSHADOW_H
#define DRAWDIALOGSHADOW_H

class QWidget;

// A frameless dialog's frame. Where the window system composites
// translucent windows the dialog is translucent, with a white body inset by
// 5 pixels and five fading blue rings around it; elsewhere that margin
// would show black, so the dialog is opaque: a white body filling the
// window with the innermost ring as its 1-pixel border.

// Makes the dialog translucent or opaque as the window system allows.
// Before the dialog's window is created.
void ChooseDialogFrame(QWidget* dialog);

// What the frame keeps around the content: 5 on a translucent dialog, 1 on
// an opaque one.
int DialogFrameMargin(const QWidget* dialog);

// Lays the dialog's top layout inside the frame's margin.
void FitDialogContent(QWidget* dialog);

// Paints the frame. Called first in the dialog's paintEvent.
void DrawDialogShadow(QWidget* widget);

#endif // DRAWDIALOGSHADOW_H
