/*
 * Declares the control panel window: its controls and its menu items reached through accessors,
 * the handlers for their events, and the window's own open, close and restore events. The update
 * check and the version window hand the focus back to it through ImplicitInstance once they close,
 * so that call must keep returning the one open panel.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Window.h"

#include <memory>

// The control panel: open from start-up until the program quits.
class Window1 : public platform::Window
{
public:
    Window1();
    // The instance that updateWindow's Event_Open and ReportCommunicationError focus after closing
    // the version window.
    static std::shared_ptr<Window1> ImplicitInstance();

    std::shared_ptr<platform::PopupMenu> TintColor() const;
    std::shared_ptr<platform::Slider> DarknessSlider() const;
    std::shared_ptr<platform::CheckBox> Checkbox1() const;
    std::shared_ptr<platform::Label> StaticText1() const;
    std::shared_ptr<platform::Label> StaticText2() const;
    std::shared_ptr<platform::Label> StaticText3() const;
    std::shared_ptr<platform::Rectangle> Sample() const;
    std::shared_ptr<platform::Label> StaticText4() const;

    void TintColor_Open(platform::PopupMenu& sender);
    void TintColor_Change(platform::PopupMenu& sender);
    void DarknessSlider_ValueChanged(platform::Slider& sender);
    void DarknessSlider_Open(platform::Slider& sender);
    void Checkbox1_Action(platform::CheckBox& sender);
    void Checkbox1_Open(platform::CheckBox& sender);
    bool Sample_MouseDown(platform::Rectangle& sender, platform::Integer x, platform::Integer y);
    void Sample_Open(platform::Rectangle& sender);
    void Sample_MouseUp(platform::Rectangle& sender, platform::Integer x, platform::Integer y);

    // FileMenu and FilePrintHelp carry the same names as rows of the help window's bar in
    // MenuBar2; HelpAbout and CheckforUpdateMenu have their own item types, unlike the plain items
    // beside them.
    std::shared_ptr<platform::MenuItem> HelpMenu() const;
    std::shared_ptr<platform::AppleMenuItem> HelpAbout() const;
    std::shared_ptr<platform::MenuItem> HelpShowHelp() const;
    std::shared_ptr<platform::ApplicationMenuItem> CheckforUpdateMenu() const;
    std::shared_ptr<platform::MenuItem> CheckforUpdateCheckNow() const;
    std::shared_ptr<platform::MenuItem> ShortcutOptionsMenu() const;
    std::shared_ptr<platform::MenuItem> ShortcutOptionsCommandOptionz() const;
    std::shared_ptr<platform::MenuItem> ShortcutOptionsOptionz() const;
    std::shared_ptr<platform::MenuItem> ShortcutOptionsOptionx() const;
    std::shared_ptr<platform::MenuItem> FileMenu() const;
    std::shared_ptr<platform::MenuItem> FilePrintHelp() const;

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Close() override;
    void Event_Open() override;
    void Event_Restore() override;

private:
    void _CreateControls0();
};
