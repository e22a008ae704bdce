#include "info/MenuBar2.h"

#include "ui/MenuBuilder.h"

#include <span>

namespace {

using MenuBuilder::ItemClass;
using MenuBuilder::MenuRow;

// The help window's menu bar, row by row in the order of building. An "&" marks a menu's or an item's access key;
// "Cmd" is the command key, Control on this desktop. The separators get no shortcut at all. Only "Print Help" has a
// command of the program's; the Edit items are the framework's.
constexpr MenuRow kRows[] = {
    { "FileMenu", "&File", ItemClass::MenuItem, nullptr, "" },
    { "FilePrintHelp", "Print Help", ItemClass::MenuItem, "FileMenu", "" },
    { "EditMenu", "&Edit", ItemClass::MenuItem, nullptr, "" },
    { "EditUndo", "&Undo", ItemClass::MenuItem, "EditMenu", "Cmd+Z" },
    { "EditSeparator1", "-", ItemClass::MenuItem, "EditMenu", nullptr },
    { "EditCut", "Cu&t", ItemClass::MenuItem, "EditMenu", "Cmd+X" },
    { "EditCopy", "&Copy", ItemClass::MenuItem, "EditMenu", "Cmd+C" },
    { "EditPaste", "&Paste", ItemClass::MenuItem, "EditMenu", "Cmd+V" },
    { "EditClear", "&Delete", ItemClass::MenuItem, "EditMenu", "" },
    { "EditSeparator2", "-", ItemClass::MenuItem, "EditMenu", nullptr },
    { "EditSelectAll", "Select &All", ItemClass::MenuItem, "EditMenu", "Cmd+A" },
};

constexpr std::span<const MenuRow> kAll(kRows);

} // namespace

void MenuBar2::Constructor()
{
    Untitled0();
    Untitled1();
}

void MenuBar2::Untitled0()
{
    MenuBuilder::BuildRows(*this, kAll.subspan(0, 2));
}

void MenuBar2::Untitled1()
{
    MenuBuilder::BuildRows(*this, kAll.subspan(2, 9));
}

std::shared_ptr<MenuBar2> MenuBar2::SharedInstance()
{
    return MenuBuilder::SharedInstance(sharedInstance);
}
