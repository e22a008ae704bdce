#pragma once

#include "platform/plugin/DrawingValues.h"
#include "platform/plugin/OverlayBackend.h"

#include <QPointF>
#include <QRect>
#include <QSize>

namespace platform::x11 {

// Where an overlay's X window goes, and how the overlay's own coordinates reach its pixels. The framework's
// coordinates are Qt's device-independent pixels; X places windows in device pixels, so on a scaled desktop
// (Xft.dpi 144, QT_SCALE_FACTOR=2) every length is multiplied by the screen's device pixel ratio. The window covers
// only the part of the overlay that lies on the root window: each show makes the server clear and the compositor
// blend every pixel of it, seen or not.
struct X11Placement
{
    // In root coordinates; empty when no part of the overlay lies on the root window.
    QRect window;
    // A point of the overlay's own coordinates lands on the window's pixel origin + point * scale.
    QPointF origin;
    double scale = 1;

    // The pixels of the window that a rectangle in the overlay's own coordinates touches.
    PixelRect Pixels(const CGRectMBS& rect) const;
};

// The overlay on the screen its top-left corner lies on (the main screen when it lies on none), clipped to a root
// window of that size.
X11Placement PlaceOverlay(const OverlayGeometry& geometry, const QSize& root);

} // namespace platform::x11
