#pragma once

#include "platform/net/HTTPSocket.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

#include <memory>

// The update window: one update check, from the window's opening to its closing. It asks the maker's web site for
// the update manifest, then says that the running version is current or offers the version the manifest names;
// a failure to reach the site is reported. Opened only by the version window's "Check for Updates".
class updateWindow : public platform::Window
{
public:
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

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    void _CreateControls0();
};
