#include "info/selfTest.h"
#include "info/selfTestBlobs.h"
#include "ui/WindowClass.h"

// How the version window is built: its design values, then its three controls, each complete with its handler
// before the next is made; and how its controls are reached, by name, looked up anew on every call.

using WindowClass::ControlByName;
using WindowClass::On;

selfTest::selfTest()
    : platform::Window("selfTest.selfTest")
{ }

std::shared_ptr<selfTest> selfTest::ImplicitInstance()
{
    return WindowClass::ImplicitInstance<selfTest>("selfTest.selfTest");
}

// The window sets no menu bar of its own.
void selfTest::Layout()
{
    platform::RuntimeMassPropertySetter(*this, selfTestBlobs::kWindow);
}

void selfTest::CreateControls()
{
    _CreateControls0();
}

void selfTest::_CreateControls0()
{
    using namespace selfTestBlobs;
    using platform::Label, platform::PushButton;
    WindowClass::CreateControl<Label>(*this, { kStaticText1Design.place.name, kStaticText1 });
    WindowClass::CreateControl<Label>(
        *this, { kStaticText2Design.place.name, kStaticText2 }, On { "Open", &selfTest::StaticText2_Open });
    WindowClass::CreateControl<PushButton>(
        *this, { kPushButton1Design.place.name, kPushButton1 }, On { "Action", &selfTest::PushButton1_Action });
}

std::shared_ptr<platform::Label> selfTest::StaticText1() const
{
    return ControlByName<platform::Label>(this, selfTestBlobs::kStaticText1Design.place.name);
}

std::shared_ptr<platform::Label> selfTest::StaticText2() const
{
    return ControlByName<platform::Label>(this, selfTestBlobs::kStaticText2Design.place.name);
}

std::shared_ptr<platform::PushButton> selfTest::PushButton1() const
{
    return ControlByName<platform::PushButton>(this, selfTestBlobs::kPushButton1Design.place.name);
}
