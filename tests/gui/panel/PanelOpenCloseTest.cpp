// The panel's own events: opening places it and sets the "Shortcut Options" check marks; closing saves the
// settings and ends the program with 0.
#include "platform/core/Application.h"
#include "settings/SettingsModule.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tests/support/RunUntilTheRunEnds.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSlider>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using PanelOpenClose = PanelTest;

TEST_F(PanelOpenClose, OpeningPlacesThePanelAndChecksTheActingHotKey)
{
    // HotKeyMode: "Option-x", "Option-z", "Command-Option-z".
    const struct
    {
        platform::Integer mode;
        bool x, z, commandZ;
    } cases[] = { { 1, true, false, false }, { 2, false, true, false }, { 3, false, false, true },
        { 0, false, false, true }, { 4, false, false, true }, { -1, false, false, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SettingsModule::HotKeyMode = c.mode;
        SettingsModule::PanelTop = 100 + c.mode;
        SettingsModule::PanelLeft = 40 + c.mode;
        const auto panel = OpenPanel();
        EXPECT_EQ(panel->Top(), 100 + c.mode);
        EXPECT_EQ(panel->Left(), 40 + c.mode);
        EXPECT_EQ(panel->ShortcutOptionsOptionx()->Checked(), c.x);
        EXPECT_EQ(panel->ShortcutOptionsOptionz()->Checked(), c.z);
        EXPECT_EQ(panel->ShortcutOptionsCommandOptionz()->Checked(), c.commandZ);
        panel->Close();
    }
}

// The user closes the panel, or the session ends (a termination signal, the session manager's logout request): the
// settings file gets the state of the moment, with the panel's live position, and the run ends with 0 even though the
// event loop would go on without windows.
TEST_F(PanelOpenClose, ClosingThePanelOrEndingTheSessionSavesTheSettingsAndQuitsWithZero)
{
    struct Ending
    {
        const char* name;
        void (*end)(QMainWindow* panel);
    };
    const Ending endings[] = {
        { "the close button", [](QMainWindow* panel) { panel->close(); } },
        { "SIGTERM", [](QMainWindow*) { std::raise(SIGTERM); } },
        { "the session manager's logout request",
            [](QMainWindow*) { emit qGuiApp->commitDataRequest(*qGuiApp->findChild<QSessionManager*>()); } },
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        SetUp();
        SettingsModule::TintName = "Pink";
        const auto panel = OpenPanel();
        ClickCheckbox(Widget<QWidget>("Checkbox1"));
        panel->SetTop(222);
        panel->SetLeft(33);
        EXPECT_EQ(RunUntilTheRunEnds([&ending, window = panel->NativeWindow()] { ending.end(window); }), 0);
        EXPECT_EQ(platform::RuntimeGetImplicitWindow("Window1.Window1"), nullptr);
        const QByteArray saved = home.readSettings();
        EXPECT_TRUE(saved.contains("#Window1Position 222,33\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("#MyTint Pink\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("#Glasses On\n")) << saved.toStdString();
        TearDown();
    }
}

// A darkness edited by hand outside the slider's range goes through a launch unchanged: the slider shows the
// nearest end, but neither the value nor the file is rewritten unless the user moves it.
TEST_F(PanelOpenClose, ADarknessOutsideTheSlidersRangeIsKeptThroughALaunch)
{
    const struct
    {
        platform::Integer loaded;
        int shown;
    } cases[] = { { 500, 230 }, { 0, 30 }, { -7, 30 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        SettingsModule::Darkness = c.loaded;
        const auto panel = OpenPanel();
        EXPECT_EQ(Widget<QSlider>("DarknessSlider")->value(), c.shown);
        EXPECT_EQ(panel->DarknessSlider()->Value(), c.loaded);
        EXPECT_EQ(SettingsModule::Darkness, c.loaded);
        SettingsModule::SaveSettings();
        EXPECT_TRUE(home.readSettings().contains("#Darkness " + QByteArray::number(c.loaded) + "\n"));
        panel->Close();
    }
}

} // namespace
