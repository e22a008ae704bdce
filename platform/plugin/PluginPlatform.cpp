/*
 * Maps the name of the running Qt platform plug-in to a PluginPlatform value. It falls back to
 * Unsupported when there is no application or the name is not recognised.
 */
#include "platform/plugin/PluginPlatform.h"

#include <QGuiApplication>

namespace platform {

PluginPlatform CurrentPluginPlatform()
{
    // Without a QGuiApplication there is no platform name to ask for.
    if (!qGuiApp)
        return PluginPlatform::Unsupported;
    // "offscreen:configfile=..." in QT_QPA_PLATFORM still names the plug-in "offscreen".
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("xcb"))
        return PluginPlatform::X11;
    if (name == QLatin1String("offscreen"))
        return PluginPlatform::Offscreen;
    return PluginPlatform::Unsupported;
}

} // namespace platform
