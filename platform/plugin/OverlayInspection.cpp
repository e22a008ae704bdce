/*
 * Reads the offscreen backend of an overlay for tests. The cast gives null both for a missing
 * backend and for an X11 one, so both cases return nothing.
 */
#include "platform/plugin/OverlayInspection.h"

#include "platform/plugin/Overlay.h"
#include "platform/plugin/offscreen/OffscreenOverlay.h"

namespace platform {

std::optional<OverlayInspection> InspectOverlay(const OverlayWindowMBS& overlay)
{
    const auto* offscreen = dynamic_cast<const OffscreenOverlay*>(overlay.Backend());
    if (!offscreen)
        return std::nullopt;
    const OverlayGeometry& g = offscreen->Geometry();
    return OverlayInspection { offscreen->Surface(), offscreen->IsShown(), QRect(g.left, g.top, g.width, g.height) };
}

} // namespace platform
