#include "info/updateWindow.h"
#include "info/updateWindowBlobs.h"
#include "ui/WindowClass.h"

// How the update window is built: its design values, then its four controls, each complete with its handlers
// before the next is made; and how its controls are reached, by name, looked up anew on every call.

using WindowClass::ControlByName;
using WindowClass::On;

updateWindow::updateWindow()
    : platform::Window("updateWindow.updateWindow")
{ }

std::shared_ptr<updateWindow> updateWindow::ImplicitInstance()
{
    return WindowClass::ImplicitInstance<updateWindow>("updateWindow.updateWindow");
}

// The window sets no menu bar of its own.
void updateWindow::Layout()
{
    platform::RuntimeMassPropertySetter(*this, updateWindowBlobs::kWindow);
}

void updateWindow::CreateControls()
{
    _CreateControls0();
}

void updateWindow::_CreateControls0()
{
    using namespace updateWindowBlobs;
    using platform::HTTPSocket, platform::Label, platform::ProgressBar, platform::PushButton;
    WindowClass::CreateControl<Label>(*this, { kStaticText1Design.place.name, kStaticText1, kStaticText1TextSize });
    WindowClass::CreateControl<ProgressBar>(*this, { kProgressBar1Place.name, kProgressBar1 });
    WindowClass::CreateControl<HTTPSocket>(*this, { kHpName, kHp },
        On { "PageReceived", &updateWindow::hp_PageReceived }, On { "Error", &updateWindow::hp_Error });
    WindowClass::CreateControl<PushButton>(
        *this, { kPushButton1Design.place.name, kPushButton1 }, On { "Action", &updateWindow::PushButton1_Action });
}

std::shared_ptr<platform::Label> updateWindow::StaticText1() const
{
    return ControlByName<platform::Label>(this, updateWindowBlobs::kStaticText1Design.place.name);
}

std::shared_ptr<platform::ProgressBar> updateWindow::ProgressBar1() const
{
    return ControlByName<platform::ProgressBar>(this, updateWindowBlobs::kProgressBar1Place.name);
}

std::shared_ptr<platform::HTTPSocket> updateWindow::hp() const
{
    return ControlByName<platform::HTTPSocket>(this, updateWindowBlobs::kHpName);
}

std::shared_ptr<platform::PushButton> updateWindow::PushButton1() const
{
    return ControlByName<platform::PushButton>(this, updateWindowBlobs::kPushButton1Design.place.name);
}
