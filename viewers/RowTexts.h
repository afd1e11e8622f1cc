#ifndef ROWTEXTS_H
#define ROWTEXTS_H

#include <QString>

// Text shortened on the right to width pixels in the application's font.
QString ElideDefault(const QString& text, int width);

#endif // ROWTEXTS_H
