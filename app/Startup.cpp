#include "app/Startup.h"

#include "app/App.h"
#include "app/PluginEntryTable.h"
#include "hotkeys/HotKeyModule.h"
#include "info/MenuBar2.h"
#include "platform/core/Application.h"
#include "platform/core/Classes.h"
#include "platform/core/Delegate.h"
#include "platform/core/Exceptions.h"
#include "platform/plugin/PluginParts.h"
#include "settings/SettingsModule.h"
#include "tint/TintModule.h"
#include "ui/MenuBar1.h"

#include <utility>

namespace {

// Every class, in the order it stands in the program: the framework's, then the plug-in library's, then the
// program's own. A module's start values are given at the module's own place, right after its record.
struct ClassEntry
{
    const char* name;
    const char* base;
    void (*startValues)();
};

constexpr ClassEntry Classes[] = {
    // The framework.
    { "Application", "", nullptr },
    { "Window", "", nullptr },
    { "Control", "", nullptr },
    { "PopupMenu", "Control", nullptr },
    { "Slider", "Control", nullptr },
    { "CheckBox", "Control", nullptr },
    { "Label", "Control", nullptr },
    { "Rectangle", "Control", nullptr },
    { "PushButton", "Control", nullptr },
    { "ProgressBar", "Control", nullptr },
    { "TextArea", "Control", nullptr },
    { "HTTPSocket", "Control", nullptr },
    { "InternetHeaders", "", nullptr },
    { "MessageDialog", "", nullptr },
    { "MessageDialogButton", "", nullptr },
    { "MenuItem", "", nullptr },
    { "ApplicationMenuItem", "MenuItem", nullptr },
    { "AppleMenuItem", "MenuItem", nullptr },
    { "MenuBar", "MenuItem", nullptr },
    { "Screen", "", nullptr },
    { "FolderItem", "", nullptr },
    { "TextInputStream", "", nullptr },
    { "TextOutputStream", "", nullptr },
    { "RuntimeException", "", nullptr },
    { "NilObjectException", "RuntimeException", nullptr },
    { "IllegalCastException", "RuntimeException", nullptr },
    // The plug-in library.
    { "OverlayWindowMBS", "", nullptr },
    { "CGContextMBS", "", nullptr },
    { "CarbonHotKeyMBS", "", nullptr },
    { "CarbonApplicationEventsMBS", "", nullptr },
    // The program.
    { "App", "Application", nullptr },
    { "SettingsModule", "", SettingsModule::InitializeValues },
    { "directiveClass", "", nullptr },
    { "MenuBar1.MenuBar1", "MenuBar", nullptr },
    { "Window1.Window1", "Window", nullptr },
    { "MenuBar2.MenuBar2", "MenuBar", nullptr },
    { "Help.Help", "Window", nullptr },
    { "TintModule", "", nullptr },
    { "HotKeyModule", "", nullptr },
    { "HotKeyModule.MyEvents", "CarbonApplicationEventsMBS", nullptr },
    { "AboutBox.AboutBox", "Window", nullptr },
    { "selfTest.selfTest", "Window", nullptr },
    { "updateWindow.updateWindow", "Window", nullptr },
};

// The plug-in parts that hold the classes the program uses, loaded by name in this order.
constexpr const char* PluginParts[]
    = { "MacOSXCF:3", "MacOSXCF:7", "MacOSXCF:16", "MacOSXCG:3", "MacOSXCG:9", "Main:7", "Util:20" };

// The menu commands of the application object, bound to item names: whichever bar is in front, an item of that
// name runs the command.
struct MenuBinding
{
    const char* itemName;
    bool (App::*handler)();
};

constexpr MenuBinding MenuBindings[] = {
    { "HelpShowHelp", &App::_HelpShowHelp_Action },
    { "HelpAbout", &App::_HelpAbout_Action },
    { "ShortcutOptionsOptionx", &App::_ShortcutOptionsOptionx_Action },
    { "ShortcutOptionsOptionz", &App::_ShortcutOptionsOptionz_Action },
    { "ShortcutOptionsCommandOptionz", &App::_ShortcutOptionsCommandOptionz_Action },
    { "FilePrintHelp", &App::_FilePrintHelp_Action },
    { "CheckforUpdateCheckNow", &App::_CheckforUpdateCheckNow_Action },
};

// Empties the value first and only then drops the reference it held, so whatever the last reference's release
// sets off (an overlay's window going, hot keys being ungrabbed) finds the value already empty.
template<class T> void Release(T& value)
{
    [[maybe_unused]] const T held = std::exchange(value, T {});
}

} // namespace

platform::Integer Main()
{
    platform::RuntimeInit();
    DefineClasses();
    RunApplication();
    ReleaseModuleGlobals();
    return platform::RuntimeExit();
}

void DefineClasses()
{
    for (const auto& entry : Classes) {
        platform::RuntimeDefineClass(entry.name, entry.base);
        if (entry.startValues)
            entry.startValues();
    }
}

void RunApplication()
{
    // The one place that catches: whatever escapes start-up or the event loop goes to the framework, and the
    // program still releases its values and exits with the framework's code.
    try {
        platform::RuntimeSetExceptionHelper(ExceptionHelper);
        InitApplication();
        platform::RunFrameworkInitialization(DefaultWindowCallback);
        platform::RuntimeRun();
    } catch (...) {
        platform::RuntimeUnhandledException(std::current_exception());
    }
}

std::exception_ptr ExceptionHelper(void (*function)(void*), void* argument)
{
    try {
        function(argument);
    } catch (const platform::RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

void InitApplication()
{
    platform::RuntimeInitExternalClasses();
    // Every window shows the program's icon (app/icon, compiled in).
    platform::RuntimeSetApplicationIcon(":/icon/orvane.png");
    LoadPluginEntryPoints();
    CreateAppObject();
    RegisterAppMenuHandlers();
}

// Nothing is checked here: a part that does not load leaves its slots empty, and a call through an empty slot
// raises where it is made.
void LoadPluginEntryPoints()
{
    for (const char* part : PluginParts)
        platform::RuntimeLoadPlugin(part);
    auto table = platform::RuntimeAllocatePluginEntrypointsTable(PluginEntries::SlotCount);
    for (std::size_t slot = 0; slot < table.size() && slot < PluginEntries::SlotCount; ++slot)
        table[slot] = platform::RuntimeLookupPluginEntrypoint(PluginEntries::Declarations[slot]);
    PluginEntries::PluginEntryTable = std::move(table);
}

void CreateAppObject()
{
    const auto app = platform::RuntimeNewObject<App>();
    app->Constructor();
    app->SetMenuBar(MenuBar1::SharedInstance());
    platform::RuntimeRegisterAppObject(app);
}

void RegisterAppMenuHandlers()
{
    for (const auto& binding : MenuBindings) {
        const auto app = AppInstance();
        app->_AddMenuHandler(binding.itemName, platform::RuntimeCreateDelegate(app.get(), binding.handler));
    }
}

void ReleaseModuleGlobals()
{
    Release(MenuBar1::sharedInstance);
    Release(MenuBar2::sharedInstance);
    Release(SettingsModule::Directives);
    Release(SettingsModule::TintName);
    Release(SettingsModule::TintState);
    Release(TintModule::OverlayMain);
    Release(TintModule::OverlaySecond);
    Release(HotKeyModule::AppEvents);
    Release(HotKeyModule::HotKeys);
}

void DefaultWindowCallback()
{
    OpenControlPanel();
}
