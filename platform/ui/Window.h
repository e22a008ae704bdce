#pragma once

#include "platform/core/Types.h"
#include "platform/ui/PropertyBlob.h"

#include <map>
#include <optional>
#include <memory>

class QMainWindow;

namespace platform {

class Control;
class MenuBar;

// A top-level window. A window class derives from it, names itself with its full class name ("Window1.Window1")
// and overrides Layout and CreateControls; it handles its own Open, Close and Restore events by overriding
// Event_Open, Event_Close and Event_Restore.
class Window : public PropertyObject, public std::enable_shared_from_this<Window>
{
public:
    explicit Window(String fullClassName);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds the window: it becomes findable by RuntimeGetImplicitWindow, then Layout, CreateControls, the Open
    // events of the controls (in creation order) and of the window; a window whose Visible is true is shown.
    void Constructor();

    const String& FullClassName() const { return m_fullClassName; }

    std::shared_ptr<platform::MenuBar> MenuBar() const { return m_menuBar; }
    void SetMenuBar(std::shared_ptr<platform::MenuBar> bar);

    // Position of the content area's top-left corner in screen coordinates; size of the content area (below the
    // menu bar, so controls keep their designed places).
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

    // Design properties (the blob's 22 window entries) take effect when the window is shown.
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

    void Show();
    // Raises Close (Event_Close), then the window goes: it is no longer found by RuntimeGetImplicitWindow. Safe
    // to call from inside the window's own handlers.
    void Close();
    void SetFocus();

    // A new, not yet constructed control that belongs to this window.
    template<class C> std::shared_ptr<C> __New()
    {
        auto control = std::make_shared<C>();
        Adopt(control);
        return control;
    }
    void _AddControl(const String& name, std::shared_ptr<Control> control);
    // Nil when no control of that name exists.
    std::shared_ptr<Control> _ControlByName(const String& name) const;

    // The Qt window behind it, for the platform itself and for tests that drive it as a person would.
    QMainWindow* NativeWindow() const;

protected:
    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Restore() {}

private:
    struct Impl;
    friend struct Impl;
    void Adopt(const std::shared_ptr<Control>& control);

    String m_fullClassName;
    std::shared_ptr<platform::MenuBar> m_menuBar;
    std::unique_ptr<Impl> d;
};

// The open window of the class with that full name, or nil: found from before its first Open event until its
// Close event has been handled.
std::shared_ptr<Window> RuntimeGetImplicitWindow(const String& fullClassName);

} // namespace platform
