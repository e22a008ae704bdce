#include "platform/core/Application.h"
#include "platform/ui/Window.h"
#include "ui/WindowClass.h"

#include <QTimer>
#include <memory>
#include <string>

// A whole run, as the program makes it, that quits while a second window is still open (the help window when the
// control panel closes): the process must end with the run's exit code, not crash on its way out. ctest checks
// the exit status.
namespace {

using namespace platform;

template<int N> class RunWindow : public Window
{
public:
    static inline const std::string kClassName = "RunWindow" + std::to_string(N) + ".RunWindow" + std::to_string(N);
    RunWindow()
        : Window(kClassName)
    { }

protected:
    void Layout() override
    {
        SetWidth(200);
        SetHeight(100);
    }
    void CreateControls() override { }
    // Closing the first window quits, as closing the control panel does.
    void Event_Close() override
    {
        if (N == 1)
            RB_ApplicationQuit(0);
    }
};

} // namespace

int main()
{
    RuntimeInit();
    const std::weak_ptr<Window> panel = WindowClass::ImplicitInstance<RunWindow<1>>(RunWindow<1>::kClassName.c_str());
    WindowClass::ImplicitInstance<RunWindow<2>>(RunWindow<2>::kClassName.c_str());
    QTimer::singleShot(0, [panel] { panel.lock()->Close(); });
    RuntimeRun();
    return RuntimeExit();
}
