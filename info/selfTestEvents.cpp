#include "app/App.h"
#include "info/selfTest.h"

// What the version window does: it shows the running version from the moment it opens, and its button leads to
// the update check. Until that button is pressed nothing goes over the network.

void selfTest::StaticText2_Open(platform::Label& sender)
{
    sender.SetText(AppInstance()->LongVersion());
}

void selfTest::PushButton1_Action(platform::PushButton&)
{
    // Opens the update window, which is not part of this program yet.
}
