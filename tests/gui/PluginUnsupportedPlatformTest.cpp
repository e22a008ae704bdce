// Runs on Qt's "minimal" platform, standing in for Wayland and every other platform without overlays or global
// hot keys; skipped elsewhere.
#include "platform/plugin/HotKeys.h"
#include "platform/plugin/Overlay.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace platform;

TEST(UnsupportedPlatform, OverlaysAndHotKeysFailAndSaySo)
{
    if (QGuiApplication::platformName() != "minimal")
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=minimal";
    OverlayWindowMBS overlay;
    EXPECT_EQ(overlay.Create(0, 0, 100, 100), OverlayUnsupportedPlatform);
    EXPECT_EQ(overlay.Context(), nullptr);
    overlay.Show();

    CarbonHotKeyMBS keys;
    keys.AddKey(7, 2048, 0x4D425347, 21);
    EXPECT_EQ(keys.LastError(), HotKeyUnsupportedPlatform);
}
