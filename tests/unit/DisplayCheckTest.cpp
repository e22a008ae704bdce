#include "platform/core/DisplayCheck.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// Only the tests' own platforms keep the program off X; whatever else QT_QPA_PLATFORM holds, it is asked for xcb.
TEST(DisplayCheckTest, OnlyTheTestPlatformsAreKeptFromTheSetting)
{
    struct Case
    {
        std::string_view setting;
        bool testPlatform;
    };
    const Case cases[] = {
        { "offscreen", true },
        { "offscreen:configfile=/tmp/screens.json", true },
        { "minimal", true },
        { "minimal:enable_fonts", true },
        { "", false },
        { "xcb", false },
        { "wayland", false },
        { "wayland;xcb", false },
        { "offscreen;xcb", false },
        { "wayland;offscreen", false },
        { "bogus", false },
        { "offscreenx", false },
        { "minimalegl", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::detail::NamesTestPlatform(c.setting), c.testPlatform) << '"' << c.setting << '"';
}

} // namespace
