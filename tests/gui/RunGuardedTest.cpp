/*
 * Checks how RunGuarded and the run's exit code treat exceptions that escape handlers, quit
 * requests and the app object's Open event. Each case starts its own run through RuntimeInit, and
 * a ModalAnswer set up beforehand presses OK on a fixed number of boxes and keeps their texts. An
 * escaped exception is caught at the handler's boundary, reported in one box, and gives the run
 * the exit code 1, which a later quit request does not replace. Otherwise the code is the one the
 * quit request passes.
 */
#include "platform/core/Application.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/RunUntilTheRunEnds.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The program's own helper: a RuntimeException is returned, anything else passes on.
std::exception_ptr ProgramHelper(void (*function)(void*), void* argument)
{
    // Only RuntimeException is caught here, so the other cases rely on the framework handling what
    // passes through this helper.
    try {
        function(argument);
    } catch (const RuntimeException&) {
        // The caught exception goes back to the caller to be reported; the nullptr below means the
        // function returned normally.
        return std::current_exception();
    }
    return nullptr;
}

ModalAnswer PressOk(int times = 1)
{
    // With `times` at 0 no box is answered, so a box left open must be closed by the run itself.
    return ModalAnswer([](QWidget* dialog) { ModalAnswer::pressButton(dialog, "OK"); }, times);
}

// A run of the event loop as the program makes it; `inLoop` runs from the loop's first event. A stuck loop ends
// with the code 99 after a while.
Integer RunLoop(const std::function<void()>& inLoop)
{
    RuntimeInit();
    return RunUntilTheRunEnds(inLoop);
}

class RunGuardedTest : public ::testing::Test
{
protected:
    // Every case sets its own helper, so clearing it here keeps the next test on the framework's
    // helper.
    void TearDown() override { RuntimeSetExceptionHelper(nullptr); }
};

TEST_F(RunGuardedTest, AnExceptionEscapingAHandlerEndsTheLoopWithCode1)
{
    struct Case
    {
        const char* name;
        ExceptionHelperFn helper;
        std::function<void()> raise;
        QString reported;
    };
    const Case cases[] = {
        { "nil object, framework helper", nullptr, [] { RaiseNilObjectException(); }, "NilObjectException" },
        { "nil object, program helper", ProgramHelper, [] { RaiseNilObjectException(); }, "NilObjectException" },
        { "other exception, framework helper", nullptr, [] { throw std::runtime_error("disk on fire"); },
            "disk on fire" },
        { "other exception, program helper", ProgramHelper, [] { throw std::runtime_error("disk on fire"); },
            "disk on fire" },
        { "not an exception class", ProgramHelper, [] { throw 42; }, "unknown exception" },
    };
    for (const auto& c : cases) {
        RuntimeSetExceptionHelper(c.helper);
        const auto answer = PressOk();
        // Set only after RunGuarded returns, so it stays false if the exception got past
        // RunGuarded into the loop.
        bool returned = false;
        const Integer code = RunLoop([&] {
            RunGuarded(c.raise);
            returned = true;
        });
        EXPECT_EQ(code, 1) << c.name;
        EXPECT_TRUE(returned) << c.name << ": the exception crossed the handler's boundary";
        ASSERT_EQ(answer.answered(), 1) << c.name;
        // For `throw 42`, which is no exception class, the report can only say "unknown
        // exception".
        EXPECT_TRUE(answer.texts().front().contains(c.reported))
            << c.name << ": " << answer.texts().front().toStdString();
    }
}

TEST_F(RunGuardedTest, TheExitCodeIsTheQuitRequestsUnlessAnExceptionEscaped)
{
    struct Case
    {
        const char* name;
        std::function<void()> inLoop;
        Integer code;
        // Quit cases raise nothing, so by default they expect no report box.
        int boxesAnswered = 0; // the report of an unhandled exception
    };
    const Case cases[] = {
        { "quit with 0", [] { RB_ApplicationQuit(0); }, 0 },
        { "quit with 3", [] { RB_ApplicationQuit(3); }, 3 },
        { "a later quit keeps the failure",
            [] {
                // The caught NilObjectException fixes the code at 1; the quit(0) that follows
                // still ends the run, but the expected code stays 1.
                RunGuarded([] { RaiseNilObjectException(); });
                RB_ApplicationQuit(0);
            },
            1, 1 },
        { "a menu handler raises",
            [] {
                Application app;
                app._AddMenuHandler("HelpAbout", []() -> bool { throw NilObjectException(); });
                // The handler's exception is reported and turned into a false result, not passed
                // to the caller.
                EXPECT_FALSE(app.RunMenuHandler("HelpAbout"));
            },
            1, 1 },
        { "quit from inside a modal box",
            [] {
                RunGuarded([] {
                    // This timer fires inside the box's own event loop, 50 ms after the box opens;
                    // the quit with 4 must end that loop and the run while the box is unanswered.
                    QTimer::singleShot(50, [] {
                        EXPECT_NE(QApplication::activeModalWidget(), nullptr);
                        RB_ApplicationQuit(4);
                    });
                    RuntimeMsgBox("left open");
                });
            },
            4 },
        { "closing the last window does not quit",
            [] {
                auto* window = new QWidget;
                window->setAttribute(Qt::WA_DeleteOnClose);
                window->show();
                window->close();
                // With the only window closed and deleted, the run goes on until this quit at 100
                // ms, so a code of 5 shows that closing did not end it.
                QTimer::singleShot(100, [] { RB_ApplicationQuit(5); });
            },
            5 },
    };
    for (const auto& c : cases) {
        // Only the expected reports are answered: a box left open has to be closed by the quit request.
        const auto answer = PressOk(c.boxesAnswered);
        EXPECT_EQ(RunLoop(c.inLoop), c.code) << c.name;
        EXPECT_EQ(answer.answered(), c.boxesAnswered) << c.name;
    }
}

class OpeningApp : public Application
{
public:
    explicit OpeningApp(std::function<void()> open)
        : m_open(std::move(open))
    { }
    void Event_Open() override { m_open(); }

private:
    std::function<void()> m_open;
};

std::vector<std::string> g_events;

// The QTimer is a member, so destroying a Later also discards a timeout that has not yet fired.
class Later
{
public:
    Later(int milliseconds, const std::function<void()>& action)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, action);
        m_timer.start(milliseconds);
    }

private:
    QTimer m_timer;
};

TEST_F(RunGuardedTest, TheOpenEventComesBeforeTheDefaultWindowAndCanEndTheRunBeforeTheLoop)
{
    struct Case
    {
        const char* name;
        std::function<void()> open;
        std::vector<std::string> events;
        Integer code;
        int boxes;
    };
    const Case cases[] = {
        { "normal start", [] { g_events.push_back("open"); }, { "open", "window", "loop" }, 7, 0 },
        { "an exception in Open", [] { RaiseNilObjectException(); }, {}, 1, 1 },
        { "a quit in Open", [] { RB_ApplicationQuit(0); }, {}, 0, 0 },
    };
    for (const auto& c : cases) {
        g_events.clear();
        RuntimeInit();
        const auto answer = PressOk();
        RuntimeRegisterAppObject(std::make_shared<OpeningApp>(c.open));
        RunFrameworkInitialization([] { g_events.push_back("window"); });
        // Timers of this case alone: when the loop does not run, they go with the case.
        const Later loopRan(0, [] { g_events.push_back("loop"); });
        const Later quit(50, [] { RB_ApplicationQuit(7); });
        RuntimeRun();
        EXPECT_EQ(RuntimeExit(), c.code) << c.name;
        // After the run ends, no registered app object remains for the next case.
        EXPECT_EQ(getAppObject(), nullptr) << c.name;
        EXPECT_EQ(answer.answered(), c.boxes) << c.name;
        EXPECT_EQ(g_events, c.events) << c.name;
    }
    // A run that ended before its loop must not leave the next run's modal dialogs closing as soon as they open.
    RuntimeInit();
    const auto answer = PressOk();
    RuntimeMsgBox("still shown");
    EXPECT_EQ(answer.answered(), 1);
}

} // namespace
