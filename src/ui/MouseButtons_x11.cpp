// Linux and other X11 systems: the pointer state straight from the X server. Under Wayland or the offscreen
// platform there is no X server to ask, and the button counts as released, so a drop target's first data
// request writes the file.
#include "MouseButtons.h"

#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>

namespace MouseButtons {

namespace {

// One connection for the whole run, opened at the first query and closed at exit.
class XConnection {
  public:
    XConnection() {
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.rem) root = it.data->root;
    }
    ~XConnection() {
        if (connection) xcb_disconnect(connection);
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool leftPressed() {
        if (!connection || root == XCB_WINDOW_NONE) return false;
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
        if (!reply) return false;
        const bool pressed = (reply->mask & XCB_BUTTON_MASK_1) != 0;
        std::free(reply);
        return pressed;
    }

  private:
    xcb_connection_t* connection = nullptr;
    int screenNumber = 0;
    xcb_window_t root = XCB_WINDOW_NONE;
};

} // namespace

bool systemLeftButtonPressed() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    static XConnection x;
    return x.leftPressed();
}

} // namespace MouseButtons
