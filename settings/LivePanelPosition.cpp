#include "settings/LivePanelPosition.h"

#include "panel/Window1.h"

// Each edge names the panel afresh: the writer runs inside the panel's own close event, while it is still open.
platform::Integer SettingsModule::LivePanelTop()
{
    return Window1::ImplicitInstance()->Top();
}

platform::Integer SettingsModule::LivePanelLeft()
{
    return Window1::ImplicitInstance()->Left();
}
