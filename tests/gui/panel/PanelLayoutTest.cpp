// The control panel as it is built: the window, its controls at their designed places with their design values,
// before and after the open handlers, and the getters that reach them and the menu items.
#include "platform/core/Runtime.h"
#include "settings/SettingsModule.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tint/TintModule.h"
#include "ui/MenuBar1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

using PanelLayout = PanelTest;

// What a getter gave, and the name it should carry.
template<class T> struct Found
{
    // The expected name, compared with the object's Name().
    const char* name;
    // Null when the getter found nothing.
    std::shared_ptr<T> object;
};

// N comes from the array's type, so every entry is checked. The ASSERT returns from this helper at
// the first null, skipping the entries after it.
template<class T, std::size_t N> void ExpectEachNamed(const Found<T> (&found)[N])
{
    for (const auto& f : found) {
        ASSERT_NE(f.object, nullptr) << f.name;
        EXPECT_EQ(f.object->Name(), f.name);
    }
}

TEST_F(PanelLayout, TheWindowIsAFixedPanelWithTheMainMenuBar)
{
    const auto panel = OpenPanel();
    QMainWindow* window = panel->NativeWindow();
    EXPECT_EQ(window->windowTitle(), "Orvane");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(panel->Width(), 300);
    EXPECT_EQ(panel->Height(), 115);
    // Equal minimum and maximum sizes mean the panel cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the panel cannot be resized";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The panel carries the shared menu bar, not a copy of its own.
    EXPECT_EQ(panel->MenuBar(), MenuBar1::SharedInstance());
    ASSERT_NE(window->menuBar(), nullptr);
    // Counts the menu bar's top-level actions.
    EXPECT_EQ(window->menuBar()->actions().size(), 4);
    // A second ImplicitInstance call must return the same object, not build a second panel.
    EXPECT_EQ(Window1::ImplicitInstance(), panel) << "naming the panel again finds the open one";
}

TEST_F(PanelLayout, TheControlsStandAtTheirDesignedPlaces)
{
    const auto panel = OpenPanel();
    // A null qtClass or text means that property is not checked.
    const struct
    {
        const char* name;
        const char* qtClass;
        QRect geometry;
        const char* text;
    } controls[] = {
        { "TintColor", "QComboBox", { 20, 46, 97, 20 }, nullptr },
        { "DarknessSlider", "QSlider", { 135, 83, 145, 16 }, nullptr },
        { "Checkbox1", "QCheckBox", { 245, 19, 28, 20 }, "" },
        { "StaticText1", "QLabel", { 20, 18, 97, 20 }, "Tint Color" },
        { "StaticText2", "QLabel", { 135, 55, 145, 20 }, "Tint Darkness" },
        { "StaticText3", "QLabel", { 27, 77, 57, 20 }, "My Tint" },
        { "Sample", nullptr, { 88, 77, 22, 22 }, nullptr },
        { "StaticText4", "QLabel", { 162, 18, 78, 20 }, "Orvane On" },
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = Widget<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        // Sample has no class given, so only its place, visibility and state are checked.
        if (c.qtClass) {
            EXPECT_TRUE(widget->inherits(c.qtClass));
        }
        // Geometry is relative to the parent, as x, y, width, height.
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());
        // Text is compared only for labels and the check box. The box's empty text means it has no
        // caption, which is why ClickCheckbox aims at the indicator.
        if (auto* label = qobject_cast<QLabel*>(widget); label && c.text) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* box = qobject_cast<QCheckBox*>(widget); box && c.text) {
            EXPECT_EQ(box->text(), c.text);
        }
    }
    auto* slider = Widget<QSlider>("DarknessSlider");
    // The slider runs from 30 to 230, with a step of 1 and a page of 10. For example, 85 becomes
    // 86 after Right and 96 after PageUp.
    EXPECT_EQ(slider->minimum(), 30);
    EXPECT_EQ(slider->maximum(), 230);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), 10);
}

// The open handlers fill in the saved state: the design values (no rows, slider value 0, box off, white swatch)
// never reach the program.
TEST_F(PanelLayout, TheOpenHandlersShowTheSavedState)
{
    // Values unlike the design values, so what shows can only have come from the open handlers.
    SettingsModule::TintName = "Yellow";
    SettingsModule::Darkness = 120;
    SettingsModule::MyTintColor = platform::RuntimeRGBA(1, 2, 3, 0);
    const auto panel = OpenPanel();
    auto* popup = Widget<QComboBox>("TintColor");
    // Exactly five rows: the design has none, so each row was added at opening.
    ASSERT_EQ(popup->count(), 5);
    const QStringList rows { "Gray", "Blue", "Yellow", "Pink", "My Tint" };
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_EQ(popup->itemText(row), rows[row]);
    EXPECT_EQ(popup->currentText(), "Yellow");
    EXPECT_EQ(panel->DarknessSlider()->Value(), 120);
    EXPECT_EQ(SettingsModule::Darkness, 120);
    // The getter, the setting and the native slider must all read 120.
    EXPECT_EQ(Widget<QSlider>("DarknessSlider")->value(), 120);
    // The box stays off because SetUp left TintState "Off".
    EXPECT_FALSE(panel->Checkbox1()->Value());
    EXPECT_EQ(panel->Sample()->FillColor(), platform::RuntimeRGBA(1, 2, 3, 0));
    // With the tint off, opening must not show the overlay.
    EXPECT_FALSE(Shown(TintModule::OverlayMain));
}

TEST_F(PanelLayout, TheGettersFindTheirControlsAndMenuItemsByName)
{
    const auto panel = OpenPanel();
    // Each getter's result is stored under the name it should carry, so a failure names the
    // control.
    const Found<platform::Control> controls[] = {
        { "TintColor", panel->TintColor() },
        { "DarknessSlider", panel->DarknessSlider() },
        { "Checkbox1", panel->Checkbox1() },
        { "StaticText1", panel->StaticText1() },
        { "StaticText2", panel->StaticText2() },
        { "StaticText3", panel->StaticText3() },
        { "Sample", panel->Sample() },
        { "StaticText4", panel->StaticText4() },
    };
    ExpectEachNamed(controls);
    const Found<platform::MenuItem> items[] = {
        { "HelpMenu", panel->HelpMenu() },
        { "HelpAbout", panel->HelpAbout() },
        { "HelpShowHelp", panel->HelpShowHelp() },
        { "CheckforUpdateMenu", panel->CheckforUpdateMenu() },
        { "CheckforUpdateCheckNow", panel->CheckforUpdateCheckNow() },
        { "ShortcutOptionsMenu", panel->ShortcutOptionsMenu() },
        { "ShortcutOptionsCommandOptionz", panel->ShortcutOptionsCommandOptionz() },
        { "ShortcutOptionsOptionz", panel->ShortcutOptionsOptionz() },
        { "ShortcutOptionsOptionx", panel->ShortcutOptionsOptionx() },
        { "FileMenu", panel->FileMenu() },
        { "FilePrintHelp", panel->FilePrintHelp() },
    };
    // The same check for the menu items.
    ExpectEachNamed(items);
}

} // namespace
