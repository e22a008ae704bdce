#include "platform/core/DisplayCheck.h"

#include <QByteArray>
#include <memory>
#include <xcb/xcb.h>

namespace platform::detail {

PlatformSetting PlatformNamed(std::string_view setting)
{
    // Qt reads "name:option:option..."; a list ("a;b") is tried in turn, so names more than one platform.
    const std::string_view name = setting.substr(0, setting.find(':'));
    if (name == "offscreen" || name == "minimal")
        return PlatformSetting::Test;
    return name == "xcb" ? PlatformSetting::Xcb : PlatformSetting::Other;
}

PlatformSetting PlatformSettingOfThisProcess()
{
    return PlatformNamed(qgetenv("QT_QPA_PLATFORM").toStdString());
}

std::string UnreachableDisplay()
{
    if (PlatformSettingOfThisProcess() == PlatformSetting::Test)
        return {};
    // A connection made and dropped at once: Qt makes its own.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) == 0)
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    const std::string what = display.isEmpty() ? std::string("no X display is set (DISPLAY is empty)")
                                               : "the X display \"" + display.toStdString() + "\" cannot be opened";
    return "orvane: " + what
        + ". Orvane runs in an X11 session; or start it with scripts/run and no DISPLAY set, which makes a private "
          "display.";
}

} // namespace platform::detail
