/*
 * Helpers over Qt's xcb connection. They find the connection and the screen that DISPLAY names,
 * list every root, wait on checked requests and intern atoms. XResource owns an X id and frees it
 * with the function it was given.
 */
#include "platform/plugin/x11/X11Connection.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace platform::x11 {

namespace {

int ScreenNumberFromDisplay()
{
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // Reads DISPLAY as Qt did when it connected; ":0" means screen 0.
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        return 0;
    // xcb_parse_display allocates the host name with malloc; only the screen number is needed.
    std::free(host);
    return screen;
}

} // namespace

xcb_connection_t* QtConnection()
{
    if (!qGuiApp)
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_screen_t* DefaultScreen(xcb_connection_t* connection, int* screenNumber)
{
    // For DISPLAY ":0.1", wanted is 1, and the loop returns the second screen of the setup.
    const int wanted = ScreenNumberFromDisplay();
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it), ++number) {
        if (number == wanted) {
            if (screenNumber)
                *screenNumber = number;
            return it.data;
        }
    }
    // When the server has fewer screens than wanted, the result is null and screenNumber is left
    // untouched.
    return nullptr;
}

std::vector<xcb_window_t> RootWindows(xcb_connection_t* connection)
{
    std::vector<xcb_window_t> roots;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
        roots.push_back(it.data->root);
    return roots;
}

bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie)
{
    // xcb_request_check blocks until the checked request is answered; any error it returns is
    // freed by Reply.
    const Reply<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
    return !error;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
}

XResource& XResource::operator=(XResource&& other) noexcept
{
    // Without this guard, Reset would free the very id this object is about to keep.
    if (this != &other) {
        Reset();
        m_connection = other.m_connection;
        m_id = other.m_id;
        m_free = other.m_free;
        // The source is left empty, so its destructor frees nothing and the id has a single owner.
        other.m_id = 0;
    }
    return *this;
}

void XResource::Reset()
{
    // Id 0 marks an empty resource, so calling Reset twice sends only one free request.
    if (m_id)
        m_free(m_connection, m_id);
    m_id = 0;
}

} // namespace platform::x11
