// Once the run has ended, nothing is built: a handler that goes on after its modal box (the session ended while the
// box was up) names windows that have closed, and none of them is built, opened or shown again, no request is sent
// and the settings are not written a second time.
#include "app/App.h"
#include "info/AboutBox.h"
#include "info/Help.h"
#include "info/selfTest.h"
#include "info/updateWindow.h"
#include "panel/Window1.h"
#include "tests/gui/info/UpdateFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/RunUntilTheRunEnds.h"
#include "tests/support/ScopedVariable.h"
#include "ui/MenuBar1.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <functional>

namespace {

using AfterTheRun = UpdateCheckTest;

// Every window class of the program, named through its implicit instance.
const struct
{
    const char* className;
    std::function<std::shared_ptr<platform::Window>()> name;
} kWindowClasses[] = {
    { "Window1.Window1", [] { return Window1::ImplicitInstance(); } },
    { "Help.Help", [] { return Help::ImplicitInstance(); } },
    { "AboutBox.AboutBox", [] { return AboutBox::ImplicitInstance(); } },
    { "selfTest.selfTest", [] { return selfTest::ImplicitInstance(); } },
    { "updateWindow.updateWindow", [] { return updateWindow::ImplicitInstance(); } },
};

int VisibleWindows()
{
    int visible = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

void ExpectNoWindowOpen()
{
    for (const auto& window : kWindowClasses)
        EXPECT_FALSE(platform::RuntimeGetImplicitWindow(window.className)) << window.className << " is open";
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST_F(AfterTheRun, NamingAWindowThatIsNotOpenBuildsNothing)
{
    // The user closes the panel: the settings are saved and the run ends.
    panel->Close();
    panel.reset();
    const QByteArray saved = home.readSettings();
    ASSERT_FALSE(saved.isEmpty());
    home.writeSettings("untouched");

    for (const auto& window : kWindowClasses) {
        SCOPED_TRACE(window.className);
        const auto named = window.name();
        ASSERT_NE(named, nullptr);
        EXPECT_FALSE(platform::RuntimeGetImplicitWindow(window.className)) << "it is open";
        // What a handler does next to the window it named reaches nobody.
        named->SetFocus();
        named->Close();
        EXPECT_FALSE(named->NativeWindow()->isVisible());
    }
    QTest::qWait(200);
    ExpectNoWindowOpen();
    EXPECT_TRUE(site.Requests().isEmpty()) << "an update window sent its request";
    EXPECT_EQ(home.readSettings().toStdString(), "untouched") << "a control panel saved the settings again";
}

// The session ends (SIGTERM) while a handler waits in a modal box; the run ends with 0, the settings saved once, and
// what the handler does after its box builds nothing.
TEST_F(AfterTheRun, TheSessionEndingWhileABoxIsUpBuildsNothingAfterIt)
{
    struct Case
    {
        const char* name;
        QByteArray answer; // empty: the site refuses the connection
        const char* item; // the main menu's command that leads to the box
        qsizetype requests;
    };
    const Case cases[] = {
        { "the communication-error box", {}, "CheckforUpdateCheckNow", 0 },
        { "the current-version box", Manifest(RunningVersion()), "CheckforUpdateCheckNow", 1 },
        { "the print dialog", {}, "FilePrintHelp", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoopbackServer server;
        server.AnswerWith(c.answer);
        const QString address = c.answer.isEmpty()
            ? QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::ClosedPort())
            : server.WebSite();
        const ScopedVariable webSite("ORVANE_WEBSITE", address.toUtf8().constData());
        bool signalled = false;
        const ModalAnswer endSession([&signalled](QWidget*) {
            signalled = true;
            std::raise(SIGTERM);
        });
        home.writeSettings({});

        const platform::Integer code = RunUntilTheRunEnds([this, &c] {
            MenuBar1::SharedInstance()->_Lookup(c.item)->Choose();
            if (const auto version = platform::RuntimeGetImplicitWindow("selfTest.selfTest"))
                version->NativeWindow()->findChild<QPushButton*>("PushButton1")->click();
        });
        panel.reset();
        EXPECT_TRUE(signalled) << "no box came up";
        EXPECT_EQ(code, 0);
        QTest::qWait(200);
        ExpectNoWindowOpen();
        EXPECT_EQ(server.Requests().size(), c.requests);
        EXPECT_EQ(home.readSettings().count('#'), 6) << "the settings are saved whole";
    }
}

} // namespace
