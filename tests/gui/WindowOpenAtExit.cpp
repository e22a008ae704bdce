#include "platform/core/Application.h"
#include "tests/support/NumberedWindow.h"

#include <QTimer>
#include <memory>

// A whole run, as the program makes it, that quits while a second window is still open (the help window when the
// control panel closes): the process must end with the run's exit code, not crash on its way out. ctest checks
// the exit status.
int main()
{
    using namespace platform;
    RuntimeInit();
    // Closing the first window quits, as closing the control panel does.
    NumberedWindow<1>::onClose = [] { RB_ApplicationQuit(0); };
    const std::weak_ptr<Window> panel = NumberedWindow<1>::Open();
    NumberedWindow<2>::Open();
    QTimer::singleShot(0, [panel] { panel.lock()->Close(); });
    RuntimeRun();
    return RuntimeExit();
}
