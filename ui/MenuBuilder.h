#pragma once

#include "platform/ui/Menus.h"

#include <span>

// The program's one way of building a menu bar in code, one row of the bar's table at a time.
namespace MenuBuilder {

enum class ItemClass
{
    MenuItem,
    ApplicationMenuItem,
    AppleMenuItem
};

struct MenuRow
{
    const char* name;
    const char* text; // the caption, handed over exactly as it stands
    ItemClass itemClass;
    const char* menu; // the name of the menu the item is appended to; nullptr for a menu on the bar itself
    const char* keyboardShortcut; // nullptr where the row leaves the shortcut unset
};

// For each row, in order: a new item of the row's class, constructed; Name, AutoEnable true, Text, Visible true
// and, where the row gives one, KeyboardShortcut, each set once in this order; then appended, to the bar or to
// the menu that the bar's Child finds afresh for this row. Each item is appended before the next is made.
void BuildRows(platform::MenuBar& bar, std::span<const MenuRow> rows);

} // namespace MenuBuilder
