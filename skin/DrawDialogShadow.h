#ifndef DRAWDIALOGSHADOW_H
#define DRAWDIALOGSHADOW_H

class QWidget;

// Paints a white body inset by 5 pixels and five fading blue rings around
// it. Called first in the paintEvent of a translucent window, whose content
// keeps a 5-pixel margin.
void DrawDialogShadow(QWidget* widget);

#endif // DRAWDIALOGSHADOW_H
