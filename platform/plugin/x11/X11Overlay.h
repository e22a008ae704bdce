#pragma once

#include "platform/plugin/OverlayBackend.h"
#include "platform/plugin/x11/X11Connection.h"
#include "platform/plugin/x11/X11Placement.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <memory>

namespace platform::x11 {

class X11CompositorWatch;
class X11RenderContext;
struct ArgbVisual;

// Our own override-redirect ARGB window on Qt's connection, not a Qt window: the compositor blends it over the
// desktop, its empty input shape lets every click through to the windows below, and RENDER draws on it in the
// server. The X server answers Expose on it through Qt's native event stream. The window covers only the part of
// the overlay that lies on the screen; an overlay wholly off the screen has none, and draws nothing.
class X11Overlay final : public OverlayBackend, public QAbstractNativeEventFilter
{
    // Only Create makes overlays, but make_unique needs a public constructor.
    struct Token
    { };

public:
    X11Overlay(Token, xcb_connection_t* connection, const OverlayGeometry& geometry, const X11Placement& placement,
        std::shared_ptr<X11CompositorWatch> compositor);
    // The window, or the OverlayError saying why none could be made.
    static OverlayCreation Create(const OverlayGeometry& geometry);
    ~X11Overlay() override;

    // While no compositor runs, the overlay counts as shown but stays off the screen.
    void Show() override;
    void Hide() override;
    const OverlayGeometry& Geometry() const override { return m_geometry; }
    std::shared_ptr<CGContextMBS> Context() override;

    // The compositor came or went. Without one the server would draw the window opaque over the whole desktop,
    // so it leaves the screen at once; a shown overlay comes back, drawn, when one runs again.
    void CompositorChanged(bool runs);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // XCB_NONE when no part of the overlay lies on the screen.
    xcb_window_t WindowId() const { return m_window.Id(); }

private:
    bool ConnectionAlive() const { return !m_application.isNull(); }
    bool MakeWindow(xcb_screen_t* screen, const ArgbVisual& argb);
    void Map();
    void Unmap();

    xcb_connection_t* m_connection;
    // Qt closes its connection with the application; an overlay outliving it has nothing left to free.
    QPointer<QObject> m_application;
    OverlayGeometry m_geometry;
    X11Placement m_placement;
    std::shared_ptr<X11CompositorWatch> m_compositor;
    XResource m_colormap;
    XResource m_window;
    XResource m_picture;
    std::shared_ptr<X11RenderContext> m_context;
    // What the program asked for; the window is mapped only while a compositor runs as well.
    bool m_shown = false;
    bool m_mapped = false;
    // The Expose that mapping brings is answered by drawing that follows the map: the server handles requests in
    // order, so drawing sent after the map request is already in the new contents when the event arrives.
    bool m_awaitingMapExpose = false;
    unsigned m_flushesAtMap = 0;
};

} // namespace platform::x11

namespace platform {
inline OverlayCreation CreateX11Overlay(const OverlayGeometry& geometry)
{
    return x11::X11Overlay::Create(geometry);
}
} // namespace platform
