#pragma once

namespace platform {

struct CGRectMBS;

// A rectangle of whole pixels inside an overlay; empty when width or height is 0.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The pixels the rectangle touches (its edges widened outward to whole pixels), clipped to an overlay of that
// size. A negative width or height extends the rectangle to the left or up, as in Core Graphics; NaN gives an
// empty rectangle.
PixelRect ToPixelRect(const CGRectMBS& rect, int overlayWidth, int overlayHeight);

// A colour component or alpha brought into 0.0..1.0; NaN gives 0.
double ClampUnit(double value);

// The fill colour in the drawing context's terms: components and alpha each clamped to 0..1.
struct FillColor
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

FillColor ClampedFillColor(double red, double green, double blue, double alpha);

} // namespace platform
