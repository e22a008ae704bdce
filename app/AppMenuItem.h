#pragma once

#include "platform/ui/Menus.h"

#include <memory>

// The "Shortcut Options" items of the application's menu bar, looked up afresh by name at every call.
namespace AppMenuItem {
std::shared_ptr<platform::MenuItem> ShortcutOptionsOptionx();
std::shared_ptr<platform::MenuItem> ShortcutOptionsOptionz();
std::shared_ptr<platform::MenuItem> ShortcutOptionsCommandOptionz();
} // namespace AppMenuItem
