#include "app/App.h"
#include "app/AppMenuItem.h"
#include "platform/core/Exceptions.h"
#include "settings/SettingsModule.h"

// The three "Shortcut Options" commands: each chooses which system-wide hot key toggles the tint and leaves the
// check mark on its own item alone. The hot keys stay registered; only the mode decides which one acts.
namespace {

struct ShortcutOption
{
    platform::Integer hotKeyMode;
    bool commandOptionz;
    bool optionx;
    bool optionz;
};

void SetCheckMark(const std::shared_ptr<platform::MenuItem>& item, bool checked)
{
    if (!item)
        platform::RaiseNilObjectException();
    item->SetChecked(checked);
}

bool ChooseShortcut(const ShortcutOption& option)
{
    SettingsModule::HotKeyMode = option.hotKeyMode;
    SetCheckMark(AppMenuItem::ShortcutOptionsCommandOptionz(), option.commandOptionz);
    SetCheckMark(AppMenuItem::ShortcutOptionsOptionx(), option.optionx);
    SetCheckMark(AppMenuItem::ShortcutOptionsOptionz(), option.optionz);
    return true;
}

constexpr ShortcutOption kOptionx { 1, false, true, false };
constexpr ShortcutOption kOptionz { 2, false, false, true };
constexpr ShortcutOption kCommandOptionz { 3, true, false, false };

} // namespace

bool App::_ShortcutOptionsOptionx_Action()
{
    return ChooseShortcut(kOptionx);
}

bool App::_ShortcutOptionsOptionz_Action()
{
    return ChooseShortcut(kOptionz);
}

bool App::_ShortcutOptionsCommandOptionz_Action()
{
    return ChooseShortcut(kCommandOptionz);
}
