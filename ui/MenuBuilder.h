#pragma once

#include "platform/core/Application.h"
#include "platform/ui/Menus.h"

#include <memory>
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

// A menu bar class's shared instance, kept in `shared`: made and built by its Constructor on first use, the same
// object on every later call.
template<class Bar> std::shared_ptr<Bar> SharedInstance(std::shared_ptr<Bar>& shared)
{
    if (!shared) {
        auto bar = platform::RuntimeNewObject<Bar>();
        bar->Constructor();
        shared = std::move(bar);
    }
    return shared;
}

} // namespace MenuBuilder
