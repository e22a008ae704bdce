// Start-up and shut-down, observed from outside: the classes as the framework records them, the plug-in calls as
// they reach the overlay, what stands ready when the default window opens, and the order in which the values go.
#include "app/Startup.h"

#include "app/App.h"
#include "app/PluginEntryTable.h"
#include "hotkeys/HotKeyModule.h"
#include "info/MenuBar2.h"
#include "platform/core/Application.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Runtime.h"
#include "platform/plugin/OverlayInspection.h"
#include "settings/SettingsModule.h"
#include "tests/gui/app/ControlPanelStandIn.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempHome.h"
#include "tint/TintModule.h"
#include "ui/MenuBar1.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPrintDialog>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Integer;

// ExceptionHelper ------------------------------------------------------------------------------------------------

TEST(ExceptionHelper, ReturnsTheFrameworksExceptionsAndLetsOthersPass)
{
    // The three ways ExceptionHelper can answer a call: hand back the exception the function
    // raised, let that exception propagate out of ExceptionHelper itself, or return a null pointer
    // because nothing was raised.
    enum Outcome
    {
        Returned,
        PassesOn,
        Nothing
    };
    // A row of the table: a label for SCOPED_TRACE, the function ExceptionHelper is given, and the
    // answer expected. The function is a plain pointer taking void*, which is why every lambda
    // below captures nothing and reaches the test's flag only through that argument.
    struct Case
    {
        const char* what;
        void (*function)(void*);
        Outcome outcome;
    };
    // Each function first sets the bool its argument points to, so the check after the switch can
    // prove it was called even in the rows where it throws.
    const Case cases[] = {
        { "a RuntimeException is returned",
            [](void* ran) {
                *static_cast<bool*>(ran) = true;
                throw platform::RuntimeException("raised");
            },
            Returned },
        { "a NilObjectException is a RuntimeException",
            [](void* ran) {
                *static_cast<bool*>(ran) = true;
                // Expected under Returned and caught below as platform::RuntimeException, which
                // holds only if NilObjectException derives from it.
                throw platform::NilObjectException();
            },
            Returned },
        { "any other exception passes on to the caller",
            [](void* ran) {
                *static_cast<bool*>(ran) = true;
                throw std::logic_error("not the framework's");
            },
            PassesOn },
        { "nothing raised gives null", [](void* ran) { *static_cast<bool*>(ran) = true; }, Nothing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each row, so a call made in an earlier row cannot satisfy this row's check.
        bool ran = false;
        switch (c.outcome) {
        case Returned: {
            // ExceptionHelper catches the framework's exception and gives it back as a
            // std::exception_ptr. The ASSERT comes before the rethrow because rethrowing a null
            // exception_ptr is undefined behaviour.
            const auto raised = ExceptionHelper(c.function, &ran);
            ASSERT_TRUE(raised);
            EXPECT_THROW(std::rethrow_exception(raised), platform::RuntimeException);
            break;
        }
        case PassesOn:
            // Here the exception must leave ExceptionHelper itself, so the call sits inside
            // EXPECT_THROW rather than having its result inspected.
            EXPECT_THROW(ExceptionHelper(c.function, &ran), std::logic_error);
            break;
        case Nothing:
            // A function that raises nothing must give an empty exception_ptr, which compares
            // equal to nullptr.
            EXPECT_EQ(ExceptionHelper(c.function, &ran), nullptr);
            break;
        }
        // Checked after the switch so that it covers every outcome, including the two where the
        // function throws.
        EXPECT_TRUE(ran) << "the function is called with the argument";
    }
}

// The plug-in entry points ----------------------------------------------------------------------------------------

TEST(PluginEntryTable, EveryMemberIsFoundAndCalledWithItsOwnType)
{
    // Fills the entry table that every Plugin:: call below is dispatched through; with empty slots
    // the calls raise instead, as the next test shows.
    LoadPluginEntryPoints();
    // A member missing from its part, or published with another type, would raise at its call below.
    const auto overlay = platform::RuntimeNewObject<platform::OverlayWindowMBS>();
    // Create answers 0 here. The rectangle it is given (left 10, top 20, 30 wide, 40 high) is read
    // back below through Width, Height and the inspected geometry.
    ASSERT_EQ(Plugin::Create(*overlay, 10, 20, 30, 40), 0);
    EXPECT_EQ(Plugin::Width(*overlay), 30);
    EXPECT_EQ(Plugin::Height(*overlay), 40);
    // Asserted because every drawing call below dereferences the context.
    const auto context = Plugin::Context(*overlay);
    ASSERT_TRUE(context);
    // The rectangle covers the whole 30 by 40 surface, so the fill leaves no pixel of it
    // untouched.
    const auto rect = Plugin::CGMakeRectMBS(0, 0, 30, 40);
    EXPECT_EQ(rect.width, 30);
    Plugin::ClearRect(*context, rect);
    // Components run from 0 to 1, so red 1.0 at full alpha is read back from the surface as
    // QColor(255, 0, 0).
    Plugin::SetRGBFillColor(*context, 1.0, 0.0, 0.0, 1.0);
    Plugin::FillRect(*context, rect);
    Plugin::Flush(*context);
    Plugin::Show(*overlay);
    // The overlay's state as the platform layer sees it, asserted before its fields are read. The
    // pixel checked, (15, 20), lies inside the 30 by 40 surface.
    auto seen = platform::InspectOverlay(*overlay);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->geometry, QRect(10, 20, 30, 40));
    EXPECT_EQ(QColor(seen->surface.pixel(15, 20)), QColor(255, 0, 0)) << "the fill reached the overlay";
    Plugin::Hide(*overlay);
    // Dereferenced without a check because the same overlay was inspected successfully above. Hide
    // must clear the shown flag that Show set.
    EXPECT_FALSE(platform::InspectOverlay(*overlay)->shown);

    const auto hotKeys = platform::RuntimeNewObject<platform::CarbonHotKeyMBS>();
    // The string converts to a fixed integer, pinned here, and that same integer is passed to
    // AddKey as its signature.
    const Integer signature = Plugin::OSTypeFromStringMBS("MBSG");
    EXPECT_EQ(signature, 0x4D425347);
    Plugin::AddKey(*hotKeys, 7, 2048, signature, 1);
    EXPECT_EQ(Plugin::LastError(*hotKeys), 0);
    const auto events = platform::RuntimeNewObject<HotKeyModule::MyEvents>();
    // Only that Listen reaches its entry and returns without raising is checked.
    Plugin::Listen(*events);
}

// Both a table of empty slots and no table at all must make the call raise a RuntimeException
// naming the class and member called, here OverlayWindowMBS.Show.
TEST(PluginEntryTable, AnEmptySlotRaisesAtTheCallNamingTheMember)
{
    const auto overlay = platform::RuntimeNewObject<platform::OverlayWindowMBS>();
    // The first table has PluginEntries::SlotCount slots, all of them empty; the second is
    // default-constructed and has none.
    const std::vector<std::pair<const char*, platform::PluginEntrypointsTable>> tables = {
        { "slots allocated, none filled", platform::RuntimeAllocatePluginEntrypointsTable(PluginEntries::SlotCount) },
        { "no table at all", {} },
    };
    for (const auto& [what, table] : tables) {
        SCOPED_TRACE(what);
        // The global table is replaced outright, so the Show call below looks up its slot in this
        // table.
        PluginEntries::PluginEntryTable = table;
        try {
            Plugin::Show(*overlay);
            // Reached only if Show returned normally, which counts as a failure.
            ADD_FAILURE() << "no exception";
        } catch (const platform::RuntimeException& e) {
            EXPECT_NE(std::string(e.what()).find("OverlayWindowMBS.Show"), std::string::npos) << e.what();
        }
    }
    // Puts the full table back so that later tests in the same process find every member.
    LoadPluginEntryPoints();
}

// The classes --------------------------------------------------------------------------------------------------

TEST(DefineClasses, FrameworkThenPluginThenOwnEachBaseBeforeItsClass)
{
    // DefineClasses records each class with the framework. RuntimeDefinedClassNames gives them in
    // the order they were defined, which every check below relies on.
    DefineClasses();
    const auto names = platform::RuntimeDefinedClassNames();
    // Gives a name's position in the definition order. A missing name fails the EXPECT and yields
    // names.size(), past every real position, so the ordering checks that use it fail too.
    const auto at = [&](const std::string& name) {
        const auto found = std::find(names.begin(), names.end(), name);
        EXPECT_NE(found, names.end()) << name << " is defined";
        return found - names.begin();
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(std::count(names.begin(), names.end(), names[i]), 1) << names[i] << " is defined once";
        // A class's record gives its base. An empty base marks a root class, which has nothing
        // that must come before it.
        const auto base = platform::RuntimeDefineClass(names[i], "").base;
        if (!base.empty()) {
            // Example: if Window1.Window1 is at position 12, its base must be at a position below
            // 12.
            EXPECT_LT(at(base), static_cast<std::ptrdiff_t>(i)) << base << " comes before " << names[i];
        }
    }
    // Three groups that must be defined in this order: the framework's classes, then the
    // plug-in's, then the program's own.
    const std::vector<std::string> framework = { "Application", "Window", "MenuBar", "Screen", "FolderItem" };
    const std::vector<std::string> plugin = { "OverlayWindowMBS", "CGContextMBS", "CarbonHotKeyMBS" };
    const std::vector<std::string> own
        = { "App", "directiveClass", "MenuBar1.MenuBar1", "Window1.Window1", "MenuBar2.MenuBar2", "Help.Help" };
    // Every pair across two groups is compared, so one class out of place fails once for each
    // class in the other group.
    for (const auto& f : framework)
        for (const auto& p : plugin)
            EXPECT_LT(at(f), at(p)) << f << " before " << p;
    for (const auto& p : plugin)
        for (const auto& o : own)
            EXPECT_LT(at(p), at(o)) << p << " before " << o;

    // Right after DefineClasses, the directives hold exactly one element, and it is null.
    ASSERT_EQ(SettingsModule::Directives.size(), 1u) << "the directives start with their one empty slot";
    EXPECT_EQ(SettingsModule::Directives[0], nullptr);
}

// A whole run ------------------------------------------------------------------------------------------------------

// The values that are released at exit, and which of them read empty at a given moment.
std::set<std::string> EmptyValues()
{
    std::set<std::string> empty;
    // Adds the value's name only when it reads empty, meaning a null shared pointer or an empty
    // container or string.
    const auto note = [&](bool isEmpty, const char* name) {
        if (isEmpty)
            empty.insert(name);
    };
    note(!MenuBar1::sharedInstance, "MenuBar1");
    note(!MenuBar2::sharedInstance, "MenuBar2");
    note(SettingsModule::Directives.empty(), "Directives");
    note(SettingsModule::TintName.empty(), "TintName");
    note(SettingsModule::TintState.empty(), "TintState");
    note(!TintModule::OverlayMain, "OverlayMain");
    note(!TintModule::OverlaySecond, "OverlaySecond");
    note(!HotKeyModule::AppEvents, "AppEvents");
    note(!HotKeyModule::HotKeys, "HotKeys");
    return empty;
}

// One release as ReleaseWatch saw it: the name of the value whose object went, and the names that
// read empty at that moment.
struct Release
{
    std::string value;
    std::set<std::string> emptyThen;
};
// Appended to by each ReleaseWatch destructor, so its order is the order in which the watched
// objects went.
std::vector<Release> releases;

// Holds an object and notes, when its last reference goes, which values read empty at that moment.
struct ReleaseWatch
{
    ReleaseWatch(std::string value, std::shared_ptr<void> object)
        : value(std::move(value))
        , object(std::move(object))
    { }
    // Copying is deleted so that each watched object gives exactly one record, when the single
    // ReleaseWatch holding it is destroyed.
    ReleaseWatch(const ReleaseWatch&) = delete;
    ReleaseWatch& operator=(const ReleaseWatch&) = delete;
    // The destructor body runs before the members are destroyed. EmptyValues is therefore taken
    // while the watched object is still held, and the object goes right after, when `object` is
    // destroyed.
    ~ReleaseWatch() { releases.push_back({ value, EmptyValues() }); }
    std::string value;
    std::shared_ptr<void> object;
};

// Returns a pointer to the same T, but its control block owns a ReleaseWatch instead of the
// object. When the last copy goes, the ReleaseWatch records the release and then drops its own
// reference to the object.
template<class T> std::shared_ptr<T> Watched(const std::string& value, std::shared_ptr<T> object)
{
    T* const raw = object.get();
    // Uses the aliasing constructor: the result shares ownership with the ReleaseWatch yet points
    // at raw, so callers use it as an ordinary shared_ptr<T>.
    return std::shared_ptr<T>(std::make_shared<ReleaseWatch>(value, std::move(object)), raw);
}

TEST(StartupRun, TheDefaultWindowFindsEverythingReadyAndTheValuesGoInOrder)
{
    // A home folder of the test's own, holding a settings file the program reads at start. The
    // Darkness 42 written below is what seen.darkness must show.
    TempHome home;
    home.writeSettings("#Darkness 42\n#MyTint Pink\n#Glasses On\n");
    // What the default-window callback finds, copied out so that the checks can run after Main has
    // returned.
    struct AtDefaultWindow
    {
        int calls = 0;
        bool menuBarIsMain = false;
        std::vector<bool> bound;
        std::vector<Integer> modes;
        bool unboundRuns = true;
        int printDialogs = 0;
        bool icon = false;
        Integer darkness = 0;
        bool overlay = false;
        platform::Color tint = 0;
    } seen;
    // Main calls this when the default window would open. It captures `seen` by reference, which
    // is why it is cleared right after Main returns.
    controlPanelStandIn = [&] {
        ++seen.calls;
        const auto app = AppInstance();
        // The application's menu bar must be the very MenuBar1 shared instance, not just some menu
        // bar.
        seen.menuBarIsMain = app->MenuBar() && app->MenuBar() == MenuBar1::sharedInstance;
        seen.icon = !QGuiApplication::windowIcon().isNull();
        // Every command reaches the application object, each through its own handler ("Print Help" shows the
        // print dialog, cancelled here).
        ModalAnswer cancel([&](QWidget* dialog) {
            // The bool adds 1 only for a QPrintDialog, so a message box answered by the same
            // handler does not count.
            seen.printDialogs += qobject_cast<QPrintDialog*>(dialog) != nullptr;
            ModalAnswer::pressButton(dialog, "Cancel");
        });
        // RunMenuHandler answers whether a command ran for the item. These four and the three
        // below make the seven true values expected later.
        for (const char* item : { "HelpShowHelp", "HelpAbout", "FilePrintHelp", "CheckforUpdateCheckNow" })
            seen.bound.push_back(app->RunMenuHandler(item));
        for (const char* item :
            { "ShortcutOptionsOptionz", "ShortcutOptionsCommandOptionz", "ShortcutOptionsOptionx" }) {
            seen.bound.push_back(app->RunMenuHandler(item));
            // Read after each choice, so the expected 2, 3, 1 pins both the mode each item sets
            // and that each choice replaces the one before.
            seen.modes.push_back(SettingsModule::HotKeyMode);
        }
        // The submenu item itself has no bound name and must answer false.
        seen.unboundRuns = app->RunMenuHandler("ShortcutOptionsMenu");
        // The application's Open event has run to its end.
        seen.darkness = SettingsModule::Darkness;
        seen.overlay = TintModule::OverlayMain != nullptr;
        seen.tint = TintModule::CurrentTintColor;

        // From here on each value holds an object whose release is watched.
        MenuBar1::sharedInstance = Watched("MenuBar1", platform::RuntimeNewObject<MenuBar1>());
        MenuBar2::sharedInstance = Watched("MenuBar2", platform::RuntimeNewObject<MenuBar2>());
        // push_back keeps the single null element DefineClasses left and adds the watched object
        // after it.
        SettingsModule::Directives.push_back(Watched("Directives", std::make_shared<directiveClass>()));
        TintModule::OverlayMain = Watched("OverlayMain", platform::RuntimeNewObject<platform::OverlayWindowMBS>());
        TintModule::OverlaySecond = Watched("OverlaySecond", platform::RuntimeNewObject<platform::OverlayWindowMBS>());
        HotKeyModule::AppEvents = Watched("AppEvents", platform::RuntimeNewObject<HotKeyModule::MyEvents>());
        HotKeyModule::HotKeys = Watched("HotKeys", platform::RuntimeNewObject<platform::CarbonHotKeyMBS>());
        // Posted with zero delay, so the quit runs from the event loop after this callback has
        // returned. 3 is the code Main must give back.
        QTimer::singleShot(0, [] { platform::RB_ApplicationQuit(3); });
    };

    const Integer exitCode = Main();
    // Cleared before the checks, since the callback refers to this test's locals.
    controlPanelStandIn = nullptr;

    EXPECT_EQ(exitCode, 3) << "the framework's exit code is the process's";
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.menuBarIsMain);
    // Seven entries: four help and update items plus three shortcut items, each expected to run.
    EXPECT_EQ(seen.bound, std::vector<bool>(7, true));
    EXPECT_EQ(seen.printDialogs, 1);
    EXPECT_TRUE(seen.icon) << "the program's icon is every window's";
    EXPECT_EQ(seen.modes, (std::vector<Integer> { 2, 3, 1 }));
    EXPECT_FALSE(seen.unboundRuns) << "an item with no bound name runs no command";
    EXPECT_EQ(seen.darkness, 42);
    EXPECT_TRUE(seen.overlay);
    EXPECT_EQ(seen.tint, platform::RuntimeRGBA(127, 0, 0, 0));

    // Each value reads empty before its object goes, and the values go one by one in this order.
    const std::vector<std::pair<std::string, std::set<std::string>>> expected = {
        { "MenuBar1", { "MenuBar1" } },
        { "MenuBar2", { "MenuBar1", "MenuBar2" } },
        { "Directives", { "MenuBar1", "MenuBar2", "Directives" } },
        { "OverlayMain", { "MenuBar1", "MenuBar2", "Directives", "TintName", "TintState", "OverlayMain" } },
        { "OverlaySecond",
            { "MenuBar1", "MenuBar2", "Directives", "TintName", "TintState", "OverlayMain", "OverlaySecond" } },
        { "AppEvents",
            { "MenuBar1", "MenuBar2", "Directives", "TintName", "TintState", "OverlayMain", "OverlaySecond",
                "AppEvents" } },
        { "HotKeys",
            { "MenuBar1", "MenuBar2", "Directives", "TintName", "TintState", "OverlayMain", "OverlaySecond",
                "AppEvents", "HotKeys" } },
    };
    // The order is asserted first. When it matches, releases and expected have the same size, so
    // the indexed loop below stays in range.
    std::vector<std::string> order, expectedOrder;
    for (const auto& release : releases)
        order.push_back(release.value);
    for (const auto& [value, emptyThen] : expected)
        expectedOrder.push_back(value);
    ASSERT_EQ(order, expectedOrder);
    // Each record must show that the value being released, and every value released before it,
    // already read empty. TintName and TintState count as empty from the OverlayMain release on.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(releases[i].emptyThen, expected[i].second) << "when " << expected[i].first << " went";
}

// An exception that escapes start-up is the framework's to report; the program still releases its values and exits
// with the framework's code.
TEST(StartupFailure, AnEscapingExceptionIsReportedAndTheRunStillEndsInOrder)
{
    // Each row gives the function the default-window callback runs: one raises the framework's own
    // exception, the other raises any other kind.
    const struct
    {
        const char* what;
        std::function<void()> panel;
    } cases[] = {
        { "the framework's own exception, handed over by the exception helper",
            [] { throw platform::NilObjectException(); } },
        { "any other exception, passed on by the exception helper", [] { throw std::logic_error("broken panel"); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh home for each row, so nothing the first run saved is seen by the second.
        TempHome home;
        // Presses OK on each modal box that comes up. answered() then counts the boxes, and
        // exactly one is expected: the framework's report.
        ModalAnswer report([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
        controlPanelStandIn = c.panel;
        const Integer exitCode = Main();
        controlPanelStandIn = nullptr;
        // Only a non-zero code is required; the exact value is the framework's.
        EXPECT_NE(exitCode, 0);
        EXPECT_EQ(report.answered(), 1) << "the framework shows the failure";
        // Even after the failure the globals read null, so the release at exit still ran.
        EXPECT_EQ(TintModule::OverlayMain, nullptr) << "the values were released";
        EXPECT_EQ(MenuBar1::sharedInstance, nullptr);
        EXPECT_EQ(MenuBar2::sharedInstance, nullptr);
    }
}

} // namespace
