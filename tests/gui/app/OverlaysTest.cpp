// The application's Open event: the settings are loaded and the overlays made, hidden, for the screens attached.
// Each suite runs in its own process with its own screens (a layout is fixed when the Qt application starts):
// see CMakeLists.txt.
#include "app/App.h"
#include "app/Startup.h"
#include "platform/core/Runtime.h"
#include "platform/plugin/OverlayInspection.h"
#include "settings/SettingsModule.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempHome.h"
#include "tint/TintModule.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

const QString CreateFailed = "Can't create overlay window!";

// Where the overlay stands, checking on the way that it was made and is still hidden.
std::optional<QRect> Placed(const std::shared_ptr<platform::OverlayWindowMBS>& overlay)
{
    const auto inspection = platform::InspectOverlay(*overlay);
    EXPECT_TRUE(inspection) << "the overlay was not created";
    EXPECT_FALSE(inspection && inspection->shown) << "an overlay stays hidden until the panel shows it";
    return inspection ? std::optional(inspection->geometry) : std::nullopt;
}

// One launch's Open event, with a message box answered as a person would (OK), should one come up.
class OpenEvent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsModule::InitializeValues();
        TintModule::OverlayMain.reset();
        TintModule::OverlaySecond.reset();
        LoadPluginEntryPoints();
    }

    void Open()
    {
        const auto app = platform::RuntimeNewObject<App>();
        app->Event_Open();
    }

    // Opens on the run's screens: the main overlay covers the main screen (1440 x 900, the overlay taller than it)
    // on every layout, the second overlay covers `second` or is not made, and no message comes up.
    void OpenAndExpectOverlays(const std::optional<QRect>& second)
    {
        Open();
        ASSERT_TRUE(TintModule::OverlayMain);
        EXPECT_EQ(Placed(TintModule::OverlayMain), QRect(0, 0, 1440, 1080));
        if (second) {
            ASSERT_TRUE(TintModule::OverlaySecond);
            EXPECT_EQ(Placed(TintModule::OverlaySecond), *second);
        } else {
            EXPECT_EQ(TintModule::OverlaySecond, nullptr);
        }
        EXPECT_EQ(boxes.answered(), 0);
    }

    TempHome home;
    ModalAnswer boxes { [](QWidget* box) { ModalAnswer::pressButton(box, "OK"); }, 2 };
};

// screens/one.json: 1440 x 900.
using OverlaysOnOneScreen = OpenEvent;

TEST_F(OverlaysOnOneScreen, OneOverlayTallerThanTheScreenAndTheSettingsLoaded)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    home.writeSettings("#Darkness 42\n#MyTint Blue\n");
    OpenAndExpectOverlays(std::nullopt);
    EXPECT_EQ(SettingsModule::Darkness, 42);
    EXPECT_EQ(SettingsModule::TintName, "Blue");
    EXPECT_EQ(TintModule::CurrentTintColor, platform::RuntimeRGBA(127, 0, 0, 0));
    EXPECT_EQ(TintModule::OverlayWidth, 1440);
    EXPECT_EQ(TintModule::OverlayHeight, 1080);
}

// screens/two.json: the main screen 1440 x 900 and, to its left and 100 pixels lower, 1280 x 1000.
using OverlaysOnTwoScreens = OpenEvent;

TEST_F(OverlaysOnTwoScreens, TheSecondOverlayCoversTheSecondScreenInMainScreenCoordinates)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    OpenAndExpectOverlays(QRect(-1280, 100, 1280, 1050));
}

// screens/three.json: only the main screen is tinted.
using OverlaysOnThreeScreens = OpenEvent;

TEST_F(OverlaysOnThreeScreens, OnlyTheMainScreenGetsAnOverlay)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    OpenAndExpectOverlays(std::nullopt);
}

// On a platform where no overlay can be made (Qt's minimal platform), the user is told and start-up goes on.
using OverlayCreateFails = OpenEvent;

TEST_F(OverlayCreateFails, TheUserIsToldAndTheOverlayStaysInPlace)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    home.writeSettings("#Darkness 42\n");
    Open();
    EXPECT_EQ(boxes.texts(), QStringList { CreateFailed });
    ASSERT_TRUE(TintModule::OverlayMain) << "a failed overlay stays in its value";
    EXPECT_EQ(TintModule::OverlaySecond, nullptr);
    EXPECT_EQ(SettingsModule::Darkness, 42);
}

// screens/two-oversized.json: two screens larger than any window the overlay can make, so both overlays fail.
using BothOverlaysFail = OpenEvent;

TEST_F(BothOverlaysFail, TheUserIsToldTwiceAndBothOverlaysStayInPlace)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    Open();
    EXPECT_EQ(boxes.texts(), (QStringList { CreateFailed, CreateFailed }));
    EXPECT_TRUE(TintModule::OverlayMain);
    EXPECT_TRUE(TintModule::OverlaySecond);
}

} // namespace
