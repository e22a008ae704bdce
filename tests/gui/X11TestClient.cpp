/*
 * Runs an X client on its own xcb connection, opened once in the constructor and closed in the
 * destructor. The methods use m_connection and m_screen without checking them, so IsConnected must
 * be true before any of them is called. ShowClickTarget stores the window id that WaitForClick
 * matches presses against, so it has to come first. Every xcb reply is freed through Reply. The
 * free helpers run external tools and pump the Qt event loop in short slices until a condition
 * holds or a deadline passes.
 */
#include "X11TestClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <xcb/xcb_keysyms.h>

namespace {

// libxcb hands back replies, events and keycode lists allocated with malloc, and the caller owns
// them, so they are released with free.
struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template<class T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

X11TestClient::X11TestClient()
{
    int screenNumber = 0;
    // With a null display name, xcb_connect reads DISPLAY and writes that display's default screen
    // number into screenNumber.
    m_connection = xcb_connect(nullptr, &screenNumber);
    // A failed connection still has to be disconnected; clearing m_connection afterwards makes
    // IsConnected false.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    m_screen = it.data;
}

X11TestClient::~X11TestClient()
{
    // Closing the connection ends its grabs and destroys its windows.
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11TestClient::GrabKey(uint32_t keysym, uint16_t modifiers)
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    // The keycode list ends with XCB_NO_SYMBOL; only its first keycode is grabbed.
    const Reply<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(symbols, keysym));
    xcb_key_symbols_free(symbols);
    if (!keycodes || *keycodes == XCB_NO_SYMBOL)
        return false;
    // The checked variant returns its error through xcb_request_check, such as when another client
    // already holds the grab.
    const auto cookie = xcb_grab_key_checked(
        m_connection, 1, m_screen->root, modifiers, *keycodes, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const Reply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
    return !error;
}

void X11TestClient::ShowClickTarget(int x, int y, int width, int height)
{
    m_target = xcb_generate_id(m_connection);
    // The values go in the mask's bit order: background pixel, override-redirect, event mask.
    // Override-redirect keeps the window manager from framing or moving the window.
    const uint32_t values[] = { m_screen->white_pixel, 1, XCB_EVENT_MASK_BUTTON_PRESS };
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_target, m_screen->root, static_cast<int16_t>(x),
        static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
        XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(m_connection, m_target);
    // A round trip: the window is mapped once the answer comes.
    const Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

bool X11TestClient::WaitForClick(std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeout.count()) {
        while (const Reply<xcb_generic_event_t> event { xcb_poll_for_event(m_connection) }) {
            // The top bit marks events sent with SendEvent; masking it off lets those presses
            // count too.
            if ((event->response_type & 0x7f) == XCB_BUTTON_PRESS
                && reinterpret_cast<const xcb_button_press_event_t*>(event.get())->event == m_target)
                return true;
        }
        QThread::msleep(20);
    }
    return false;
}

QColor X11TestClient::RootPixel(int x, int y) const
{
    const auto cookie = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, static_cast<int16_t>(x),
        static_cast<int16_t>(y), 1, 1, ~0u);
    const Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(m_connection, cookie, nullptr));
    // Fewer than four bytes cannot hold one 32-bit pixel, so an invalid QColor is returned.
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        return {};
    // Xvfb's 24-bit screen keeps pixels as 32-bit little-endian words: blue, green, red, unused.
    const uint8_t* data = xcb_get_image_data(reply.get());
    return QColor(data[2], data[1], data[0]);
}

QRect X11TestClient::WindowGeometry(xcb_window_t window) const
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        return {};
    // The geometry reply's x and y are relative to the parent, which may be a frame, so the
    // window's origin is translated to root coordinates.
    const Reply<xcb_translate_coordinates_reply_t> root(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_screen->root, 0, 0), nullptr));
    if (!root)
        return {};
    return QRect(root->dst_x, root->dst_y, geometry->width, geometry->height);
}

bool RunTool(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is checked before the clock, so a condition that already holds returns true
    // even with a zero timeout.
    while (!condition()) {
        if (timer.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

void ProcessEventsFor(std::chrono::milliseconds time)
{
    // A condition that never holds makes this run for the whole time.
    WaitUntil([] { return false; }, time);
}
