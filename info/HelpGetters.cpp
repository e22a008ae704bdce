/*
 * Hands the help window's two controls and its eleven menu items to callers such as PushButton1's
 * handler and the printing, which draws from EditField1. Control names come from HelpBlobs, the
 * same constants the controls are created with, while menu item names are written out here and
 * must match the menu bar that Layout sets.
 */
#include "info/Help.h"
#include "info/HelpBlobs.h"
#include "ui/WindowClass.h"

// How the help window's controls and its menu bar's items are reached: by name, looked up anew on every call.

using WindowClass::ControlByName;
using WindowClass::MenuItemByName;

// The printing draws from this text area, and PushButton1 reports its selection.
std::shared_ptr<platform::TextArea> Help::EditField1() const
{
    return ControlByName<platform::TextArea>(this, HelpBlobs::kEditField1Name);
}

std::shared_ptr<platform::PushButton> Help::PushButton1() const
{
    return ControlByName<platform::PushButton>(this, HelpBlobs::kPushButton1Name);
}

// Looks the item up in the window's menu bar, MenuBar2's shared instance, by a literal name that
// appears nowhere else in these files.
std::shared_ptr<platform::MenuItem> Help::EditMenu() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditMenu");
}

std::shared_ptr<platform::MenuItem> Help::EditSelectAll() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditSelectAll");
}

std::shared_ptr<platform::MenuItem> Help::EditSeparator2() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditSeparator2");
}

std::shared_ptr<platform::MenuItem> Help::EditClear() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditClear");
}

std::shared_ptr<platform::MenuItem> Help::EditPaste() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditPaste");
}

std::shared_ptr<platform::MenuItem> Help::EditCopy() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditCopy");
}

std::shared_ptr<platform::MenuItem> Help::EditCut() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditCut");
}

std::shared_ptr<platform::MenuItem> Help::EditSeparator1() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditSeparator1");
}

std::shared_ptr<platform::MenuItem> Help::EditUndo() const
{
    return MenuItemByName<platform::MenuItem>(this, "EditUndo");
}

std::shared_ptr<platform::MenuItem> Help::FileMenu() const
{
    return MenuItemByName<platform::MenuItem>(this, "FileMenu");
}

std::shared_ptr<platform::MenuItem> Help::FilePrintHelp() const
{
    return MenuItemByName<platform::MenuItem>(this, "FilePrintHelp");
}
