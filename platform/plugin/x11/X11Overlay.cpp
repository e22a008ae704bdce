#include "platform/plugin/x11/X11Overlay.h"

#include "platform/plugin/Overlay.h"
#include "platform/plugin/x11/X11RenderContext.h"

#include <QGuiApplication>
#include <QScreen>
#include <limits>
#include <string>
#include <xcb/render.h>
#include <xcb/shape.h>
#include <xcb/xcb_renderutil.h>

namespace platform::x11 {

namespace {

// Translucency needs a compositing manager: without one the server draws an ARGB window opaque, in its
// premultiplied colour, and the tint would black out the screen.
bool CompositorRuns(xcb_connection_t* connection, int screenNumber)
{
    const std::string selection = "_NET_WM_CM_S" + std::to_string(screenNumber);
    const xcb_atom_t atom = InternAtom(connection, selection.c_str());
    if (atom == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr));
    return reply && reply->owner != XCB_NONE;
}

bool HasExtensions(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(connection, &xcb_render_id);
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (!render || !render->present || !shape || !shape->present)
        return false;
    // Input shapes came with SHAPE 1.1.
    const Reply<xcb_shape_query_version_reply_t> version(
        xcb_shape_query_version_reply(connection, xcb_shape_query_version(connection), nullptr));
    return version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 1));
}

// A depth-32 visual whose pixels RENDER reads as premultiplied ARGB, with the picture format that goes with it.
struct ArgbVisual
{
    xcb_visualid_t visual = XCB_NONE;
    xcb_render_pictformat_t format = XCB_NONE;
};

ArgbVisual FindArgbVisual(xcb_connection_t* connection, xcb_screen_t* screen)
{
    // Kept by xcb-renderutil for the connection's lifetime; not ours to free.
    const xcb_render_query_pict_formats_reply_t* formats = xcb_render_util_query_formats(connection);
    if (!formats)
        return {};
    const xcb_render_pictforminfo_t* argb = xcb_render_util_find_standard_format(formats, XCB_PICT_STANDARD_ARGB_32);
    if (!argb)
        return {};
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth)) {
        if (depth.data->depth != 32)
            continue;
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
            const xcb_render_pictvisual_t* pictVisual
                = xcb_render_util_find_visual_format(formats, visual.data->visual_id);
            if (pictVisual && pictVisual->format == argb->id)
                return { visual.data->visual_id, argb->id };
        }
    }
    return {};
}

bool FitsInt16(qint64 value)
{
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

// The framework places the main screen's top-left at 0,0; X places the root window's there.
bool ToRootPosition(const OverlayGeometry& geometry, int16_t* x, int16_t* y)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint origin = primary ? primary->geometry().topLeft() : QPoint();
    const qint64 rootX = static_cast<qint64>(geometry.left) + origin.x();
    const qint64 rootY = static_cast<qint64>(geometry.top) + origin.y();
    if (!FitsInt16(rootX) || !FitsInt16(rootY))
        return false;
    *x = static_cast<int16_t>(rootX);
    *y = static_cast<int16_t>(rootY);
    return true;
}

} // namespace

X11Overlay::X11Overlay(Token, xcb_connection_t* connection, const OverlayGeometry& geometry)
    : m_connection(connection)
    , m_application(QCoreApplication::instance())
    , m_geometry(geometry)
{ }

OverlayCreation X11Overlay::Create(const OverlayGeometry& geometry)
{
    xcb_connection_t* const connection = QtConnection();
    int screenNumber = 0;
    xcb_screen_t* const screen = connection ? DefaultScreen(connection, &screenNumber) : nullptr;
    if (!screen)
        return OverlayWindowSystemError;
    if (!CompositorRuns(connection, screenNumber))
        return OverlayNoCompositor;
    const ArgbVisual argb = HasExtensions(connection) ? FindArgbVisual(connection, screen) : ArgbVisual {};
    int16_t x = 0;
    int16_t y = 0;
    if (argb.visual == XCB_NONE || !ToRootPosition(geometry, &x, &y))
        return OverlayWindowSystemError;

    // Each resource is owned only once the server has made it, so a failure frees exactly what exists.
    auto overlay = std::make_unique<X11Overlay>(Token {}, connection, geometry);
    const xcb_colormap_t colormap = xcb_generate_id(connection);
    if (!Succeeded(connection,
            xcb_create_colormap_checked(connection, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, argb.visual)))
        return OverlayWindowSystemError;
    overlay->m_colormap = XResource(connection, colormap, &xcb_free_colormap);

    // A depth-32 window needs its own colormap and border pixel; the background pixel 0 is transparent, so the
    // server clears newly exposed parts to transparent.
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t mask
        = XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP;
    const uint32_t values[] = { 0, 0, 1, XCB_EVENT_MASK_EXPOSURE, colormap };
    if (!Succeeded(connection,
            xcb_create_window_checked(connection, 32, window, screen->root, x, y, static_cast<uint16_t>(geometry.width),
                static_cast<uint16_t>(geometry.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, argb.visual, mask, values)))
        return OverlayWindowSystemError;
    overlay->m_window = XResource(connection, window, &xcb_destroy_window);

    // No input region at all: clicks and the pointer go to whatever lies below.
    if (!Succeeded(connection,
            xcb_shape_rectangles_checked(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                window, 0, 0, 0, nullptr)))
        return OverlayWindowSystemError;

    const xcb_render_picture_t picture = xcb_generate_id(connection);
    if (!Succeeded(connection, xcb_render_create_picture_checked(connection, picture, window, argb.format, 0, nullptr)))
        return OverlayWindowSystemError;
    overlay->m_picture = XResource(connection, picture, &xcb_render_free_picture);

    overlay->m_context = std::make_shared<X11RenderContext>(connection, picture, geometry.width, geometry.height);
    QCoreApplication::instance()->installNativeEventFilter(overlay.get());
    return overlay;
}

X11Overlay::~X11Overlay()
{
    if (m_context)
        m_context->Detach();
    if (!ConnectionAlive()) {
        m_picture.Forget();
        m_window.Forget();
        m_colormap.Forget();
        return;
    }
    // The window's picture goes before the window, the colormap after it.
    m_picture.Reset();
    m_window.Reset();
    m_colormap.Reset();
    xcb_flush(m_connection);
}

void X11Overlay::Show()
{
    if (!ConnectionAlive())
        return;
    // Raised on every Show: windows mapped since then may have covered it.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    if (!m_mapped && m_context) {
        m_mapped = true;
        m_awaitingMapExpose = true;
        m_flushesAtMap = m_context->Flushes();
    }
    xcb_map_window(m_connection, m_window.Id());
    xcb_configure_window(m_connection, m_window.Id(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(m_connection);
}

void X11Overlay::Hide()
{
    if (!ConnectionAlive())
        return;
    m_mapped = false;
    m_awaitingMapExpose = false;
    xcb_unmap_window(m_connection, m_window.Id());
    xcb_flush(m_connection);
}

std::shared_ptr<CGContextMBS> X11Overlay::Context()
{
    return m_context;
}

bool X11Overlay::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_EXPOSE)
        return false;
    const auto* expose = static_cast<const xcb_expose_event_t*>(message);
    // The whole window is drawn again once the last Expose of a series has come, unless it is the one of the map
    // and drawing has followed the map: drawing it again would only make the compositor repaint the screen.
    if (expose->window != m_window.Id() || expose->count != 0)
        return false;
    const bool drawnSinceMap = m_awaitingMapExpose && m_context && m_context->Flushes() != m_flushesAtMap;
    m_awaitingMapExpose = false;
    if (!drawnSinceMap)
        m_context->Replay();
    return false;
}

} // namespace platform::x11
