#pragma once

#include "info/Help.h"
#include "tests/gui/panel/PanelFixture.h"
// Every file of these tests prints Qt values alike, or the linker keeps one of their ways of printing them.
#include "tests/support/QtPrinters.h"

#include <memory>

// The help window in a launch as far as it needs one: the control panel's values, and the application object with
// its menu commands bound, as start-up leaves them. Any help window is closed at the end of each test.
class HelpTest : public PanelTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses "Show Help" in the main menu bar, as a person does, and gives the help window it opened.
    static std::shared_ptr<Help> ShowHelp();
    // The open help window, or nil.
    static std::shared_ptr<Help> OpenHelp();
    // How many help windows are on the screen.
    static int HelpWindowsShown();
};
