/*
 * Turns menu-table rows into items: NewItem maps a row's ItemClass to a platform class, and
 * BuildRows sets up each item and appends it to the bar or to the named child menu.
 */
#include "ui/MenuBuilder.h"

#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"

#include <memory>

namespace MenuBuilder {

namespace {

std::shared_ptr<platform::MenuItem> NewItem(ItemClass itemClass)
{
    // Values other than the two special classes fall out of the switch to a plain MenuItem.
    switch (itemClass) {
    case ItemClass::ApplicationMenuItem:
        return platform::RuntimeNewObject<platform::ApplicationMenuItem>();
    case ItemClass::AppleMenuItem:
        return platform::RuntimeNewObject<platform::AppleMenuItem>();
    case ItemClass::MenuItem:
        break;
    }
    return platform::RuntimeNewObject<platform::MenuItem>();
}

} // namespace

void BuildRows(platform::MenuBar& bar, std::span<const MenuRow> rows)
{
    for (const MenuRow& row : rows) {
        const auto item = NewItem(row.itemClass);
        item->Constructor();
        item->SetName(row.name);
        item->SetAutoEnable(true);
        item->SetText(row.text);
        item->SetVisible(true);
        if (row.keyboardShortcut)
            item->SetKeyboardShortcut(row.keyboardShortcut);
        if (!row.menu) {
            bar.Append(item);
            continue;
        }
        const auto menu = bar.Child(row.menu);
        // A row naming a menu the bar cannot find raises a nil-object exception.
        if (!menu)
            platform::RaiseNilObjectException();
        menu->Append(item);
    }
}

} // namespace MenuBuilder
