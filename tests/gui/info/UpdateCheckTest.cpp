// The update check against the test's own web site, with the dialogs answered as a person would: the current
// version, the offer and its three answers, an empty answer, a site that cannot be reached, and a check cancelled
// before its answer came.
#include "app/App.h"
#include "info/MakerAddresses.h"
#include "platform/net/HTTPSocket.h"
#include "tests/gui/info/UpdateFixture.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using UpdateCheck = UpdateCheckTest;

constexpr int kWait = 5000; // ms

TEST_F(UpdateCheck, TheRunningVersionIsCurrentWhateverTheStatus)
{
    for (const char* status : { "200 OK", "404 Not Found" }) {
        SCOPED_TRACE(status);
        site.AnswerWith(Manifest(RunningVersion(), "Better.", "<Free>Yes</Free>", status));
        QString statusLine;
        bool barShown = true;
        const ModalAnswer answer([&](QWidget* box) {
            // Seen while the box is up: the window says it too, without its bar.
            if (const auto window = OpenUpdateWindow()) {
                statusLine = window->NativeWindow()->findChild<QLabel*>("StaticText1")->text();
                barShown = window->NativeWindow()->findChild<QProgressBar*>("ProgressBar1")->isVisible();
            }
            ModalAnswer::pressButton(box, "OK");
        });
        const auto requestsBefore = site.Requests().size();
        ASSERT_NE(StartCheck(), nullptr);
        EXPECT_FALSE(VersionWindowOpen()) << "closed as the check starts";
        ASSERT_TRUE(UpdateWindowGone());
        EXPECT_EQ(answer.texts(), QStringList { "You are using the current version. No update is available." });
        EXPECT_EQ(statusLine, "This version is current.");
        EXPECT_FALSE(barShown);
        EXPECT_FALSE(VersionWindowOpen());
        ASSERT_EQ(site.Requests().size(), requestsBefore + 1);
        EXPECT_EQ(site.Requests().last().toStdString(), ExpectedRequest());
        EXPECT_TRUE(urls.opened().isEmpty());
    }
}

TEST_F(UpdateCheck, AnotherVersionIsOfferedAndEachAnswerDoesItsOwnThing)
{
    const std::string version = AppInstance()->ShortVersion();
    const auto message = [&version](const std::string& offered, bool free) {
        return "Version " + offered + " is now available. (You are using version " + version + ".) "
            + (free ? "This is a free upgrade. Would you like to automatically download this update (using your web "
                      "browser)?"
                    : "This is a paid upgrade. Would you like to automatically download the trial version (using "
                      "your web browser)?");
    };
    const QString download = QString::fromStdString(MakerAddresses::DownloadAddress());
    const QString webSite = QString::fromStdString(MakerAddresses::WebSite());
    struct Case
    {
        const char* name;
        QByteArray answer;
        const char* button;
        std::string message;
        QString explanation;
        QStringList opened;
        bool staysOpen;
    };
    const Case cases[] = {
        { "free, download", Manifest("0.9.9", "Kinder\r\nto the eyes.", "<Free>Yes</Free>"), "OK",
            message("0.9.9", true), "Kinder\nto the eyes.", { download }, false },
        { "free in small letters, web site", Manifest("2.0.0", "", "<Free>yes</Free>"), "Go to Website",
            message("2.0.0", true), "", { webSite }, true },
        { "free in capitals, cancelled", Manifest("2.0.0", "New.", "<Free>YES</Free>"), "Cancel",
            message("2.0.0", true), "New.", {}, false },
        { "a blank before Yes is paid", Manifest("2.0.0", "New.", "<Free> Yes</Free>"), "Cancel",
            message("2.0.0", false), "New.", {}, false },
        { "no Free element is paid, download", Manifest("3", "<b>New</b>", ""), "OK", message("3", false), "<b>New</b>",
            { download }, false },
        // A page that is not a manifest names no version, which is not the running one.
        { "a page that is not a manifest", "HTTP/1.0 404 Not Found\r\n\r\n<html>Not Found</html>", "Cancel",
            message("", false), "", {}, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        site.AnswerWith(c.answer);
        const int openedBefore = static_cast<int>(urls.opened().size());
        QString explanation;
        const ModalAnswer answer([&](QWidget* box) {
            explanation = qobject_cast<QMessageBox*>(box)->informativeText();
            ModalAnswer::pressButton(box, c.button);
        });
        const auto window = StartCheck();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered() == 1; }, kWait));
        QTest::qWait(50);
        EXPECT_EQ(answer.texts(), QStringList { QString::fromStdString(c.message) });
        EXPECT_EQ(explanation, c.explanation);
        EXPECT_EQ(urls.opened().mid(openedBefore), c.opened);
        EXPECT_FALSE(VersionWindowOpen());
        if (!c.staysOpen) {
            EXPECT_TRUE(UpdateWindowGone());
            continue;
        }
        // Left open with no request running, its bar gone, until the user closes it.
        ASSERT_EQ(OpenUpdateWindow(), window);
        EXPECT_EQ(window->NativeWindow()->findChild<QLabel*>("StaticText1")->text(), "Checking for update...");
        EXPECT_FALSE(window->NativeWindow()->findChild<QProgressBar*>("ProgressBar1")->isVisible());
        window->Close();
    }
}

TEST_F(UpdateCheck, AnEmptyAnswerClosesTheWindowWithoutAWord)
{
    site.AnswerWith("");
    const ModalAnswer answer([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
    ASSERT_NE(StartCheck(), nullptr);
    ASSERT_TRUE(UpdateWindowGone());
    QTest::qWait(100);
    EXPECT_EQ(answer.answered(), 0);
    EXPECT_FALSE(VersionWindowOpen());
    EXPECT_TRUE(urls.opened().isEmpty());
}

TEST_F(UpdateCheck, ASiteThatCannotBeReachedIsReportedWithItsCodeAndThePanelGetsTheFocus)
{
    const ScopedVariable closedSite(
        "ORVANE_WEBSITE", QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::ClosedPort()).toUtf8().constData());
    const ModalAnswer answer([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
    ASSERT_NE(StartCheck(), nullptr);
    ASSERT_TRUE(UpdateWindowGone());
    EXPECT_EQ(answer.texts(),
        QStringList { QStringLiteral("There was a communication error with the website. Please try again later. "
                                     "(Code: %1)")
                          .arg(platform::kSocketConnectionRefused) });
    EXPECT_FALSE(VersionWindowOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == panel->NativeWindow(); }, kWait));
}

TEST_F(UpdateCheck, ACheckClosedBeforeItsAnswerCameSaysNothingLater)
{
    const struct
    {
        const char* name;
        std::function<void(updateWindow&)> close;
    } closings[] = {
        { "Cancel",
            [](updateWindow& w) {
                QTest::mouseClick(w.NativeWindow()->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
            } },
        { "the close button", [](updateWindow& w) { w.NativeWindow()->close(); } },
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.name);
        LoopbackServer silent;
        silent.StaySilent();
        const ScopedVariable silentSite("ORVANE_WEBSITE", silent.WebSite().toUtf8().constData());
        const ModalAnswer answer([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
        const auto window = StartCheck();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return silent.Requests().size() == 1; }, kWait));
        c.close(*window);
        ASSERT_TRUE(UpdateWindowGone());
        EXPECT_TRUE(QTest::qWaitFor([&] { return silent.ClosedByClient() == 1; }, kWait)) << "the request went too";
        silent.AnswerWaiting(Manifest(RunningVersion()));
        QTest::qWait(200);
        EXPECT_EQ(answer.answered(), 0);
        EXPECT_FALSE(OpenUpdateWindow());
    }
}

} // namespace
