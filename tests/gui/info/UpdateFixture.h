#pragma once

#include "info/updateWindow.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/UrlRecorder.h"

#include <QByteArray>
#include <cstddef>
#include <memory>
#include <string>

// The update check in a launch as far as it needs one: the control panel open (the check gives it the focus), the
// application object with its menu commands bound, the maker's web site at a server of the test's own on loopback,
// and every address the program opens recorded instead of opened. Update and version windows still open are
// closed at the end of each test.
class UpdateCheckTest : public PanelTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // "Check Now", then a click on "Check for Updates", as a person does; the update window that opened.
    std::shared_ptr<updateWindow> StartCheck();

    // The open window of that class, or nil.
    static std::shared_ptr<updateWindow> OpenUpdateWindow();
    static bool VersionWindowOpen();
    // Waits until the update window has gone; false when it has not.
    static bool UpdateWindowGone();

    // The exact request the check sends to the site.
    std::string ExpectedRequest() const;
    // A whole answer: status line, Content-Length and the manifest naming that version.
    static QByteArray Manifest(const std::string& version, const std::string& description = "Better.",
        const char* free = "<Free>Yes</Free>", const char* status = "200 OK");
    // The manifest's own text, as Manifest sends it.
    static std::string ManifestContent(
        const std::string& version, const std::string& description = "Better.", const char* free = "<Free>Yes</Free>");
    // An answer with that status line, a Content-Length of `length` and that content.
    static QByteArray Page(const char* status, std::size_t length, const std::string& content);
    static std::string RunningVersion();

    LoopbackServer site;
    ScopedVariable webSite { "ORVANE_WEBSITE", site.WebSite().toUtf8().constData() };
    UrlRecorder urls;
    std::shared_ptr<Window1> panel;
};
