/*
 * Each accessor passes a control's name, or a menu item's written-out name, to a lookup of the
 * window class and returns the result as the type it asks for. Control names come from the design
 * records in Window1Blobs, the same ones Window1Layout creates the controls under, so a name
 * changed there changes in both places.
 */
#include "panel/Window1.h"
#include "panel/Window1Blobs.h"
#include "ui/WindowClass.h"

// How the rest of the program reaches the panel's controls and its menu bar's items: by name, looked up anew on
// every call.

using WindowClass::ControlByName;
using WindowClass::MenuItemByName;

// TintColor_Open fills the popup's rows and selection through this accessor, and TintColor_Change
// reads its Text on every change.
std::shared_ptr<platform::PopupMenu> Window1::TintColor() const
{
    return ControlByName<platform::PopupMenu>(this, Window1Blobs::kTintColorDesign.name);
}

std::shared_ptr<platform::Slider> Window1::DarknessSlider() const
{
    return ControlByName<platform::Slider>(this, Window1Blobs::kDarknessSliderDesign.name);
}

std::shared_ptr<platform::CheckBox> Window1::Checkbox1() const
{
    return ControlByName<platform::CheckBox>(this, Window1Blobs::kCheckbox1Design.name);
}

// A label's name sits in the Design nested inside its LabelDesign.
std::shared_ptr<platform::Label> Window1::StaticText1() const
{
    return ControlByName<platform::Label>(this, Window1Blobs::kStaticText1Design.design.name);
}

std::shared_ptr<platform::Label> Window1::StaticText2() const
{
    return ControlByName<platform::Label>(this, Window1Blobs::kStaticText2Design.design.name);
}

std::shared_ptr<platform::Label> Window1::StaticText3() const
{
    return ControlByName<platform::Label>(this, Window1Blobs::kStaticText3Design.design.name);
}

// Sample_Open and Sample_MouseUp use this accessor to set the square's fill to MyTintColor.
std::shared_ptr<platform::Rectangle> Window1::Sample() const
{
    return ControlByName<platform::Rectangle>(this, Window1Blobs::kSampleDesign.name);
}

std::shared_ptr<platform::Label> Window1::StaticText4() const
{
    return ControlByName<platform::Label>(this, Window1Blobs::kStaticText4Design.design.name);
}

// Menu items have no design record, so each name is written out here and must match the name the
// item carries in the bar that Layout installs.
std::shared_ptr<platform::MenuItem> Window1::HelpMenu() const
{
    return MenuItemByName<platform::MenuItem>(this, "HelpMenu");
}

std::shared_ptr<platform::AppleMenuItem> Window1::HelpAbout() const
{
    return MenuItemByName<platform::AppleMenuItem>(this, "HelpAbout");
}

std::shared_ptr<platform::MenuItem> Window1::HelpShowHelp() const
{
    return MenuItemByName<platform::MenuItem>(this, "HelpShowHelp");
}

std::shared_ptr<platform::ApplicationMenuItem> Window1::CheckforUpdateMenu() const
{
    return MenuItemByName<platform::ApplicationMenuItem>(this, "CheckforUpdateMenu");
}

std::shared_ptr<platform::MenuItem> Window1::CheckforUpdateCheckNow() const
{
    return MenuItemByName<platform::MenuItem>(this, "CheckforUpdateCheckNow");
}

std::shared_ptr<platform::MenuItem> Window1::ShortcutOptionsMenu() const
{
    return MenuItemByName<platform::MenuItem>(this, "ShortcutOptionsMenu");
}

// Event_Open reaches this accessor and the two below through member pointers in kShortcutMarks.
// Their signatures must therefore stay const and keep returning a MenuItem pointer.
std::shared_ptr<platform::MenuItem> Window1::ShortcutOptionsCommandOptionz() const
{
    return MenuItemByName<platform::MenuItem>(this, "ShortcutOptionsCommandOptionz");
}

std::shared_ptr<platform::MenuItem> Window1::ShortcutOptionsOptionz() const
{
    return MenuItemByName<platform::MenuItem>(this, "ShortcutOptionsOptionz");
}

std::shared_ptr<platform::MenuItem> Window1::ShortcutOptionsOptionx() const
{
    return MenuItemByName<platform::MenuItem>(this, "ShortcutOptionsOptionx");
}

std::shared_ptr<platform::MenuItem> Window1::FileMenu() const
{
    return MenuItemByName<platform::MenuItem>(this, "FileMenu");
}

std::shared_ptr<platform::MenuItem> Window1::FilePrintHelp() const
{
    return MenuItemByName<platform::MenuItem>(this, "FilePrintHelp");
}
