// The panel worked as a person works it: the saved state at opening, the check box, the tint popup, the darkness
// slider and the custom-colour swatch, and what each does to the overlay.
#include "app/PluginEntryTable.h"
#include "platform/core/Runtime.h"
#include "settings/SettingsModule.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tint/TintModule.h"

#include <QColorDialog>
#include <QComboBox>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using PanelBehaviour = PanelTest;

TEST_F(PanelBehaviour, TheSavedTintNameSelectsItsRowInAnyCase)
{
    const struct
    {
        const char* saved;
        int row;
    } cases[] = { { "Gray", 0 }, { "gray", 0 }, { "BLUE", 1 }, { "Pink", 3 }, { "my tint", 4 }, { "", -1 },
        { "Purple", -1 }, { "Gray ", -1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("saved \"") + c.saved + "\"");
        SettingsModule::TintName = c.saved;
        const auto panel = OpenPanel();
        EXPECT_EQ(panel->TintColor()->ListIndex(), c.row);
        EXPECT_EQ(Widget<QComboBox>("TintColor")->currentIndex(), c.row);
        panel->Close();
    }
}

// "On" in any case switches the tint on while the panel opens, drawn in the saved tint; anything else leaves it
// off and the overlay untouched.
TEST_F(PanelBehaviour, ASavedOnStateSwitchesTheTintOnAtOpening)
{
    const struct
    {
        const char* saved;
        bool on;
    } cases[] = { { "On", true }, { "on", true }, { "ON", true }, { "oN", true }, { "Off", false }, { "", false },
        { "Onn", false }, { " On", false } };
    SettingsModule::TintName = "Blue";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("saved \"") + c.saved + "\"");
        ASSERT_EQ(Plugin::Create(*TintModule::OverlayMain, 0, 0, OverlayWidth, OverlayHeight), 0); // cleared
        SettingsModule::TintState = c.saved;
        const auto panel = OpenPanel();
        EXPECT_EQ(panel->Checkbox1()->Value(), c.on);
        EXPECT_EQ(SettingsModule::TintState, c.on ? "On" : c.saved);
        EXPECT_EQ(Shown(TintModule::OverlayMain), c.on);
        EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), c.on ? Tinted(0, 0, 127, 85) : 0));
        panel->Close();
    }
}

TEST_F(PanelBehaviour, TheCheckBoxSwitchesTheTintOnAndOff)
{
    SettingsModule::TintName = "Pink";
    OpenPanel();
    auto* box = Widget<QWidget>("Checkbox1");
    ClickCheckbox(box);
    EXPECT_EQ(SettingsModule::TintState, "On");
    EXPECT_TRUE(Shown(TintModule::OverlayMain));
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(127, 0, 0, 85)));
    ClickCheckbox(box);
    EXPECT_EQ(SettingsModule::TintState, "Off");
    EXPECT_FALSE(Shown(TintModule::OverlayMain));
}

TEST_F(PanelBehaviour, WithTheTintOnTheTintAndTheDarknessShowAtOnce)
{
    SettingsModule::TintState = "On";
    OpenPanel();
    ChooseTint(Widget<QWidget>("TintColor"), "Yellow");
    EXPECT_EQ(SettingsModule::TintName, "Yellow");
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(127, 127, 0, 85)));

    auto* slider = Widget<QSlider>("DarknessSlider");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(SettingsModule::Darkness, 86);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(SettingsModule::Darkness, 96);
    EXPECT_TRUE(Shown(TintModule::OverlayMain));
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(127, 127, 0, 96)));
}

// With the tint off the choices are only stored; checking the box later draws the last of them.
TEST_F(PanelBehaviour, WithTheTintOffTheChoicesWaitForTheCheckBox)
{
    OpenPanel();
    ChooseTint(Widget<QWidget>("TintColor"), "Blue");
    auto* slider = Widget<QSlider>("DarknessSlider");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(SettingsModule::TintName, "Blue");
    EXPECT_EQ(SettingsModule::Darkness, 75);
    EXPECT_FALSE(Shown(TintModule::OverlayMain));
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), 0)) << "nothing is drawn while the tint is off";

    ClickCheckbox(Widget<QWidget>("Checkbox1"));
    EXPECT_TRUE(Shown(TintModule::OverlayMain));
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(0, 0, 127, 75)));
}

// The swatch: Shift held when the button is released gives the default custom colour without the picker;
// otherwise the picker decides, and cancelling it keeps the colour.
TEST_F(PanelBehaviour, TheSwatchChoosesTheCustomColour)
{
    const platform::Color before = platform::RuntimeRGBA(1, 2, 3, 0);
    const struct
    {
        const char* what;
        Qt::KeyboardModifiers atPress, atRelease;
        const char* button; // the picker's button pressed, if it comes up
        bool picker;
        platform::Color after;
    } cases[] = {
        { "Shift held at release", Qt::NoModifier, Qt::ShiftModifier, "Cancel", false,
            platform::RuntimeRGBA(125, 125, 93, 0) },
        { "Shift held only at press", Qt::ShiftModifier, Qt::NoModifier, "Cancel", true, before },
        { "picker cancelled", Qt::NoModifier, Qt::NoModifier, "Cancel", true, before },
        { "picker accepted", Qt::NoModifier, Qt::NoModifier, "OK", true, platform::RuntimeRGBA(10, 20, 30, 0) },
    };
    OpenPanel();
    auto* swatch = Widget<QWidget>("Sample");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsModule::MyTintColor = before;
        const ModalAnswer picker([&c](QWidget* dialog) {
            if (auto* colors = qobject_cast<QColorDialog*>(dialog))
                colors->setCurrentColor(QColor(10, 20, 30));
            ModalAnswer::pressButton(dialog, c.button);
        });
        QTest::mousePress(swatch, Qt::LeftButton, c.atPress, swatch->rect().center());
        QTest::mouseRelease(swatch, Qt::LeftButton, c.atRelease, swatch->rect().center());
        EXPECT_EQ(picker.answered(), c.picker ? 1 : 0);
        if (c.picker) {
            EXPECT_EQ(picker.texts(), QStringList { "Select a Color" });
        }
        EXPECT_EQ(SettingsModule::MyTintColor, c.after);
        EXPECT_EQ(Window1::ImplicitInstance()->Sample()->FillColor(), c.after);
    }
}

// A new custom colour reaches the screen only at the next drawing.
TEST_F(PanelBehaviour, ANewCustomColourShowsAtTheNextDrawing)
{
    SettingsModule::TintName = "My Tint";
    SettingsModule::TintState = "On";
    SettingsModule::MyTintColor = platform::RuntimeRGBA(1, 2, 3, 0);
    OpenPanel();
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(1, 2, 3, 85)));
    auto* swatch = Widget<QWidget>("Sample");
    QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
    QTest::mouseRelease(swatch, Qt::LeftButton, Qt::ShiftModifier, swatch->rect().center());
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(1, 2, 3, 85)));

    auto* slider = Widget<QSlider>("DarknessSlider");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(125, 125, 93, 84)));
}

} // namespace
