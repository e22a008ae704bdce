#pragma once

#include "platform/core/Types.h"
#include "platform/ui/PropertyBlob.h"

#include <memory>
#include <optional>

class QMainWindow;
class QWidget;

namespace platform {

class ControlBase;
class MenuBar;

// A top-level window. A window class derives from it, names itself with its full class name ("Window1.Window1")
// and overrides Layout and CreateControls; it handles its own Open, Close and Restore events by overriding
// Event_Open, Event_Close and Event_Restore. The framework runs every one of these events through the exception
// helper. A window object is made with RuntimeNewObject (it must be owned by a std::shared_ptr).
class Window : public PropertyObject, public std::enable_shared_from_this<Window>
{
public:
    explicit Window(String fullClassName);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds the window: it becomes findable by RuntimeGetImplicitWindow, then Layout, CreateControls, the Open
    // events of the controls (in creation order) and of the window; a window whose Visible is true is shown. Once
    // the run has ended nothing is built, and a run that ends during the Open events ends the calling handler too
    // (RunEnd.h).
    void Constructor();

    const String& FullClassName() const { return m_fullClassName; }

    std::shared_ptr<platform::MenuBar> MenuBar() const { return m_menuBar; }
    // The window shows the bar's menus (as they stand at this call) above its content area.
    void SetMenuBar(std::shared_ptr<platform::MenuBar> bar);

    // Position of the content area's top-left corner on the screen, where the main screen's top-left corner is
    // 0,0; what is set is read back. Size of the content area (below the menu bar, so controls keep their
    // designed places).
    Integer Top() const;
    void SetTop(Integer top);
    Integer Left() const;
    void SetLeft(Integer left);
    Integer Width() const;
    void SetWidth(Integer width);
    Integer Height() const;
    void SetHeight(Integer height);

    String Title() const;
    void SetTitle(const String& title);
    bool Visible() const;
    void SetVisible(bool visible);

    // The blob's 22 window entries. Size, title, buttons and colour take effect at once; Visible at the end of
    // the construction.
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

    // Shows the window, restored if it was minimised, in front. A window shown for the first time at a place where
    // no part of its title bar would be on any screen (a screen unplugged since its position was saved) is placed
    // where the window system places a new window instead; a place partly on a screen stays as it is.
    void Show();
    // Raises Close (Event_Close), then the window goes: it is no longer found by RuntimeGetImplicitWindow and its
    // Qt window is deleted once control returns to the event loop. Safe to call from inside the window's own
    // handlers; a window closes once. The user's close button does the same.
    void Close();
    // Brings the window to the front with the keyboard focus; nothing for a window that is not open.
    void SetFocus();

    // A new, not yet constructed control that belongs to this window.
    template<class C> std::shared_ptr<C> __New()
    {
        auto control = std::make_shared<C>();
        Adopt(*control);
        return control;
    }
    // Registers the control, visual or not, under the name; a second control of the same name is refused with
    // RuntimeException. The window holds its controls until it goes; once it has closed, they are told so.
    void _AddControl(const String& name, std::shared_ptr<ControlBase> control);
    // Nil when no control of that name (any case) exists.
    std::shared_ptr<ControlBase> _ControlByName(const String& name) const;

    // The Qt window behind it (null once it has gone), for the platform itself and for tests that drive it as a
    // person would; the content area is the parent of the controls' widgets.
    QMainWindow* NativeWindow() const;
    QWidget* ContentArea() const;

protected:
    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void Event_Open() { }
    virtual void Event_Close() { }
    virtual void Event_Restore() { }

private:
    struct Impl;
    class Native;
    void Adopt(ControlBase& control);

    String m_fullClassName;
    std::shared_ptr<platform::MenuBar> m_menuBar;
    std::unique_ptr<Impl> d;
};

// The open window of the class with that full name, or nil: found from before its first Open event until its
// Close event has been handled.
std::shared_ptr<Window> RuntimeGetImplicitWindow(const String& fullClassName);

} // namespace platform
