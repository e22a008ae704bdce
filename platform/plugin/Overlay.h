#pragma once

#include "platform/core/Types.h"

#include <memory>

namespace platform {

struct CGRectMBS
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

CGRectMBS CGMakeRectMBS(double left, double top, double width, double height);

// Drawing on an overlay, in the overlay's own pixel coordinates. Rectangles are widened to whole pixels and
// clipped to the overlay. Colours are doubles 0.0..1.0, alpha 1.0 being opaque; values outside (and NaN, taken as
// 0) are clamped. A context outlives its overlay harmlessly: once the overlay is gone, drawing does nothing.
class CGContextMBS
{
public:
    virtual ~CGContextMBS() = default;
    // The rectangle becomes fully transparent.
    virtual void ClearRect(const CGRectMBS& rect) = 0;
    // The colour of the following fills.
    virtual void SetRGBFillColor(double red, double green, double blue, double alpha) = 0;
    // Paints the rectangle with the fill colour, blended over what the overlay holds.
    virtual void FillRect(const CGRectMBS& rect) = 0;
    // Sends the drawing to the screen at once.
    virtual void Flush() = 0;
};

class OverlayBackend;

// A translucent, click-through window that stays above every other window. Made without a constructor; Create
// places it. Dropping the last reference destroys the window.
class OverlayWindowMBS
{
public:
    OverlayWindowMBS();
    ~OverlayWindowMBS();
    OverlayWindowMBS(const OverlayWindowMBS&) = delete;
    OverlayWindowMBS& operator=(const OverlayWindowMBS&) = delete;

    // Makes the window at that place and size (framework coordinates: the main screen's top-left is 0,0) without
    // showing it; a window made before is destroyed first. 0 on success, an OverlayError code otherwise. On X11 it
    // fails when no compositing manager runs, since an uncomposited translucent window is drawn opaque and would
    // black out the screen; it fails on platforms (Wayland) where a client cannot keep a window above all others.
    Integer Create(Integer left, Integer top, Integer width, Integer height);
    // Shows the window above all others, raising it again on every call. Nothing happens before a successful
    // Create.
    void Show();
    void Hide();
    // The size given to a successful Create; 0 otherwise.
    Integer Width() const;
    Integer Height() const;
    // The same context on every call while the window exists; nil when it was not created.
    std::shared_ptr<CGContextMBS> Context();

    // For the platform and its tests.
    OverlayBackend* Backend() const { return m_backend.get(); }

private:
    std::unique_ptr<OverlayBackend> m_backend;
};

// Why Create failed.
enum OverlayError : Integer
{
    OverlayUnsupportedPlatform = 1,
    OverlayBadGeometry = 2,
    OverlayNoCompositor = 3,
    OverlayWindowSystemError = 4,
};

} // namespace platform
