#include "panel/Window1.h"
#include "panel/Window1Blobs.h"
#include "ui/MenuBar1.h"
#include "ui/WindowClass.h"

// How the control panel is built: its menu bar and design values, then its eight controls, each complete with its
// handlers before the next is made.

using WindowClass::On;

Window1::Window1()
    : platform::Window("Window1.Window1")
{ }

std::shared_ptr<Window1> Window1::ImplicitInstance()
{
    return WindowClass::ImplicitInstance<Window1>("Window1.Window1");
}

void Window1::Layout()
{
    // The same bar the application shows, so a check mark set through either is seen through both.
    SetMenuBar(MenuBar1::SharedInstance());
    platform::RuntimeMassPropertySetter(*this, Window1Blobs::kWindow);
}

void Window1::CreateControls()
{
    _CreateControls0();
}

void Window1::_CreateControls0()
{
    using namespace Window1Blobs;
    using platform::CheckBox, platform::Label, platform::PopupMenu, platform::Rectangle, platform::Slider;
    WindowClass::CreateControl<PopupMenu>(*this, { kTintColorDesign.name, kTintColor },
        On { "Open", &Window1::TintColor_Open }, On { "Change", &Window1::TintColor_Change });
    WindowClass::CreateControl<Slider>(*this, { kDarknessSliderDesign.name, kDarknessSlider },
        On { "ValueChanged", &Window1::DarknessSlider_ValueChanged }, On { "Open", &Window1::DarknessSlider_Open });
    WindowClass::CreateControl<CheckBox>(*this, { kCheckbox1Design.name, kCheckbox1 },
        On { "Action", &Window1::Checkbox1_Action }, On { "Open", &Window1::Checkbox1_Open });
    WindowClass::CreateControl<Label>(*this, { kStaticText1Design.design.name, kStaticText1 });
    WindowClass::CreateControl<Label>(*this, { kStaticText2Design.design.name, kStaticText2 });
    WindowClass::CreateControl<Label>(*this, { kStaticText3Design.design.name, kStaticText3 });
    WindowClass::CreateControl<Rectangle>(*this, { kSampleDesign.name, kSample },
        On { "MouseDown", &Window1::Sample_MouseDown }, On { "Open", &Window1::Sample_Open },
        On { "MouseUp", &Window1::Sample_MouseUp });
    WindowClass::CreateControl<Label>(*this, { kStaticText4Design.design.name, kStaticText4 });
}
