#pragma once

namespace platform {

// Which backend carries out the plug-in services. Decided from the running Qt platform plug-in, in this one place.
enum class PluginPlatform
{
    X11,
    Offscreen,
    // Wayland and the rest: no translucent always-on-top overlay and no system-wide key grab is available.
    Unsupported,
};

// The platform of the running application; Unsupported before a QGuiApplication exists.
PluginPlatform CurrentPluginPlatform();

} // namespace platform
