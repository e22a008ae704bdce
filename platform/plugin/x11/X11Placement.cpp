#include "platform/plugin/x11/X11Placement.h"

#include "platform/plugin/Overlay.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform::x11 {

namespace {

// One axis of the window: [start, end) widened to whole pixels and clipped to [0, limit), in doubles so that no
// overlay, however far off, overflows an int.
struct Span
{
    int start = 0;
    int length = 0;
};

Span ClippedSpan(double start, double end, int limit)
{
    const double low = std::clamp(std::floor(start), 0.0, static_cast<double>(limit));
    const double high = std::clamp(std::ceil(end), 0.0, static_cast<double>(limit));
    return { static_cast<int>(low), static_cast<int>(high - low) };
}

} // namespace

PixelRect X11Placement::Pixels(const CGRectMBS& rect) const
{
    const CGRectMBS device { origin.x() + rect.left * scale, origin.y() + rect.top * scale, rect.width * scale,
        rect.height * scale };
    return ToPixelRect(device, window.width(), window.height());
}

X11Placement PlaceOverlay(const OverlayGeometry& geometry, const QSize& root)
{
    const QScreen* const primary = QGuiApplication::primaryScreen();
    // The framework's 0,0 is the main screen's top-left corner.
    const QPointF topLeft
        = (primary ? QPointF(primary->geometry().topLeft()) : QPointF()) + QPointF(geometry.left, geometry.top);
    const QScreen* screen = QGuiApplication::screenAt(topLeft.toPoint());
    if (!screen)
        screen = primary;
    // Qt keeps each screen's top-left corner where X has it and scales only what lies beyond the corner.
    const QPointF screenCorner = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    const double scale = screen ? screen->devicePixelRatio() : 1.0;
    const QPointF deviceTopLeft = screenCorner + (topLeft - screenCorner) * scale;

    // Window positions are 16-bit signed values.
    constexpr int Limit = std::numeric_limits<int16_t>::max();
    const Span x
        = ClippedSpan(deviceTopLeft.x(), deviceTopLeft.x() + geometry.width * scale, std::min(root.width(), Limit));
    const Span y
        = ClippedSpan(deviceTopLeft.y(), deviceTopLeft.y() + geometry.height * scale, std::min(root.height(), Limit));
    if (x.length == 0 || y.length == 0)
        return { QRect(), QPointF(), scale };
    const QRect window(x.start, y.start, x.length, y.length);
    return { window, deviceTopLeft - QPointF(window.topLeft()), scale };
}

} // namespace platform::x11
