#include "app/App.h"
#include "info/Help.h"
#include "info/HelpPrinting.h"

// The help commands. "Show Help" opens the help window, or brings the open one to the front; "Print Help", chosen
// in either menu bar, prints the help text and closes the help window.

bool App::_HelpShowHelp_Action()
{
    Help::ImplicitInstance()->Show();
    return true;
}

bool App::_FilePrintHelp_Action()
{
    return HelpPrinting::PrintHelp();
}
