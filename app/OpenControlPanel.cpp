#include "app/Startup.h"
#include "panel/Window1.h"

// Naming the panel's implicit instance builds, opens and shows it; the framework keeps the open window, so the
// reference is not kept here.
void OpenControlPanel()
{
    Window1::ImplicitInstance();
}
