#include "hotkeys/HotKeyModule.h"
#include "info/Help.h"
#include "panel/Window1.h"
#include "platform/core/Application.h"
#include "settings/SettingsModule.h"

#include <array>

// The panel's own events: opening places it and registers the hot keys; closing saves the settings and ends the
// program, whatever other windows are open; restoring it from the minimised state puts the help away.

namespace {

// The "Shortcut Options" items, in the order their check marks are written, and the HotKeyMode each one stands
// for. Any mode that is not 1 or 2 checks "Command-Option-z".
struct ShortcutMark
{
    std::shared_ptr<platform::MenuItem> (Window1::*item)() const;
    platform::Integer mode;
};

constexpr std::array<ShortcutMark, 3> kShortcutMarks { {
    { &Window1::ShortcutOptionsOptionx, 1 },
    { &Window1::ShortcutOptionsOptionz, 2 },
    { &Window1::ShortcutOptionsCommandOptionz, 3 },
} };

platform::Integer CheckedMode(platform::Integer hotKeyMode)
{
    return hotKeyMode == 1 || hotKeyMode == 2 ? hotKeyMode : 3;
}

} // namespace

void Window1::Event_Open()
{
    // The saved position is not checked against the screens.
    ImplicitInstance()->SetTop(SettingsModule::PanelTop);
    ImplicitInstance()->SetLeft(SettingsModule::PanelLeft);
    HotKeyModule::SetupHotKeys();
    const auto checked = CheckedMode(SettingsModule::HotKeyMode);
    for (const auto& mark : kShortcutMarks)
        ((*ImplicitInstance()).*mark.item)()->SetChecked(mark.mode == checked);
}

void Window1::Event_Close()
{
    SettingsModule::SaveSettings();
    platform::RB_ApplicationQuit(0);
}

// Restoring the panel closes the help window; where none is open, naming it builds one, which closes at once.
void Window1::Event_Restore()
{
    Help::ImplicitInstance()->Close();
}
