#include "WindowCompositing.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// -1: ask the window system; 0 or 1: the test's answer.
int& Overridden()
{
    static int answer = -1;
    return answer;
}

// A connection of its own: Qt's is reached only through private headers.
bool X11CompositingManagerRuns()
{
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    bool owned = false;
    if (!xcb_connection_has_error(connection)) {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        // An atom nobody interned yet has no owner either.
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* owner =
                xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return owned;
}

} // namespace

bool WindowCompositing::Available()
{
    if (Overridden() >= 0)
        return Overridden() == 1;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return X11CompositingManagerRuns();
    return true;
}

void WindowCompositing::Override(bool bComposited) { Overridden() = bComposited ? 1 : 0; }
void WindowCompositing::ClearOverride() { Overridden() = -1; }
