#include "app/App.h"
#include "info/AboutBox.h"
#include "info/selfTest.h"

// "About..." and "Check Now" show their window: the open one comes to the front, or a new one is built and shown.
// Neither starts anything else; the version window's own button leads to the update check.

bool App::_HelpAbout_Action()
{
    AboutBox::ImplicitInstance()->Show();
    return true;
}

bool App::_CheckforUpdateCheckNow_Action()
{
    selfTest::ImplicitInstance()->Show();
    return true;
}
