#include "ui/MenuBar1.h"

#include "ui/MenuBuilder.h"

#include <span>

namespace {

using MenuBuilder::ItemClass;
using MenuBuilder::MenuRow;

// The main menu bar, row by row in the order of building. No item has a keyboard shortcut: the captions of the
// "Shortcut Options" items name the system-wide hot keys.
constexpr MenuRow kRows[] = {
    { "FileMenu", "File", ItemClass::MenuItem, nullptr, "" },
    { "FilePrintHelp", "Print Help", ItemClass::MenuItem, "FileMenu", "" },
    { "ShortcutOptionsMenu", "Shortcut Options", ItemClass::MenuItem, nullptr, "" },
    { "ShortcutOptionsOptionx", "Option-x", ItemClass::MenuItem, "ShortcutOptionsMenu", "" },
    { "ShortcutOptionsOptionz", "Option-z", ItemClass::MenuItem, "ShortcutOptionsMenu", "" },
    { "ShortcutOptionsCommandOptionz", "Command-Option-z", ItemClass::MenuItem, "ShortcutOptionsMenu", "" },
    { "CheckforUpdateMenu", "Check for Update", ItemClass::ApplicationMenuItem, nullptr, "" },
    { "CheckforUpdateCheckNow", "Check Now", ItemClass::MenuItem, "CheckforUpdateMenu", "" },
    { "HelpMenu", "Help ", ItemClass::MenuItem, nullptr, "" },
    { "HelpShowHelp", "Show Help", ItemClass::MenuItem, "HelpMenu", "" },
    { "HelpAbout", "About...", ItemClass::AppleMenuItem, "HelpMenu", "" },
};

// The rows each builder makes: one menu with its items.
constexpr std::span<const MenuRow> kAll(kRows);

} // namespace

void MenuBar1::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MenuBar1::Untitled0()
{
    MenuBuilder::BuildRows(*this, kAll.subspan(0, 2));
}

void MenuBar1::Untitled1()
{
    MenuBuilder::BuildRows(*this, kAll.subspan(2, 4));
}

void MenuBar1::Untitled2()
{
    MenuBuilder::BuildRows(*this, kAll.subspan(6, 2));
}

void MenuBar1::Untitled3()
{
    MenuBuilder::BuildRows(*this, kAll.subspan(8, 3));
}

std::shared_ptr<MenuBar1> MenuBar1::SharedInstance()
{
    return MenuBuilder::SharedInstance(sharedInstance);
}
