#include "platform/core/EventLoop.h"

#include "platform/core/Application.h"

#include <QApplication>
#include <QThread>
#include <memory>

namespace platform {

namespace {

struct RunState
{
    std::unique_ptr<QApplication> ownApplication;
    Integer exitCode = 0;
    bool ended = false;
    bool failed = false;
};

RunState& State()
{
    static RunState state;
    return state;
}

// Only the quit request ends the program: the control panel closes itself just before asking to quit, and
// no window closing may end the run earlier.
void KeepRunningWithoutWindows()
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        gui->setQuitOnLastWindowClosed(false);
}

void EndRun(Integer code, bool failure)
{
    auto& state = State();
    state.ended = true;
    state.failed = state.failed || failure;
    state.exitCode = state.failed ? 1 : code;
    // Before the loop runs there is nothing to exit: RuntimeRun sees `ended` and returns at once. Calling exit()
    // then would leave Qt's quit flag set, so that the next modal dialog closed as soon as it opened.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(state.exitCode);
}

} // namespace

namespace detail {

void EndRunWithFailure()
{
    EndRun(1, true);
}

bool RunHasEnded()
{
    return State().ended;
}

} // namespace detail

void RuntimeInit()
{
    auto& state = State();
    state.exitCode = 0;
    state.ended = false;
    state.failed = false;
    if (!QCoreApplication::instance()) {
        // No command line is read: the application sees its name alone. Qt keeps argc and argv for its lifetime.
        static int argc = 1;
        static char name[] = "orvane";
        static char* argv[] = { name, nullptr };
        state.ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    KeepRunningWithoutWindows();
}

Integer RuntimeExit()
{
    // The application object may hold widgets (its menu bar); they must go while the QApplication still exists.
    RuntimeRegisterAppObject(nullptr);
    State().ownApplication.reset();
    return State().exitCode;
}

void RuntimeRun()
{
    auto& state = State();
    if (state.ended || !QCoreApplication::instance())
        return;
    KeepRunningWithoutWindows();
    const Integer code = QCoreApplication::exec();
    state.ended = true;
    if (!state.failed)
        state.exitCode = code;
}

void RB_ApplicationQuit(Integer code)
{
    EndRun(code, false);
}

} // namespace platform
