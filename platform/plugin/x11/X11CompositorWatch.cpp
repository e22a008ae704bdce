/*
 * Tracks whether a compositing manager owns the screen's _NET_WM_CM_S<n> selection and tells
 * subscribed overlays when that changes. Shared hands out one watch through a weak pointer, so the
 * watch lives only while some overlay holds it. The constructor interns the selection atom, asks
 * XFixes for owner-change events on a private input-only window, and then reads the current owner.
 * From then on, nativeEventFilter picks those events out of Qt's stream, updates m_runs and calls
 * CompositorChanged on each subscribed overlay.
 */
#include "platform/plugin/x11/X11CompositorWatch.h"

#include "platform/plugin/x11/X11Overlay.h"

#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <xcb/xfixes.h>

namespace platform::x11 {

namespace {

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    // Reply frees the answer when it goes out of scope. A failed request gives null, which reads
    // as no owner.
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply ? reply->owner : xcb_window_t { XCB_NONE };
}

} // namespace

X11CompositorWatch::X11CompositorWatch(Token, xcb_connection_t* connection, xcb_screen_t* screen, int screenNumber)
    : m_connection(connection)
    , m_application(QCoreApplication::instance())
{
    // For screen number 1 this builds _NET_WM_CM_S1.
    const std::string selection = "_NET_WM_CM_S" + std::to_string(screenNumber);
    m_selection = InternAtom(connection, selection.c_str());
    // With no atom there is nothing to watch: m_runs stays false and no filter is installed.
    if (m_selection == XCB_ATOM_NONE)
        return;
    // Changes are asked for before the owner is read, so none between the two goes unseen. Without XFixes the
    // owner read now is all there is to know.
    const bool watched = SelectOwnerChanges(screen->root);
    if (watched)
        QCoreApplication::instance()->installNativeEventFilter(this);
    m_runs = SelectionOwner(connection, m_selection) != XCB_NONE;
}

std::shared_ptr<X11CompositorWatch> X11CompositorWatch::Shared()
{
    // Held by the overlays alone: the watch goes with the last of them.
    static std::weak_ptr<X11CompositorWatch> shared;
    // A watch still held by an overlay is reused, so all overlays share one window and one event
    // filter.
    if (auto watch = shared.lock())
        return watch;
    xcb_connection_t* const connection = QtConnection();
    int screenNumber = 0;
    xcb_screen_t* const screen = connection ? DefaultScreen(connection, &screenNumber) : nullptr;
    // With no connection or no screen that matches DISPLAY, no watch is made and the caller gets
    // null.
    if (!screen)
        return nullptr;
    auto watch = std::make_shared<X11CompositorWatch>(Token {}, connection, screen, screenNumber);
    shared = watch;
    return watch;
}

X11CompositorWatch::~X11CompositorWatch()
{
    // A null pointer means the application object has been destroyed, so no request is sent on its
    // connection.
    if (m_application.isNull()) {
        m_window.Forget();
        return;
    }
    m_window.Reset();
    // Sends the destroy request now rather than leaving it queued until some later flush.
    xcb_flush(m_connection);
}

bool X11CompositorWatch::SelectOwnerChanges(xcb_window_t root)
{
    // xcb caches this data per connection; null or not present means the server has no XFixes.
    const xcb_query_extension_reply_t* const xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return false;
    // The requests go out together and are answered in turn. A client states the XFixes version it speaks before
    // its first other XFixes request; selection events came with version 1.
    const auto versionCookie
        = xcb_xfixes_query_version(m_connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION);
    const xcb_window_t window = xcb_generate_id(m_connection);
    // An unmapped 1x1 input-only window at -1,-1 under the root; only its id is needed, as the
    // target of the events.
    const auto windowMade = xcb_create_window_checked(
        m_connection, 0, window, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const uint32_t changes = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
        | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
        | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;
    const auto selected = xcb_xfixes_select_selection_input_checked(m_connection, window, m_selection, changes);

    // Waiting for this reply also flushes the queued requests; the two checked cookies are then
    // read in turn.
    const Reply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(m_connection, versionCookie, nullptr));
    // The window is kept only if the server made it, so the destructor frees only an id that
    // exists.
    if (Succeeded(m_connection, windowMade))
        m_window = XResource(m_connection, window, &xcb_destroy_window);
    // If any step failed, no events will arrive; a window that was made still lives until the
    // destructor.
    if (!Succeeded(m_connection, selected) || !version || version->major_version < 1 || !m_window.Id())
        return false;
    // Extension events are numbered from first_event, which the server assigns. For example, with
    // first_event 90 the notify type is 90 plus XCB_XFIXES_SELECTION_NOTIFY.
    m_selectionNotify = static_cast<uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    return true;
}

void X11CompositorWatch::Subscribe(X11Overlay* overlay)
{
    m_overlays.push_back(overlay);
}

void X11CompositorWatch::Unsubscribe(X11Overlay* overlay)
{
    std::erase(m_overlays, overlay);
}

bool X11CompositorWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by SendEvent; masking it off lets such copies match as well.
    if ((event->response_type & 0x7f) != m_selectionNotify)
        return false;
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    if (notify->window != m_window.Id() || notify->selection != m_selection)
        return false;
    // A compositor that takes over from another leaves one running throughout.
    const bool runs = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notify->owner != XCB_NONE;
    // A repeated report of the same state is dropped, so overlays hear only transitions.
    if (runs == m_runs)
        return false;
    m_runs = runs;
    // Subscribers are raw pointers, so an overlay must Unsubscribe before it is destroyed.
    for (X11Overlay* overlay : m_overlays)
        overlay->CompositorChanged(runs);
    // Always false, so Qt and any other filters still receive the event.
    return false;
}

} // namespace platform::x11
