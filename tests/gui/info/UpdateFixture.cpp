/*
 * Drives the update check from the menu as a person would, and builds the raw HTTP answers that
 * the loopback site returns. SetUp creates the application object, binds its menu commands and
 * opens the panel. TearDown closes any update or version window, then releases the panel and
 * unregisters the object. StartCheck chooses the menu command, clicks the version window's button
 * and returns the update window. The window lookups find windows by their implicit names. Manifest
 * wraps ManifestContent in Page, so its Content-Length always matches its content.
 */
#include "tests/gui/info/UpdateFixture.h"

#include "app/App.h"
#include "app/Startup.h"
#include "info/selfTest.h"
#include "platform/core/Application.h"
#include "ui/MenuBar1.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kWait = 5000; // ms

} // namespace

void UpdateCheckTest::SetUp()
{
    PanelTest::SetUp();
    CreateAppObject();
    RegisterAppMenuHandlers();
    panel = OpenPanel();
}

void UpdateCheckTest::TearDown()
{
    // A window left open would carry into the next test, and pressing the version window's button
    // then only brings the old update window forward instead of starting a check.
    for (const char* open : { "updateWindow.updateWindow", "selfTest.selfTest" }) {
        if (const auto window = platform::RuntimeGetImplicitWindow(open))
            window->Close();
    }
    panel.reset();
    PanelTest::TearDown();
    platform::RuntimeRegisterAppObject(nullptr);
}

std::shared_ptr<updateWindow> UpdateCheckTest::StartCheck()
{
    MenuBar1::SharedInstance()->_Lookup("CheckforUpdateCheckNow")->Choose();
    const auto version = platform::RuntimeGetImplicitWindow("selfTest.selfTest");
    EXPECT_NE(version, nullptr);
    // Returning nullptr lets the caller's ASSERT_NE stop the test instead of clicking a button on
    // a window that is absent.
    if (!version)
        return nullptr;
    auto* button = version->NativeWindow()->findChild<QPushButton*>("PushButton1");
    QTest::mouseClick(button, Qt::LeftButton);
    return OpenUpdateWindow();
}

std::shared_ptr<updateWindow> UpdateCheckTest::OpenUpdateWindow()
{
    return platform::RuntimeCheckCast<updateWindow>(platform::RuntimeGetImplicitWindow("updateWindow.updateWindow"));
}

bool UpdateCheckTest::VersionWindowOpen()
{
    return platform::RuntimeGetImplicitWindow("selfTest.selfTest") != nullptr;
}

bool UpdateCheckTest::UpdateWindowGone()
{
    return QTest::qWaitFor([] { return !OpenUpdateWindow(); }, kWait);
}

std::string UpdateCheckTest::ExpectedRequest() const
{
    // The Host line carries the loopback server's own port, which is known only at run time, so
    // the request is rebuilt for each test.
    return "GET /Updates/orvane.xml HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1:"
        + std::to_string(site.Port()) + "\r\n\r\n";
}

QByteArray UpdateCheckTest::Manifest(
    const std::string& version, const std::string& description, const char* free, const char* status)
{
    const std::string content = ManifestContent(version, description, free);
    // The length is taken from the content itself, so this page is always whole; Page alone lets a
    // case announce a length its content does not have.
    return Page(status, content.size(), content);
}

std::string UpdateCheckTest::ManifestContent(
    const std::string& version, const std::string& description, const char* free)
{
    return "<?xml version=\"1.0\"?>\n<Update><CurrentVersion>" + version + "</CurrentVersion><Description>"
        + description + "</Description>" + free + "</Update>\n";
}

QByteArray UpdateCheckTest::Page(const char* status, std::size_t length, const std::string& content)
{
    return QByteArray::fromStdString(std::string("HTTP/1.0 ") + status
        + "\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" + content);
}

std::string UpdateCheckTest::RunningVersion()
{
    const auto app = AppInstance();
    return std::to_string(app->MajorVersion()) + "." + std::to_string(app->MinorVersion()) + "."
        + std::to_string(app->BugVersion());
}
