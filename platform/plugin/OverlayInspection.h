#pragma once

#include <QImage>
#include <QRect>
#include <optional>

namespace platform {

class OverlayWindowMBS;

// What an overlay on the offscreen platform holds, for tests: its pixels (premultiplied ARGB, the overlay's own
// size), whether it is shown, and where it was placed in framework coordinates.
struct OverlayInspection
{
    QImage surface;
    bool shown = false;
    QRect geometry;
};

// Nothing for an overlay that was not created, or that lives on a real windowing system.
std::optional<OverlayInspection> InspectOverlay(const OverlayWindowMBS& overlay);

} // namespace platform
