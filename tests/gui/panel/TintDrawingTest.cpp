// The tint drawing: the colour chosen from the panel's popup text, the darkness as the fill's alpha, one layer of
// tint however often it is drawn, and the overlay's own size.
#include "app/PluginEntryTable.h"
#include "platform/core/Runtime.h"
#include "settings/SettingsModule.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tint/TintModule.h"

#include <gtest/gtest.h>

namespace {

using TintDrawing = PanelTest;

// Puts the text into the popup as its selected row (an empty text: no row selected), the box left off so that
// nothing but the test draws.
void SelectPopupText(const std::shared_ptr<Window1>& panel, const platform::String& text)
{
    const auto popup = panel->TintColor();
    if (text.empty()) {
        popup->SetListIndex(-1);
        return;
    }
    for (platform::Integer row = 0; row < popup->ListCount(); ++row) {
        popup->SetListIndex(row);
        if (popup->Text() == text)
            return;
    }
    popup->AddRow(text);
    popup->SetListIndex(popup->ListCount() - 1);
}

TEST_F(TintDrawing, ThePopupTextChoosesTheColourAndAnyOtherTextKeepsThePreviousOne)
{
    SettingsModule::TintName = "";
    const auto panel = OpenPanel();
    SettingsModule::MyTintColor = platform::RuntimeRGBA(10, 200, 30, 0);
    // In order: each drawing may keep the colour of the one before.
    const struct
    {
        const char* text;
        int red, green, blue;
    } cases[] = {
        { "", 127, 0, 0 }, // no row yet: the start colour, dark red
        { "Gray", 127, 127, 127 },
        { "Purple", 127, 127, 127 },
        { "Blue", 0, 0, 127 },
        { "", 0, 0, 127 },
        { "Yellow", 127, 127, 0 },
        { "Pink", 127, 0, 0 },
        { "My Tint", 10, 200, 30 },
        { "Gray ", 10, 200, 30 },
        { "gRAY", 127, 127, 127 },
        { "YELLOW", 127, 127, 0 },
        { "my tint", 10, 200, 30 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("popup text \"") + c.text + "\"");
        SelectPopupText(panel, c.text);
        TintModule::ApplyTintMain();
        EXPECT_EQ(TintModule::CurrentTintColor & 0xFFFFFF, platform::RuntimeRGBA(c.red, c.green, c.blue, 0));
        EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(c.red, c.green, c.blue, 85)));
    }
}

TEST_F(TintDrawing, MyTintIsTakenAtTheMomentOfDrawing)
{
    SettingsModule::TintName = "My Tint";
    OpenPanel();
    for (const auto color : { platform::RuntimeRGBA(10, 20, 30, 0), platform::RuntimeRGBA(200, 100, 0, 0) }) {
        SettingsModule::MyTintColor = color;
        TintModule::ApplyTintMain();
        EXPECT_TRUE(AllPixelsAre(
            Surface(TintModule::OverlayMain), Tinted((color >> 16) & 255, (color >> 8) & 255, color & 255, 85)));
    }
}

// The darkness is the fill's alpha in steps of 1/255; values that only an edited settings file holds are clamped
// to clear and opaque.
TEST_F(TintDrawing, TheDarknessIsTheAlphaOfTheFill)
{
    SettingsModule::TintName = "Blue";
    OpenPanel();
    const struct
    {
        platform::Integer darkness;
        int alpha;
    } cases[] = { { 30, 30 }, { 85, 85 }, { 230, 230 }, { 0, 0 }, { 255, 255 }, { 300, 255 }, { -40, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.darkness);
        SettingsModule::Darkness = c.darkness;
        TintModule::ApplyTintMain();
        EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(0, 0, 127, c.alpha)));
    }
}

// Every drawing clears before it fills, so the overlay holds one layer: drawing again changes nothing, and a
// lighter darkness lightens the screen again.
TEST_F(TintDrawing, TheOverlayHoldsOneLayerOfTint)
{
    OpenPanel();
    SettingsModule::Darkness = 230;
    TintModule::ApplyTintMain();
    SettingsModule::Darkness = 30;
    TintModule::ApplyTintMain();
    const QImage once = Surface(TintModule::OverlayMain);
    EXPECT_TRUE(AllPixelsAre(once, Tinted(127, 127, 127, 30)));
    TintModule::ApplyTintMain();
    EXPECT_EQ(Surface(TintModule::OverlayMain), once);
}

// The fill covers the overlay as it was created, whatever the main overlay's computed size says.
TEST_F(TintDrawing, TheFillCoversTheOverlaysOwnSize)
{
    TintModule::OverlayWidth = 8;
    TintModule::OverlayHeight = 8;
    OpenPanel();
    TintModule::ApplyTintMain();
    const QImage surface = Surface(TintModule::OverlayMain);
    EXPECT_EQ(surface.size(), QSize(OverlayWidth, OverlayHeight));
    EXPECT_TRUE(AllPixelsAre(surface, Tinted(127, 127, 127, 85)));
    TintModule::OverlayWidth = 0;
    TintModule::OverlayHeight = 0;
}

// An overlay whose creation failed has no context: switching the tint on shows and draws it without harm, and
// the colour is still chosen.
TEST_F(TintDrawing, AnOverlayWithoutContextIsPassedOver)
{
    TintModule::OverlayMain = platform::RuntimeNewObject<platform::OverlayWindowMBS>();
    SettingsModule::TintName = "Blue";
    OpenPanel();
    ClickCheckbox(Widget<QWidget>("Checkbox1"));
    EXPECT_EQ(SettingsModule::TintState, "On");
    EXPECT_EQ(TintModule::CurrentTintColor, platform::RuntimeRGBA(0, 0, 127, 0));
}

} // namespace
