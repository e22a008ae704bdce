#include "platform/plugin/DrawingValues.h"

#include "platform/plugin/Overlay.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// One axis: [start, start + length) widened to whole pixels and clipped to [0, limit).
struct Span
{
    int start = 0;
    int length = 0;
};

Span ToPixelSpan(double start, double length, int limit)
{
    if (std::isnan(start) || std::isnan(length) || limit <= 0)
        return {};
    double low = start;
    double high = start + length;
    if (high < low)
        std::swap(low, high);
    // Clip in doubles first, so huge or infinite values never reach an int conversion.
    low = std::clamp(std::floor(low), 0.0, static_cast<double>(limit));
    high = std::clamp(std::ceil(high), 0.0, static_cast<double>(limit));
    const int first = static_cast<int>(low);
    return { first, static_cast<int>(high) - first };
}

} // namespace

PixelRect ToPixelRect(const CGRectMBS& rect, int overlayWidth, int overlayHeight)
{
    const Span x = ToPixelSpan(rect.left, rect.width, overlayWidth);
    const Span y = ToPixelSpan(rect.top, rect.height, overlayHeight);
    if (x.length == 0 || y.length == 0)
        return {};
    return { x.start, y.start, x.length, y.length };
}

double ClampUnit(double value)
{
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

FillColor ClampedFillColor(double red, double green, double blue, double alpha)
{
    return { ClampUnit(red), ClampUnit(green), ClampUnit(blue), ClampUnit(alpha) };
}

} // namespace platform
