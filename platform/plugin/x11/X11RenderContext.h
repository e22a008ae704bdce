#pragma once

#include "platform/plugin/Overlay.h"
#include "platform/plugin/x11/X11Placement.h"

#include <vector>
#include <xcb/render.h>

namespace platform::x11 {

// Draws on an overlay window's RENDER picture: the X server does the blending and, with the compositor, holds
// every pixel, so the process keeps no image of the screen's size. It keeps the colour the whole window was last
// set to and the operations since, to draw them again when the server asks for the window's contents (Expose).
// Drawing reaches the server at Flush, reduced to what changes the picture: every full-window operation makes
// the compositor repaint the whole screen, which at 4K costs milliseconds each.
class X11RenderContext final : public CGContextMBS
{
public:
    // Draws in the overlay's own coordinates on the picture of the window placed so.
    X11RenderContext(xcb_connection_t* connection, xcb_render_picture_t picture, const X11Placement& placement);

    void ClearRect(const CGRectMBS& rect) override;
    void SetRGBFillColor(double red, double green, double blue, double alpha) override;
    void FillRect(const CGRectMBS& rect) override;
    void Flush() override;
    // How many times drawing was sent to the server.
    unsigned Flushes() const { return m_flushes; }

    // Draws the window's contents again from a clear window.
    void Replay();
    // The window is going away: later drawing has nothing to draw on.
    void Detach() { m_connection = nullptr; }

private:
    struct Operation
    {
        uint8_t op;
        xcb_render_color_t color;
        xcb_rectangle_t rect;
    };

    void Draw(uint8_t op, const xcb_render_color_t& color, const CGRectMBS& rect);
    void Send(const Operation& operation);
    void SendBase();
    bool CoversWindow(const xcb_rectangle_t& rect) const;

    xcb_connection_t* m_connection;
    xcb_render_picture_t m_picture;
    X11Placement m_placement;
    // Opaque black, premultiplied, until a fill colour is set.
    xcb_render_color_t m_fill { 0, 0, 0, 0xffff };
    // The whole window holds m_base, with m_sinceBase drawn over it; what is not sent yet is m_pending, after
    // m_base itself when m_basePending.
    xcb_render_color_t m_base { 0, 0, 0, 0 };
    std::vector<Operation> m_sinceBase;
    std::vector<Operation> m_pending;
    bool m_basePending = false;
    unsigned m_flushes = 0;
};

} // namespace platform::x11
