/*
 * Tests the shared main menu bar: its structure, name lookup, check marks shared across windows,
 * and the way choosing an item dispatches to the application. Each test gets a fresh bar and a
 * RecordingApp registered as the application object, which logs the names of the menu handlers
 * that run. BarWindow shows the bar the way a real window would, and TearDown closes those windows
 * and flushes pending deletions before unregistering the application.
 */
#include "ui/MenuBar1.h"

#include "platform/core/Application.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PropertyBlob.h"
#include "platform/ui/Window.h"
#include "tests/support/MenuAction.h"
#include "ui/PropertyBlobBuilder.h"
#include "ui/WindowClass.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The window's properties are built once, at compile time. They give its size and title, make it
// visible and turn on the menu bar that Layout installs.
constexpr auto kWindowBlob = PropertyBlobBuilder::Freeze([] {
    using namespace PropertyBlobBuilder;
    return Blob(Int("Width", 300), Int("Height", 115), Bool("Resizeable", false), Str("Title", "With the main bar"),
        Bool("Visible", true), Bool("MenuBarVisible", true));
});

// A window showing the main menu bar, as the control panel does; two classes, for two windows showing one bar.
template<int N> class BarWindow : public Window
{
public:
    // Each N gets its own class name, so BarWindow<1> and BarWindow<2> are separate implicit
    // instances and can be open at the same time.
    static inline const std::string kClassName = "BarWindow" + std::to_string(N) + ".BarWindow" + std::to_string(N);
    BarWindow()
        : Window(kClassName)
    { }
    static std::shared_ptr<BarWindow> ImplicitInstance()
    {
        return WindowClass::ImplicitInstance<BarWindow>(kClassName.c_str());
    }

protected:
    void Layout() override
    {
        // Every BarWindow installs the same SharedInstance rather than a copy, which is what lets
        // one SetChecked show in both windows.
        SetMenuBar(MenuBar1::SharedInstance());
        RuntimeMassPropertySetter(*this, kWindowBlob);
    }
    void CreateControls() override { }
};

// An application that records which bound handler ran.
class RecordingApp : public Application
{
public:
    std::vector<std::string> ran;
    void Bind(const std::string& name)
    {
        // The lambda copies name, so each bound handler records its own name even though the
        // argument is a reference.
        _AddMenuHandler(name, [this, name] {
            ran.push_back(name);
            return true;
        });
    }
};

class MainMenuBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing the shared instance forces SharedInstance to build a new bar, so no check mark
        // or state carries over from another test.
        MenuBar1::sharedInstance = nullptr;
        app = std::make_shared<RecordingApp>();
        // Menu handlers are registered on the application object, so RecordingApp has to be
        // registered before any item is chosen.
        RuntimeRegisterAppObject(app);
    }
    void TearDown() override
    {
        // Implicit windows opened by a test are looked up by class name and closed; windows that
        // were never opened are skipped.
        for (const auto& name : { BarWindow<1>::kClassName, BarWindow<2>::kClassName }) {
            if (const auto open = RuntimeGetImplicitWindow(name))
                open->Close();
        }
        // Posted events are delivered first and deferred deletes after them, so closed windows are
        // destroyed while the application object is still registered.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RuntimeRegisterAppObject(nullptr);
        MenuBar1::sharedInstance = nullptr;
    }
    std::shared_ptr<RecordingApp> app;
};

// The subclasses are tested by dynamic_cast in this order, and anything that matches neither is
// reported as a plain MenuItem.
std::string ClassOf(const MenuItem& item)
{
    if (dynamic_cast<const ApplicationMenuItem*>(&item))
        return "ApplicationMenuItem";
    if (dynamic_cast<const AppleMenuItem*>(&item))
        return "AppleMenuItem";
    return "MenuItem";
}

// One line per item, depth first, in the order shown: where it stands, its name, caption and class, and any
// setting that is not what every item of the bar has (AutoEnable and Visible true, no shortcut, no check mark).
void Describe(const MenuItem& parent, const std::string& where, std::vector<std::string>& out)
{
    // The recursion passes the item's own name as where for its children, so each line names its
    // parent; for example, Print Help appears under FileMenu.
    for (Integer i = 0; i < parent.Count(); ++i) {
        const auto item = parent.Item(i);
        std::string line = where + " " + item->Name() + " '" + item->Text() + "' " + ClassOf(*item);
        if (!item->AutoEnable() || !item->Visible())
            line += " hidden or not auto-enabled";
        // A shortcut counts whether it is set on the item or directly on its native QAction.
        if (!item->KeyboardShortcut().empty() || !item->NativeAction()->shortcut().isEmpty())
            line += " with a shortcut";
        if (item->NativeAction()->isCheckable())
            line += " with a check mark";
        out.push_back(line);
        Describe(*item, item->Name(), out);
    }
}

// A second SharedInstance call must return the same object, and the bar must hold exactly these
// lines. The trailing space in 'Help ' is part of the caption.
TEST_F(MainMenuBar, IsBuiltOnceWithItsMenusAndItemsInOrder)
{
    const auto bar = MenuBar1::SharedInstance();
    EXPECT_EQ(MenuBar1::SharedInstance(), bar);
    std::vector<std::string> items;
    Describe(*bar, "bar", items);
    const std::vector<std::string> expected = {
        "bar FileMenu 'File' MenuItem",
        "FileMenu FilePrintHelp 'Print Help' MenuItem",
        "bar ShortcutOptionsMenu 'Shortcut Options' MenuItem",
        "ShortcutOptionsMenu ShortcutOptionsOptionx 'Option-x' MenuItem",
        "ShortcutOptionsMenu ShortcutOptionsOptionz 'Option-z' MenuItem",
        "ShortcutOptionsMenu ShortcutOptionsCommandOptionz 'Command-Option-z' MenuItem",
        "bar CheckforUpdateMenu 'Check for Update' ApplicationMenuItem",
        "CheckforUpdateMenu CheckforUpdateCheckNow 'Check Now' MenuItem",
        "bar HelpMenu 'Help ' MenuItem",
        "HelpMenu HelpShowHelp 'Show Help' MenuItem",
        "HelpMenu HelpAbout 'About...' AppleMenuItem",
    };
    EXPECT_EQ(items, expected);
}

// The cases show that _Lookup finds an item at any depth and ignores case ("helpabout" finds
// HelpAbout), and that a name not in the bar gives null.
TEST_F(MainMenuBar, LookupFindsAnItemAtAnyDepthAndChildOnlyAmongTheDirectOnes)
{
    const auto bar = MenuBar1::SharedInstance();
    struct Case
    {
        const char* name;
        const char* caption; // nullptr: not found
    };
    const Case cases[] = {
        { "ShortcutOptionsOptionx", "Option-x" },
        { "HelpMenu", "Help " },
        { "helpabout", "About..." },
        { "Edit", nullptr },
    };
    for (const auto& c : cases) {
        const auto found = bar->_Lookup(c.name);
        if (!c.caption) {
            EXPECT_EQ(found, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->Text(), c.caption) << c.name;
    }
    // Child looks only at direct children, so the nested item is missing from the bar itself but
    // is the very object _Lookup returns when reached through its menu.
    EXPECT_EQ(bar->Child("ShortcutOptionsOptionx"), nullptr);
    EXPECT_EQ(
        bar->Child("ShortcutOptionsMenu")->Child("ShortcutOptionsOptionx"), bar->_Lookup("ShortcutOptionsOptionx"));
}

TEST_F(MainMenuBar, EveryWindowShowingTheBarShowsItsCheckMarks)
{
    // Both windows are opened before the check is set, so the change has to reach a menu that
    // already exists in each window.
    const auto first = BarWindow<1>::ImplicitInstance();
    const auto second = BarWindow<2>::ImplicitInstance();
    QStringList titles;
    for (QAction* menu : first->NativeWindow()->menuBar()->actions())
        titles << menu->text();
    // The native menu bar's top-level titles must match the bar's menus in order, trailing space
    // included.
    EXPECT_EQ(titles, (QStringList { "File", "Shortcut Options", "Check for Update", "Help " }));

    // Only Option-z is checked; Option-x staying unchecked shows that the check mark stayed on the
    // one item.
    MenuBar1::SharedInstance()->_Lookup("ShortcutOptionsOptionz")->SetChecked(true);
    for (const Window* window : { static_cast<Window*>(first.get()), static_cast<Window*>(second.get()) }) {
        const QAction* optionz = MenuAction(window->NativeWindow(), "Shortcut Options", "Option-z");
        const QAction* optionx = MenuAction(window->NativeWindow(), "Shortcut Options", "Option-x");
        ASSERT_TRUE(optionz && optionx) << window->FullClassName();
        EXPECT_TRUE(optionz->isChecked()) << window->FullClassName();
        EXPECT_FALSE(optionx->isChecked()) << window->FullClassName();
    }
}

TEST_F(MainMenuBar, ChoosingAnItemRunsTheHandlerBoundToItsNameAndAMenuRunsNothing)
{
    // A handler bound to a menu's name never runs: a menu is not a command.
    for (const char* name : { "FilePrintHelp", "FileMenu", "HelpAbout" })
        app->Bind(name);
    const auto window = BarWindow<1>::ImplicitInstance();
    const auto bar = MenuBar1::SharedInstance();
    // Another bar's item of the same name runs the same command.
    auto otherBar = std::make_shared<MenuBar>();
    auto otherPrint = std::make_shared<MenuItem>();
    otherPrint->SetName("FilePrintHelp");
    otherBar->Append(otherPrint);

    struct Case
    {
        const char* what;
        std::function<void()> choose;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        { "item chosen in the window's menu",
            [&] { MenuAction(window->NativeWindow(), "File", "Print Help")->trigger(); }, { "FilePrintHelp" } },
        { "AppleMenuItem chosen", [&] { MenuAction(window->NativeWindow(), "Help ", "About...")->trigger(); },
            { "HelpAbout" } },
        { "a menu", [&] { bar->_Lookup("FileMenu")->Choose(); }, {} },
        { "an item without a handler", [&] { bar->_Lookup("CheckforUpdateCheckNow")->Choose(); }, {} },
        { "same name in another bar", [&] { otherPrint->Choose(); }, { "FilePrintHelp" } },
    };
    for (const auto& c : cases) {
        // The log is cleared before each case, so each case's expected list holds only what that
        // one choice ran.
        app->ran.clear();
        c.choose();
        EXPECT_EQ(app->ran, c.ran) << c.what;
    }
}

} // namespace
