#pragma once

#include "platform/net/HTTPSocket.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

#include <memory>

// The update window: one update check, from the window's opening to its closing. It asks the maker's web site for
// the update manifest, then says that the running version is current or offers the version the manifest names; a
// failure to reach the site, an answer cut short and a page that is not a manifest are reported as communication
// errors. Opened only by the version window's "Check for Updates".
class updateWindow : public platform::Window
{
public:
    // The code of the communication error for a page that is not a manifest: it names no version, or one that is
    // empty, too long, or holds characters that would hide, reorder or break the offer's own words. Numbered to
    // follow the socket's own codes, and like them below every HTTP status, so the code shown tells the failures
    // apart.
    static constexpr platform::Integer kNotAManifest = platform::kSocketCutShort + 1;

    updateWindow();
    static std::shared_ptr<updateWindow> ImplicitInstance();

    // True would leave out the message box when the version is current; nothing in the program sets it.
    bool automaticCheck = false;

    std::shared_ptr<platform::Label> StaticText1() const;
    std::shared_ptr<platform::ProgressBar> ProgressBar1() const;
    std::shared_ptr<platform::HTTPSocket> hp() const;
    std::shared_ptr<platform::PushButton> PushButton1() const;

    void hp_PageReceived(platform::HTTPSocket& sender, platform::String url, platform::Integer status,
        std::shared_ptr<platform::InternetHeaders> headers, platform::String content);
    void hp_Error(platform::HTTPSocket& sender, platform::Integer code);
    void PushButton1_Action(platform::PushButton& sender);

    // The manifest is read as plain text, not as XML: an element is its start tag ("<name>"), its content and its
    // end tag ("</name>"); only the first start tag of a name counts.
    static platform::String startTag(const platform::String& name);
    static platform::String endTag(const platform::String& name);
    void askUpgrade(const platform::String& newVersion, const platform::String& description,
        const platform::String& downloadAddress, bool isFree);
    // The content of the element's first occurrence in the text, unchanged.
    static platform::String returnValue(const platform::String& text, const platform::String& name);

    // Whether the version the manifest names is the running one: its first three "."-separated fields, read as
    // numbers, equal the running major, minor and bug versions.
    static bool IsCurrentVersion(const platform::String& newVersion);

    // Whether the version can be quoted in the offer as it stands: 1 to 64 characters, none of them unseen (a
    // control, a format character such as a zero-width or bidirectional one, a line or paragraph separator).
    static bool IsShownVersion(const platform::String& version);
    // The description as the offer shows it: every control character but line feed and tab, and every
    // bidirectional-formatting character, replaced by U+FFFD, so that it is seen and not obeyed; CR LF, a lone CR
    // and the line and paragraph separators made a line feed; at most 2,000 characters and 30 lines, then "…".
    static platform::String ShownDescription(const platform::String& description);

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    void _CreateControls0();
    // The beep, the message with the code, and both windows closed with the focus back on the control panel.
    void ReportCommunicationError(platform::Integer code);
};
