#include "platform/core/EventLoop.h"

#include "platform/core/Application.h"
#include "platform/core/DisplayCheck.h"
#include "platform/core/ProcessSignals.h"
#include "platform/core/SessionEnd.h"

#include <QApplication>
#include <QThread>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace platform {

namespace {

struct RunState
{
    // The application's command line, which Qt keeps for the application's lifetime: declared first, to go last.
    int argc = 0;
    std::array<char*, 4> argv {};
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

// No command line is read: the application is made with the program's name and, where QT_QPA_PLATFORM names neither
// xcb nor a platform of the tests' own, a request for xcb, which Qt takes over that setting. The environment is left
// as it is: a browser that the program opens inherits it, and the desktop's setting is the right one there.
void MakeApplication(RunState& state)
{
    static char name[] = "orvane";
    static char platformOption[] = "-platform";
    static char xcb[] = "xcb";
    if (detail::PlatformSettingOfThisProcess() != detail::PlatformSetting::Other) {
        state.argc = 1;
        state.argv = { name, nullptr };
    } else {
        state.argc = 3;
        state.argv = { name, platformOption, xcb, nullptr };
    }
    state.ownApplication = std::make_unique<QApplication>(state.argc, state.argv.data());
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

// Qt's xcb platform calls exit(1) from inside the event loop when the X server goes away (a logout, a dropped remote
// session). exit() would then run the destructors of static objects under the live event loop, this QApplication's
// among them, with the connection to the server dead: the process would crash on its way out. Nothing can be shown
// or asked of a server that has gone, so the process leaves at once instead, with the failed run's code, as other
// toolkits do when their display goes. An ordinary end, through RuntimeExit, has let the application go already.
void LeaveIfEndedDuringTheRun()
{
    if (!State().ownApplication)
        return;
    std::fflush(nullptr);
    std::_Exit(1);
}

// Exit handlers run in the reverse order of their registration. So this one is registered when the application is
// made, for an exit during start-up, and again as the event loop starts, to run before the destructors of what
// start-up made (the windows, the application object).
void GuardAgainstExitDuringTheRun()
{
    if (State().ownApplication)
        std::atexit(LeaveIfEndedDuringTheRun);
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
    // Before anything else is done: there is nothing to run on.
    if (!QCoreApplication::instance()) {
        if (const std::string problem = detail::UnreachableDisplay(); !problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            std::exit(1);
        }
    }
    auto& state = State();
    state.exitCode = 0;
    state.ended = false;
    state.failed = false;
    // Before Qt starts: it may write caches too.
    detail::IgnoreFailedWriteSignals();
    if (!QCoreApplication::instance()) {
        MakeApplication(state);
        GuardAgainstExitDuringTheRun();
    }
    KeepRunningWithoutWindows();
    detail::WatchForTheEndOfTheSession();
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
    GuardAgainstExitDuringTheRun();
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
