// With exactly two screens the panel shows, draws and hides the second overlay with the main one. Runs on its own
// with a two-screen layout (see CMakeLists.txt).
#include "app/PluginEntryTable.h"
#include "settings/SettingsModule.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tint/TintModule.h"

#include <QGuiApplication>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TwoScreens = PanelTest;

TEST_F(TwoScreens, BothOverlaysGetTheSameTintAndGoTogether)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    TintModule::OverlaySecond = platform::RuntimeNewObject<platform::OverlayWindowMBS>();
    ASSERT_EQ(Plugin::Create(*TintModule::OverlaySecond, 1440, 0, 40, 30), 0);
    SettingsModule::TintName = "Yellow";
    OpenPanel();
    const auto bothShow = [](QRgb pixel) {
        for (const auto& overlay : { TintModule::OverlayMain, TintModule::OverlaySecond }) {
            EXPECT_TRUE(Shown(overlay));
            EXPECT_TRUE(AllPixelsAre(Surface(overlay), pixel));
        }
    };

    ClickCheckbox(Widget<QWidget>("Checkbox1"));
    bothShow(Tinted(127, 127, 0, 85));
    auto* slider = Widget<QSlider>("DarknessSlider");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);
    bothShow(Tinted(127, 127, 0, 95));
    ClickCheckbox(Widget<QWidget>("Checkbox1"));
    EXPECT_FALSE(Shown(TintModule::OverlayMain));
    EXPECT_FALSE(Shown(TintModule::OverlaySecond));
}

} // namespace
