#pragma once

#include "platform/plugin/Overlay.h"

#include <vector>
#include <xcb/render.h>

namespace platform::x11 {

// Draws on an overlay window's RENDER picture: the X server does the blending and, with the compositor, holds
// every pixel, so the process keeps no image of the screen's size. It keeps only the operations since the last
// full clear, to draw them again when the server asks for the window's contents (Expose).
class X11RenderContext final : public CGContextMBS
{
public:
    X11RenderContext(xcb_connection_t* connection, xcb_render_picture_t picture, int width, int height);

    void ClearRect(const CGRectMBS& rect) override;
    void SetRGBFillColor(double red, double green, double blue, double alpha) override;
    void FillRect(const CGRectMBS& rect) override;
    void Flush() override;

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
    bool CoversWindow(const xcb_rectangle_t& rect) const;

    xcb_connection_t* m_connection;
    xcb_render_picture_t m_picture;
    int m_width;
    int m_height;
    // Opaque black, premultiplied, until a fill colour is set.
    xcb_render_color_t m_fill { 0, 0, 0, 0xffff };
    std::vector<Operation> m_sinceFullClear;
};

} // namespace platform::x11
