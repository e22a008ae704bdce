#include "platform/plugin/x11/X11RenderContext.h"

#include "platform/plugin/DrawingValues.h"

#include <cmath>

namespace platform::x11 {

namespace {

constexpr xcb_render_color_t Transparent { 0, 0, 0, 0 };

uint16_t To16Bit(double unit)
{
    return static_cast<uint16_t>(std::lround(unit * 65535.0));
}

} // namespace

X11RenderContext::X11RenderContext(
    xcb_connection_t* connection, xcb_render_picture_t picture, const X11Placement& placement)
    : m_connection(connection)
    , m_picture(picture)
    , m_placement(placement)
{ }

void X11RenderContext::ClearRect(const CGRectMBS& rect)
{
    Draw(XCB_RENDER_PICT_OP_SRC, Transparent, rect);
}

void X11RenderContext::SetRGBFillColor(double red, double green, double blue, double alpha)
{
    // RENDER takes colours premultiplied by their alpha.
    const FillColor fill = ClampedFillColor(red, green, blue, alpha);
    m_fill = { To16Bit(fill.red * fill.alpha), To16Bit(fill.green * fill.alpha), To16Bit(fill.blue * fill.alpha),
        To16Bit(fill.alpha) };
}

void X11RenderContext::FillRect(const CGRectMBS& rect)
{
    Draw(XCB_RENDER_PICT_OP_OVER, m_fill, rect);
}

void X11RenderContext::Flush()
{
    if (!m_connection)
        return;
    if (m_basePending)
        SendBase();
    for (const Operation& operation : m_pending)
        Send(operation);
    m_basePending = false;
    m_pending.clear();
    ++m_flushes;
    xcb_flush(m_connection);
}

void X11RenderContext::Replay()
{
    if (!m_connection)
        return;
    SendBase();
    for (const Operation& operation : m_sinceBase)
        Send(operation);
    m_basePending = false;
    m_pending.clear();
    xcb_flush(m_connection);
}

void X11RenderContext::Draw(uint8_t op, const xcb_render_color_t& color, const CGRectMBS& rect)
{
    if (!m_connection)
        return;
    // Only what lies on the window is drawn: the rest of the overlay is off the screen.
    const PixelRect pixels = m_placement.Pixels(rect);
    if (pixels.width == 0)
        return;
    // The window's size is limited to 16-bit values, and the rectangle is clipped to it.
    const Operation operation { op, color,
        { static_cast<int16_t>(pixels.x), static_cast<int16_t>(pixels.y), static_cast<uint16_t>(pixels.width),
            static_cast<uint16_t>(pixels.height) } };
    // Setting the whole window makes everything before it irrelevant; so does blending over the whole of a clear
    // window, which gives the fill colour itself. Either becomes the new base, so a clear and a fill of the
    // whole overlay reach the server as one operation.
    const bool whole = CoversWindow(operation.rect);
    const bool overClearWindow = op == XCB_RENDER_PICT_OP_OVER && m_sinceBase.empty() && m_base.alpha == 0;
    if (whole && (op == XCB_RENDER_PICT_OP_SRC || overClearWindow)) {
        m_base = color;
        m_sinceBase.clear();
        m_pending.clear();
        m_basePending = true;
        return;
    }
    m_sinceBase.push_back(operation);
    m_pending.push_back(operation);
}

void X11RenderContext::Send(const Operation& operation)
{
    xcb_render_fill_rectangles(m_connection, operation.op, m_picture, operation.color, 1, &operation.rect);
}

void X11RenderContext::SendBase()
{
    const QRect& window = m_placement.window;
    Send({ XCB_RENDER_PICT_OP_SRC, m_base,
        { 0, 0, static_cast<uint16_t>(window.width()), static_cast<uint16_t>(window.height()) } });
}

bool X11RenderContext::CoversWindow(const xcb_rectangle_t& rect) const
{
    return rect.x == 0 && rect.y == 0 && rect.width == m_placement.window.width()
        && rect.height == m_placement.window.height();
}

} // namespace platform::x11
