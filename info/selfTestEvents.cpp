#include "app/App.h"
#include "info/selfTest.h"
#include "info/updateWindow.h"

// What the version window does: it shows the running version from the moment it opens, and its button leads to
// the update check. Until that button is pressed nothing goes over the network.

void selfTest::StaticText2_Open(platform::Label& sender)
{
    sender.SetText(AppInstance()->LongVersion());
}

// The update window's opening starts the check and closes this window; an update window already open only
// comes to the front, and no second request is sent.
void selfTest::PushButton1_Action(platform::PushButton&)
{
    updateWindow::ImplicitInstance()->Show();
}
