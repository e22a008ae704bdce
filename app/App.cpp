#include "app/App.h"

#include "app/PluginEntryTable.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "settings/SettingsModule.h"
#include "tint/TintModule.h"

using platform::Integer;

namespace {

const platform::String CreateFailed = "Can't create overlay window!";

// Screens are asked for afresh at each use: a screen that is not there raises, as any nil object in use does.
std::shared_ptr<platform::Screen> ScreenAt(Integer index)
{
    auto screen = platform::getScreen(index);
    if (!screen)
        platform::RaiseNilObjectException();
    return screen;
}

// A failed overlay stays in its value, so the panel can show, hide and draw it like a working one; the user is
// told once per overlay and the program carries on.
void ReportCreate(Integer result)
{
    if (result != 0)
        platform::RuntimeMsgBox(CreateFailed);
}

} // namespace

// Every caller uses the object at once, so a missing application object raises here, at its first use.
std::shared_ptr<App> AppInstance()
{
    auto app = platform::RuntimeCheckCast<App>(platform::getAppObject());
    if (!app)
        platform::RaiseNilObjectException();
    return app;
}

void App::Event_Open()
{
    SettingsModule::LoadSettings();
    TintModule::CurrentTintColor = platform::RuntimeRGBA(127, 0, 0, 0);
    TintModule::OverlayWidth = ScreenAt(0)->AvailableWidth();
    // The available area leaves out the desktop's panels; 1.2 times its height reaches over them as well.
    TintModule::OverlayHeight
        = platform::RuntimeCvtReal64ToSInt32(platform::RuntimeCvtSInt32ToReal64(ScreenAt(0)->AvailableHeight()) * 1.2);
    CreateWindow();
}

void App::CreateWindow()
{
    using TintModule::OverlayMain;
    using TintModule::OverlaySecond;
    OverlayMain = platform::RuntimeNewObject<platform::OverlayWindowMBS>();
    ReportCreate(Plugin::Create(*OverlayMain, 0, 0, TintModule::OverlayWidth, TintModule::OverlayHeight));
    // With three screens or more only the main screen is tinted.
    if (platform::getScreenCount() != 2)
        return;
    OverlaySecond = platform::RuntimeNewObject<platform::OverlayWindowMBS>();
    const Integer left = ScreenAt(1)->Left();
    const Integer top = ScreenAt(1)->Top();
    const Integer width = ScreenAt(1)->AvailableWidth();
    const Integer height = ScreenAt(1)->AvailableHeight() + 50;
    ReportCreate(Plugin::Create(*OverlaySecond, left, top, width, height));
}
