// The end of the user's session (a termination signal, the session manager's logout request) closes the open windows
// as their close buttons would, the newest first, and ends the run. The signals are real ones, raised in this
// process: without the framework's handlers they would kill the test.
#include "platform/core/Application.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Window.h"
#include "tests/support/NumberedWindow.h"
#include "tests/support/RunUntilTheRunEnds.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> gClosed;
// The code the first window's Close handler quits with, as the control panel quits with 0; none when negative.
Integer gFirstQuitsWith = -1;

// What ends the session: the three signals, and the session manager asking the program to commit its data.
struct Ending
{
    const char* name;
    std::function<void()> end;
};

void RequestCommit()
{
    auto* const manager = qGuiApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    emit qGuiApp->commitDataRequest(*manager);
}

const Ending kEndings[] = {
    { "SIGTERM", [] { std::raise(SIGTERM); } },
    { "SIGHUP", [] { std::raise(SIGHUP); } },
    { "SIGINT", [] { std::raise(SIGINT); } },
    { "the session manager's commit request", RequestCommit },
};

class SessionEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gClosed.clear();
        gFirstQuitsWith = -1;
        NumberedWindow<1>::onClose = [] {
            gClosed.push_back("window 1");
            if (gFirstQuitsWith >= 0)
                RB_ApplicationQuit(gFirstQuitsWith);
        };
        NumberedWindow<2>::onClose = [] { gClosed.push_back("window 2"); };
        RuntimeInit();
    }
};

TEST_F(SessionEnd, ClosesTheWindowsNewestFirstAndTheirCloseHandlersDecideTheExitCode)
{
    for (const auto& ending : kEndings) {
        SetUp();
        gFirstQuitsWith = 3;
        NumberedWindow<1>::Open();
        NumberedWindow<2>::Open();
        EXPECT_EQ(RunUntilTheRunEnds(ending.end), 3) << ending.name;
        EXPECT_EQ(gClosed, (std::vector<std::string> { "window 2", "window 1" })) << ending.name;
        EXPECT_EQ(RuntimeGetImplicitWindow(NumberedWindow<1>::kClassName), nullptr) << ending.name;
        EXPECT_EQ(RuntimeGetImplicitWindow(NumberedWindow<2>::kClassName), nullptr) << ending.name;
    }
}

TEST_F(SessionEnd, TheRunEndsWith0WhenNoCloseHandlerEndsIt)
{
    struct Case
    {
        const char* name;
        bool windowOpen;
        std::vector<std::string> closed;
    };
    const Case cases[] = {
        { "no window open", false, {} },
        { "a window that does not quit", true, { "window 2" } },
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.windowOpen)
            NumberedWindow<2>::Open();
        EXPECT_EQ(RunUntilTheRunEnds([] { std::raise(SIGTERM); }), 0) << c.name;
        EXPECT_EQ(gClosed, c.closed) << c.name;
    }
}

// The signal comes while a handler waits for the user to answer a box: the windows close from the box's own event
// loop, and the quit ends that loop too, so the program ends without the box being answered. The handler does not
// go on after its box (its further steps were written for a program that carries on) and nothing is reported.
TEST_F(SessionEnd, AHandlerWaitingInAModalBoxEndsThereWithTheRun)
{
    gFirstQuitsWith = 0;
    NumberedWindow<1>::Open();
    bool wentOn = false;
    const Integer code = RunUntilTheRunEnds([&wentOn] {
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        RunGuarded([&wentOn] {
            RuntimeMsgBox("left open");
            wentOn = true;
        });
    });
    EXPECT_EQ(code, 0) << "an unhandled exception ends the run with 1";
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(gClosed, std::vector<std::string> { "window 1" });
}

// systemd ends a session with SIGTERM and SIGHUP sent together: both wait for the event loop, and the session still
// ends once, with the windows' Close handlers run.
TEST_F(SessionEnd, SignalsThatComeTogetherEndTheSessionOnce)
{
    gFirstQuitsWith = 0;
    NumberedWindow<1>::Open();
    EXPECT_EQ(RunUntilTheRunEnds([] {
        std::raise(SIGTERM);
        std::raise(SIGHUP);
    }),
        0);
    EXPECT_EQ(gClosed, std::vector<std::string> { "window 1" });
}

// A handler blocked in a system call holds the event loop up, so a signal waits for it for ever: here no loop runs
// at all. A further signal, once the first has waited a while, ends the process by its own default action.
TEST_F(SessionEnd, ASignalWhileAnEarlierOneWaitsForAHeldUpLoopEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        int first;
        int second;
    } cases[] = { { SIGTERM, SIGTERM }, { SIGTERM, SIGHUP }, { SIGINT, SIGINT }, { SIGHUP, SIGINT } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.first)) + ", then " + strsignal(c.second));
        EXPECT_EXIT(
            {
                std::raise(c.first);
                std::this_thread::sleep_for(std::chrono::seconds(1));
                std::raise(c.second);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(c.second), "");
    }
}

} // namespace
