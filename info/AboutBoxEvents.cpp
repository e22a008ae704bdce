#include "app/App.h"
#include "info/AboutBox.h"
#include "info/MakerAddresses.h"
#include "platform/core/ShowURL.h"

// What the about box does: each button opens its link once per click and leaves the box open; the version label
// shows the running version from the moment the box opens.

void AboutBox::PushButton1_Action(platform::PushButton&)
{
    platform::GlobalShowURL(MakerAddresses::EmailLink());
}

void AboutBox::PushButton2_Action(platform::PushButton&)
{
    platform::GlobalShowURL(MakerAddresses::WebSite());
}

void AboutBox::StaticText4_Open(platform::Label& sender)
{
    sender.SetText(AppInstance()->LongVersion());
}
