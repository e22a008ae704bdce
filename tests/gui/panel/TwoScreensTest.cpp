// With exactly two screens the panel shows, draws and hides the second overlay with the main one, and opens where
// it was saved on either screen. Runs on its own with a two-screen layout (see CMakeLists.txt): the main screen
// 1440x900 at 0,0, the second 1280x1024 to its right.
#include "app/PluginEntryTable.h"
#include "settings/SettingsModule.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tint/TintModule.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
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

// A saved position where no part of the panel's title bar would be on a screen (a screen unplugged since, a hand-edited
// file) would open the panel out of the user's reach: it opens where a new window goes instead, on the main screen.
// A position that leaves some of the title bar on either screen is kept exactly.
TEST_F(TwoScreens, APanelSavedOffEveryScreenOpensOnTheMainOne)
{
    const struct
    {
        const char* what;
        platform::Integer top, left;
        bool kept;
    } cases[] = {
        { "on the main screen", 300, 200, true },
        { "on the second screen", 500, 2000, true },
        { "partly off the second screen's right edge", 100, 2600, true },
        { "straddling both screens", 100, 1300, true },
        { "the title bar at the second screen's bottom edge", 1030, 1600, true },
        { "wholly off every screen", 5000, 5000, false },
        { "far off to the left and above", -3000, -3000, false },
        { "below the shorter screen, beside the taller one", 950, 100, false },
        { "only the title bar above the screens' top", 5, 100, false },
    };
    const QRect main = QGuiApplication::primaryScreen()->geometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsModule::PanelTop = c.top;
        SettingsModule::PanelLeft = c.left;
        const auto panel = OpenPanel();
        if (c.kept) {
            EXPECT_EQ(panel->Top(), c.top);
            EXPECT_EQ(panel->Left(), c.left);
        } else {
            EXPECT_TRUE(main.contains(panel->NativeWindow()->frameGeometry()))
                << "at " << panel->Left() << "," << panel->Top();
        }
        panel->Close();
    }
}

} // namespace
