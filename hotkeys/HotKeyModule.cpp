#include "hotkeys/HotKeyModule.h"

#include "app/PluginEntryTable.h"
#include "panel/Window1.h"
#include "platform/core/Application.h"
#include "platform/core/Dialogs.h"
#include "settings/SettingsModule.h"

#include <array>

namespace {

// The three hot keys, in the order they are registered: macOS key code, Carbon modifier mask, the id a press
// reports, and the HotKeyMode under which that key switches the tint. The ids are never mode values.
struct HotKey
{
    platform::Integer keycode;
    platform::Integer modifiers;
    platform::Integer id;
    platform::Integer mode;
};

constexpr std::array<HotKey, 3> kHotKeys { {
    { 6, 2304, 9, 3 }, // Command-Option-z
    { 6, 2048, 20, 2 }, // Option-z
    { 7, 2048, 21, 1 }, // Option-x
} };

constexpr const char* kSignature = "MBSG";

// Does what a click on the panel's check box does; the box's own handler switches the tint. The box is fetched
// afresh for reading and for setting.
void ToggleCheckbox()
{
    const bool on = Window1::ImplicitInstance()->Checkbox1()->Value();
    Window1::ImplicitInstance()->Checkbox1()->SetValue(!on);
}

} // namespace

void HotKeyModule::SetupHotKeys()
{
    AppEvents = platform::RuntimeNewObject<MyEvents>();
    Plugin::Listen(*AppEvents);
    HotKeys = platform::RuntimeNewObject<platform::CarbonHotKeyMBS>();
    for (const auto& key : kHotKeys)
        Plugin::AddKey(*HotKeys, key.keycode, key.modifiers, Plugin::OSTypeFromStringMBS(kSignature), key.id);
    // Asked once, after all three: one message however many registrations failed.
    if (Plugin::LastError(*HotKeys) != 0)
        platform::RuntimeMsgBox("The Hotkey could not be registered!");
}

// All three keys stay registered; HotKeyMode alone decides which one acts, so a change of mode needs no new
// registration. The ids differ, so one press toggles at most once.
void HotKeyModule::MyEvents::Event_HotKeyPressed(platform::Integer /*first*/, platform::Integer id)
{
    for (const auto& key : kHotKeys) {
        if (id == key.id && SettingsModule::HotKeyMode == key.mode)
            ToggleCheckbox();
    }
}
