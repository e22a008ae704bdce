#include "info/Help.h"
#include "info/HelpBlobs.h"
#include "info/MenuBar2.h"
#include "ui/WindowClass.h"

// How the help window is built: its menu bar and design values, then the text and the button, each complete with
// its handler before the next is made.

using WindowClass::On;

Help::Help()
    : platform::Window("Help.Help")
{ }

std::shared_ptr<Help> Help::ImplicitInstance()
{
    return WindowClass::ImplicitInstance<Help>("Help.Help");
}

void Help::Layout()
{
    SetMenuBar(MenuBar2::SharedInstance());
    platform::RuntimeMassPropertySetter(*this, HelpBlobs::kWindow);
}

void Help::CreateControls()
{
    _CreateControls0();
}

void Help::_CreateControls0()
{
    WindowClass::CreateControl<platform::TextArea>(
        *this, { HelpBlobs::kEditField1Name, HelpBlobs::kEditField1 }, On { "Open", &Help::EditField1_Open });
    WindowClass::CreateControl<platform::PushButton>(
        *this, { HelpBlobs::kPushButton1Name, HelpBlobs::kPushButton1 }, On { "Action", &Help::PushButton1_Action });
}
