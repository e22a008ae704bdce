#include "platform/plugin/x11/X11Overlay.h"

#include "platform/plugin/Overlay.h"
#include "platform/plugin/x11/X11CompositorWatch.h"
#include "platform/plugin/x11/X11RenderContext.h"

#include <QGuiApplication>
#include <xcb/render.h>
#include <xcb/shape.h>
#include <xcb/xcb_renderutil.h>

namespace platform::x11 {

// A depth-32 visual whose pixels RENDER reads as premultiplied ARGB, with the picture format that goes with it.
struct ArgbVisual
{
    xcb_visualid_t visual = XCB_NONE;
    xcb_render_pictformat_t format = XCB_NONE;
};

namespace {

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

} // namespace

X11Overlay::X11Overlay(Token, xcb_connection_t* connection, const OverlayGeometry& geometry,
    const X11Placement& placement, std::shared_ptr<X11CompositorWatch> compositor)
    : m_connection(connection)
    , m_application(QCoreApplication::instance())
    , m_geometry(geometry)
    , m_placement(placement)
    , m_compositor(std::move(compositor))
{ }

OverlayCreation X11Overlay::Create(const OverlayGeometry& geometry)
{
    xcb_connection_t* const connection = QtConnection();
    xcb_screen_t* const screen = connection ? DefaultScreen(connection) : nullptr;
    std::shared_ptr<X11CompositorWatch> compositor = X11CompositorWatch::Shared();
    if (!screen || !compositor)
        return OverlayWindowSystemError;
    // Translucency needs a compositing manager: without one the server draws an ARGB window opaque, in its
    // premultiplied colour, and the tint would black out the screen.
    if (!compositor->Runs())
        return OverlayNoCompositor;
    const ArgbVisual argb = HasExtensions(connection) ? FindArgbVisual(connection, screen) : ArgbVisual {};
    if (argb.visual == XCB_NONE)
        return OverlayWindowSystemError;

    const X11Placement placement = PlaceOverlay(geometry, QSize(screen->width_in_pixels, screen->height_in_pixels));
    auto overlay = std::make_unique<X11Overlay>(Token {}, connection, geometry, placement, compositor);
    if (!placement.window.isEmpty() && !overlay->MakeWindow(screen, argb))
        return OverlayWindowSystemError;
    overlay->m_context = std::make_shared<X11RenderContext>(connection, overlay->m_picture.Id(), placement);
    QCoreApplication::instance()->installNativeEventFilter(overlay.get());
    compositor->Subscribe(overlay.get());
    return overlay;
}

bool X11Overlay::MakeWindow(xcb_screen_t* screen, const ArgbVisual& argb)
{
    const xcb_colormap_t colormap = xcb_generate_id(m_connection);
    const xcb_window_t window = xcb_generate_id(m_connection);
    const xcb_render_picture_t picture = xcb_generate_id(m_connection);
    // A depth-32 window needs its own colormap and border pixel; the background pixel 0 is transparent, so the
    // server clears newly exposed parts to transparent.
    const QRect& place = m_placement.window;
    const uint32_t mask
        = XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP;
    const uint32_t values[] = { 0, 0, 1, XCB_EVENT_MASK_EXPOSURE, colormap };

    // The requests go out together and are checked in turn: the start-up waits for the server once, not four times.
    // Each resource is owned only once the server has made it, so a failure frees exactly what exists.
    struct Request
    {
        xcb_void_cookie_t cookie;
        XResource* owner;
        uint32_t id;
        XResource::FreeFunction free;
    };
    const Request requests[] = {
        { xcb_create_colormap_checked(m_connection, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, argb.visual),
            &m_colormap, colormap, &xcb_free_colormap },
        { xcb_create_window_checked(m_connection, 32, window, screen->root, static_cast<int16_t>(place.x()),
              static_cast<int16_t>(place.y()), static_cast<uint16_t>(place.width()),
              static_cast<uint16_t>(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, argb.visual, mask, values),
            &m_window, window, &xcb_destroy_window },
        // No input region at all: clicks and the pointer go to whatever lies below.
        { xcb_shape_rectangles_checked(
              m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, 0, nullptr),
            nullptr, 0, nullptr },
        { xcb_render_create_picture_checked(m_connection, picture, window, argb.format, 0, nullptr), &m_picture,
            picture, &xcb_render_free_picture },
    };
    bool made = true;
    for (const Request& request : requests) {
        if (!Succeeded(m_connection, request.cookie))
            made = false;
        else if (request.owner)
            *request.owner = XResource(m_connection, request.id, request.free);
    }
    return made;
}

X11Overlay::~X11Overlay()
{
    m_compositor->Unsubscribe(this);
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
    m_shown = true;
    if (m_compositor->Runs())
        Map();
}

void X11Overlay::Hide()
{
    m_shown = false;
    Unmap();
}

void X11Overlay::CompositorChanged(bool runs)
{
    if (!runs) {
        Unmap();
        return;
    }
    // Mapped again, the window asks for its contents (Expose), and the last drawing is replayed.
    if (m_shown)
        Map();
}

void X11Overlay::Map()
{
    if (!ConnectionAlive() || !m_window.Id())
        return;
    if (!m_mapped) {
        m_mapped = true;
        m_awaitingMapExpose = true;
        m_flushesAtMap = m_context->Flushes();
    }
    // Raised on every Show: windows mapped since then may have covered it.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_map_window(m_connection, m_window.Id());
    xcb_configure_window(m_connection, m_window.Id(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(m_connection);
}

void X11Overlay::Unmap()
{
    if (!ConnectionAlive() || !m_window.Id())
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
    // Left by a compositor that has just gone: drawn now, the tint would show opaque until the window leaves.
    if (!m_compositor->Runs())
        return false;
    const bool drawnSinceMap = m_awaitingMapExpose && m_context && m_context->Flushes() != m_flushesAtMap;
    m_awaitingMapExpose = false;
    if (!drawnSinceMap)
        m_context->Replay();
    return false;
}

} // namespace platform::x11
