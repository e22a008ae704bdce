#include "platform/core/DisplayCheck.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using platform::detail::PlatformSetting;

// Only the tests' own platforms keep the program off X, and an xcb of the user's own keeps its options; whatever else
// QT_QPA_PLATFORM holds, the program asks for xcb.
TEST(DisplayCheckTest, WhatThePlatformSettingNames)
{
    struct Case
    {
        std::string_view setting;
        PlatformSetting named;
    };
    const Case cases[] = {
        { "offscreen", PlatformSetting::Test },
        { "offscreen:configfile=/tmp/screens.json", PlatformSetting::Test },
        { "minimal", PlatformSetting::Test },
        { "minimal:enable_fonts", PlatformSetting::Test },
        { "xcb", PlatformSetting::Xcb },
        { "xcb:some_option", PlatformSetting::Xcb },
        { "", PlatformSetting::Other },
        { "wayland", PlatformSetting::Other },
        { "wayland;xcb", PlatformSetting::Other },
        { "offscreen;xcb", PlatformSetting::Other },
        { "xcb;wayland", PlatformSetting::Other },
        { "wayland;offscreen", PlatformSetting::Other },
        { "bogus", PlatformSetting::Other },
        { "offscreenx", PlatformSetting::Other },
        { "minimalegl", PlatformSetting::Other },
        { "xcbx", PlatformSetting::Other },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::detail::PlatformNamed(c.setting), c.named) << '"' << c.setting << '"';
}

} // namespace
