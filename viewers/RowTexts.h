#ifndef ROWTEXTS_H
#define ROWTEXTS_H

#include <QString>

// Text shortened on the right to width pixels in the application's font.
QString ElideDefault(const QString& text, int width);

// A tool tip that shows outside text as it stands, even when it looks like
// rich text.
QString PlainToolTip(const QString& text);

#endif // ROWTEXTS_H
