#pragma once

#include "platform/plugin/x11/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <memory>
#include <vector>

namespace platform::x11 {

class X11Overlay;

// Follows whether a compositing manager runs on Qt's screen: one does while it owns the screen's _NET_WM_CM_S<n>
// selection. XFixes reports every change of that owner, also when the compositor exits or crashes, so the overlays
// hear of it at once: without a compositor the server draws their translucent pixels opaque.
class X11CompositorWatch final : public QAbstractNativeEventFilter
{
    // Only Shared makes watches, but make_shared needs a public constructor.
    struct Token
    { };

public:
    X11CompositorWatch(Token, xcb_connection_t* connection, xcb_screen_t* screen, int screenNumber);
    // The screen's one watch, made when the first overlay asks; null when Qt does not run on xcb.
    static std::shared_ptr<X11CompositorWatch> Shared();
    ~X11CompositorWatch() override;
    X11CompositorWatch(const X11CompositorWatch&) = delete;
    X11CompositorWatch& operator=(const X11CompositorWatch&) = delete;

    bool Runs() const { return m_runs; }
    // The overlay hears of every change, until it leaves.
    void Subscribe(X11Overlay* overlay);
    void Unsubscribe(X11Overlay* overlay);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool SelectOwnerChanges(xcb_window_t root);

    xcb_connection_t* m_connection;
    QPointer<QObject> m_application;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    // XFixes reports to a window of the client that asked: an unmapped one of our own, so that no selection input
    // Qt asked for on its windows is replaced.
    XResource m_window;
    uint8_t m_selectionNotify = 0;
    bool m_runs = false;
    std::vector<X11Overlay*> m_overlays;
};

} // namespace platform::x11
