/*
 * Builds the about box from the AboutBoxBlobs constants and wires two buttons and one label to the
 * handlers in AboutBoxEvents.cpp. Each control is created and looked up under the name in its own
 * design record, so renaming a control there changes creation and lookup together.
 */
#include "info/AboutBox.h"
#include "info/AboutBoxBlobs.h"
#include "ui/WindowClass.h"

// How the about box is built: its design values, then its six controls, each complete with its handler before the
// next is made; and how its controls are reached, by name, looked up anew on every call.

using WindowClass::ControlByName;
using WindowClass::On;

// Uses the same window class key, "AboutBox.AboutBox", that ImplicitInstance passes below.
AboutBox::AboutBox()
    : platform::Window("AboutBox.AboutBox")
{ }

std::shared_ptr<AboutBox> AboutBox::ImplicitInstance()
{
    return WindowClass::ImplicitInstance<AboutBox>("AboutBox.AboutBox");
}

// The box sets no menu bar of its own.
void AboutBox::Layout()
{
    // Applies all 22 window entries of kWindow in one call: 264 wide, 290 high, titled "About...",
    // with frame 0 and no minimise button from the WindowDesign defaults.
    platform::RuntimeMassPropertySetter(*this, AboutBoxBlobs::kWindow);
}

void AboutBox::CreateControls()
{
    _CreateControls0();
}

void AboutBox::_CreateControls0()
{
    using namespace AboutBoxBlobs;
    using platform::Label, platform::PushButton;
    // Creation follows the designs' tab indices 0, 1, 2, 3, 5, 7, so the version label StaticText4
    // is made before its "Version:" caption StaticText3.
    WindowClass::CreateControl<PushButton>(
        *this, { kPushButton1Design.place.name, kPushButton1 }, On { "Action", &AboutBox::PushButton1_Action });
    WindowClass::CreateControl<PushButton>(
        *this, { kPushButton2Design.place.name, kPushButton2 }, On { "Action", &AboutBox::PushButton2_Action });
    WindowClass::CreateControl<Label>(*this, { kStaticText2Design.place.name, kStaticText2 });
    // The font size travels beside the blob, not inside it; only the three labels with a size
    // constant get one, while StaticText2 and both buttons are given none.
    WindowClass::CreateControl<Label>(*this, { kStaticText1Design.place.name, kStaticText1, kStaticText1Size });
    WindowClass::CreateControl<Label>(*this, { kStaticText4Design.place.name, kStaticText4, kStaticText4Size },
        On { "Open", &AboutBox::StaticText4_Open });
    WindowClass::CreateControl<Label>(*this, { kStaticText3Design.place.name, kStaticText3, kStaticText3Size });
}

std::shared_ptr<platform::PushButton> AboutBox::PushButton1() const
{
    return ControlByName<platform::PushButton>(this, AboutBoxBlobs::kPushButton1Design.place.name);
}

std::shared_ptr<platform::PushButton> AboutBox::PushButton2() const
{
    return ControlByName<platform::PushButton>(this, AboutBoxBlobs::kPushButton2Design.place.name);
}

std::shared_ptr<platform::Label> AboutBox::StaticText2() const
{
    return ControlByName<platform::Label>(this, AboutBoxBlobs::kStaticText2Design.place.name);
}

std::shared_ptr<platform::Label> AboutBox::StaticText1() const
{
    return ControlByName<platform::Label>(this, AboutBoxBlobs::kStaticText1Design.place.name);
}

std::shared_ptr<platform::Label> AboutBox::StaticText4() const
{
    return ControlByName<platform::Label>(this, AboutBoxBlobs::kStaticText4Design.place.name);
}

std::shared_ptr<platform::Label> AboutBox::StaticText3() const
{
    return ControlByName<platform::Label>(this, AboutBoxBlobs::kStaticText3Design.place.name);
}
