#ifndef DESKTOPFONT_H
#define DESKTOPFONT_H

#include <QFont>
#include <QGuiApplication>

// The offscreen platform has no theme of its own: its application font is
// the font database's fallback, DejaVu Sans at 12 points, where a Linux
// desktop display (the generic Unix theme of the xcb platform) gives
// "Sans Serif" at 9 points. Both report the same logical DPI, so the font is
// the whole difference, and it shows wherever a text is measured in the
// application font: one-line names and previews are elided offscreen that
// fit on the display. Offscreen pictures take the display's font, so they
// show what a user sees.
inline void UseDesktopFontOffscreen()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QGuiApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}

#endif // DESKTOPFONT_H
