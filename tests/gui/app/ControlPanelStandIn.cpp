#include "tests/gui/app/ControlPanelStandIn.h"

#include "app/Startup.h"

void OpenControlPanel()
{
    if (controlPanelStandIn)
        controlPanelStandIn();
}
