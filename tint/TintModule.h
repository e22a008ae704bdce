#pragma once

#include "platform/plugin/Overlay.h"

#include <memory>

// The overlays and the drawing of the tint on them.
namespace TintModule {
// The colour of the latest fill; the application's Open event makes it dark red.
inline platform::Color CurrentTintColor = 0;
inline platform::Integer OverlayWidth = 0;
inline platform::Integer OverlayHeight = 0;
inline std::shared_ptr<platform::OverlayWindowMBS> OverlayMain;
// Exists only when exactly two screens were attached when the application opened.
inline std::shared_ptr<platform::OverlayWindowMBS> OverlaySecond;

void ApplyTintMain();
void ApplyTintSecond();
} // namespace TintModule
