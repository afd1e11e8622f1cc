#ifndef WINDOWCOMPOSITING_H
#define WINDOWCOMPOSITING_H

// Whether the window system composites translucent windows. Where it does
// not, the transparent margin of a translucent window shows black, so the
// frameless dialogs paint their shadow only where this is true. A test
// answers instead of the window system through Override. GUI thread only.
class WindowCompositing
{
public:
    // On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>;
    // the other platforms (Wayland, offscreen) composite or draw translucency
    // themselves.
    static bool Available();

    // Until ClearOverride, Available answers bComposited.
    static void Override(bool bComposited);
    static void ClearOverride();

private:
    WindowCompositing() = delete;
};

#endif // WINDOWCOMPOSITING_H
