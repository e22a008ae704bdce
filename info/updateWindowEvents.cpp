#include "app/App.h"
#include "info/MakerAddresses.h"
#include "info/selfTest.h"
#include "info/updateWindow.h"
#include "panel/Window1.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Runtime.h"
#include "platform/core/ShowURL.h"
#include "platform/ui/MessageDialog.h"

// The update check: the window's opening sends the request, and the socket's one event decides what the user
// sees. Everything here runs from the event loop; the request itself never holds it up.

using platform::Integer;
using platform::String;

void updateWindow::Event_Open()
{
    ProgressBar1()->SetMaximum(0);
    hp()->Get(MakerAddresses::ManifestAddress());
    selfTest::ImplicitInstance()->Close();
    Window1::ImplicitInstance()->SetFocus();
}

namespace {

// An answer other than a success (an error page, a redirection) is reported with its status; a status line that
// gives no HTTP status at all, with the code of a page that is not a manifest.
Integer FailureCode(Integer status)
{
    return status >= 100 && status <= 599 ? status : updateWindow::kNotAManifest;
}

} // namespace

// A successful answer without content, and a connection that ended before any status line, close the window
// without a word. Any other page must be a successful answer that names a version fit to quote; everything else,
// an error page with no content included, is a communication error, never an offer.
void updateWindow::hp_PageReceived(
    platform::HTTPSocket&, String, Integer status, std::shared_ptr<platform::InternetHeaders>, String content)
{
    const bool success = status >= 200 && status <= 299;
    if (platform::RuntimeStringCompare(content, "") == 0 && (success || status == 0)) {
        Close();
        return;
    }
    if (!success) {
        ReportCommunicationError(FailureCode(status));
        return;
    }
    const String newVersion = returnValue(content, "CurrentVersion");
    const String description = returnValue(content, "Description");
    const bool isFree = platform::RuntimeStringCompare(returnValue(content, "Free"), "Yes") == 0;
    // Without its start tag, the version would be read from wherever the tag's length points.
    if (platform::StringInStr(0, content, startTag("CurrentVersion")) == 0 || !IsShownVersion(newVersion)) {
        ReportCommunicationError(kNotAManifest);
        return;
    }
    ProgressBar1()->SetVisible(false);
    if (!IsCurrentVersion(newVersion)) {
        askUpgrade(newVersion, description, MakerAddresses::DownloadAddress(), isFree);
        return;
    }
    StaticText1()->SetText("This version is current.");
    // Drawn before the message box takes over the event loop.
    StaticText1()->Refresh(true);
    if (!automaticCheck)
        platform::RuntimeMsgBox("You are using the current version. No update is available.");
    Close();
    selfTest::ImplicitInstance()->Close();
}

void updateWindow::hp_Error(platform::HTTPSocket&, Integer code)
{
    ReportCommunicationError(code);
}

void updateWindow::ReportCommunicationError(Integer code)
{
    platform::RuntimeBeep();
    platform::RuntimeMsgBox(String("There was a communication error ") + "with the website. Please try "
        + "again later. (Code: " + platform::StringStrInt32(code) + ")");
    updateWindow::ImplicitInstance()->Close();
    selfTest::ImplicitInstance()->Close();
    Window1::ImplicitInstance()->SetFocus();
}

// The request, if still under way, goes with the window.
void updateWindow::PushButton1_Action(platform::PushButton&)
{
    Close();
}

void updateWindow::askUpgrade(
    const String& newVersion, const String& description, const String& downloadAddress, bool isFree)
{
    const auto dialog = platform::RuntimeNewObject<platform::MessageDialog>();
    dialog->SetTitle("New version available!");
    dialog->SetMessage("Version " + newVersion + " is now available. ");
    dialog->SetMessage(dialog->Message() + "(You are using version " + AppInstance()->ShortVersion() + ".) ");
    dialog->SetMessage(dialog->Message() + (isFree ? "This is a free upgrade. " : "This is a paid upgrade. "));
    dialog->SetMessage(dialog->Message() + "Would you like to automatically download ");
    dialog->SetMessage(dialog->Message()
        + (isFree ? "this update (using your web browser)?" : "the trial version (using your web browser)?"));
    dialog->SetExplanation(ShownDescription(description));
    dialog->CancelButton()->SetVisible(true);
    dialog->AlternateActionButton()->SetCaption("Go to Website");
    dialog->AlternateActionButton()->SetVisible(true);
    dialog->SetIcon(platform::MessageDialog::kQuestionIcon);

    const auto pressed = dialog->ShowModal();
    if (pressed == dialog->CancelButton()) {
        Close();
    } else if (pressed == dialog->ActionButton()) {
        platform::GlobalShowURL(downloadAddress);
        Close();
    } else if (pressed == dialog->AlternateActionButton()) {
        // The window stays, with no request running, until the user closes it.
        platform::GlobalShowURL(MakerAddresses::WebSite());
    }
}
