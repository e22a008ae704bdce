#include "platform/plugin/OverlayBackend.h"

#include "platform/plugin/Overlay.h"
#include "platform/plugin/PluginPlatform.h"
#include "platform/plugin/offscreen/OffscreenOverlay.h"
#include "platform/plugin/x11/X11Overlay.h"

namespace platform {

namespace {

// X11 measures windows and drawing in 16-bit values; the same limit holds everywhere so that every backend
// accepts the same sizes.
constexpr Integer MaximumSide = 32767;

bool IsValid(const OverlayGeometry& geometry)
{
    return geometry.width > 0 && geometry.height > 0 && geometry.width <= MaximumSide && geometry.height <= MaximumSide;
}

} // namespace

OverlayCreation CreateOverlayBackend(const OverlayGeometry& geometry)
{
    const PluginPlatform platform = CurrentPluginPlatform();
    if (platform == PluginPlatform::Unsupported)
        return OverlayUnsupportedPlatform;
    if (!IsValid(geometry))
        return OverlayBadGeometry;
    if (platform == PluginPlatform::X11)
        return CreateX11Overlay(geometry);
    return CreateOffscreenOverlay(geometry);
}

} // namespace platform
