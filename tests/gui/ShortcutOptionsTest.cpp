/*
 * Checks the three items of the shortcut options menu: choosing one through its Qt action stores a
 * mode number in SettingsModule::HotKeyMode and leaves the check mark on that item alone. SetUp
 * registers a new App, gives it the shared MenuBar1, binds the menu handlers and only then zeroes
 * the mode. TearDown unregisters the app and clears the shared bar pointer, which SetUp clears
 * again before it asks for the bar.
 */
#include "app/App.h"
#include "app/Startup.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "settings/SettingsModule.h"
#include "ui/MenuBar1.h"

#include <QAction>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

// The application object with the main menu bar and its menu commands bound, as start-up leaves it.
class ShortcutOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pointer is cleared before SharedInstance() is called, so the bar handed to the app
        // is not one left from an earlier test.
        MenuBar1::sharedInstance = nullptr;
        RuntimeRegisterAppObject(std::make_shared<App>());
        AppInstance()->SetMenuBar(MenuBar1::SharedInstance());
        RegisterAppMenuHandlers();
        // This runs after the handlers are bound, and the test's first expectation is that no item
        // has a check mark until a command runs.
        SettingsModule::HotKeyMode = 0;
    }
    void TearDown() override
    {
        RuntimeRegisterAppObject(nullptr);
        MenuBar1::sharedInstance = nullptr;
    }

    // The options whose items have a check mark, in menu order.
    static std::string CheckMarks()
    {
        std::string marks;
        const auto menu = MenuBar1::SharedInstance()->Child("ShortcutOptionsMenu");
        // Checked names are joined with single spaces, so two checked items would read "Optionx
        // Optionz" and fail any single-name expectation.
        for (const std::string option : { "Optionx", "Optionz", "CommandOptionz" }) {
            if (menu->Child("ShortcutOptions" + option)->Checked())
                marks += (marks.empty() ? "" : " ") + option;
        }
        return marks;
    }
};

TEST_F(ShortcutOptions, EachCommandSetsTheHotKeyModeAndLeavesOneCheckMark)
{
    EXPECT_EQ(CheckMarks(), "") << "no check mark before a command or the control panel sets one";
    struct Case
    {
        const char* item;
        Integer mode;
        const char* checked;
    };
    // Optionz is chosen twice in a row: choosing the checked item again keeps mode 2 and its one
    // mark. Each item has its own mode: Optionx 1, Optionz 2, CommandOptionz 3.
    const Case cases[] = {
        { "ShortcutOptionsOptionz", 2, "Optionz" },
        { "ShortcutOptionsOptionz", 2, "Optionz" },
        { "ShortcutOptionsOptionx", 1, "Optionx" },
        { "ShortcutOptionsCommandOptionz", 3, "CommandOptionz" },
        { "ShortcutOptionsOptionx", 1, "Optionx" },
    };
    for (const auto& c : cases) {
        // Chosen as a person does, through the item's action.
        MenuBar1::SharedInstance()->_Lookup(c.item)->NativeAction()->trigger();
        EXPECT_EQ(SettingsModule::HotKeyMode, c.mode) << c.item;
        EXPECT_EQ(CheckMarks(), c.checked) << c.item;
    }
    // The handler is called directly here, and its return value is true.
    EXPECT_TRUE(AppInstance()->_ShortcutOptionsOptionz_Action()) << "the command is reported as handled";
}

TEST_F(ShortcutOptions, WithoutAMenuBarTheCommandRaisesNilObjectException)
{
    // With the app's menu bar removed, the handler throws NilObjectException instead of returning.
    AppInstance()->SetMenuBar(nullptr);
    EXPECT_THROW(AppInstance()->_ShortcutOptionsOptionx_Action(), NilObjectException);
}

} // namespace
