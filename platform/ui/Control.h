#pragma once

#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"
#include "platform/ui/PropertyBlob.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <typeinfo>

class QWidget;

namespace platform {

class Window;

// One event a control class raises: its name and the type of handler it takes,
// std::function<Result(Class&, Args...)>.
struct EventSpec
{
    const char* name;
    const std::type_info& handlerType;
};

// What every control of a window is, visual or not (the framework's Control): registered on its window under a
// name, given its blob, and raising its events by name. Events run the handler connected to that name, through the
// exception helper; an event with no handler does nothing (and gives its result type's default).
class ControlBase : public PropertyObject
{
public:
    ~ControlBase() override;
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;

    String Name() const { return m_name; }

    // A class with no design properties of its own refuses every name.
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

    // The event of that name (any case) this class raises, or null.
    virtual const EventSpec* FindEvent(const String& eventName) const = 0;
    bool HasEvent(const String& eventName) const { return FindEvent(eventName) != nullptr; }
    // Stores the handler (a std::function of the event's handler type, checked by RuntimeAddEventHandler). An
    // event takes one handler: a second is refused with RuntimeException.
    void AddEventHandler(const String& eventName, std::any handler);

    // Called by the framework once the window's controls all exist.
    virtual void RaiseOpen() = 0;

protected:
    ControlBase();

    // The name the control is known by: the one it is registered under, or a blob's Name entry.
    virtual void SetName(const String& name) { m_name = name; }
    // Called once its window has closed: nothing of the control may reach the window from then on.
    virtual void WindowClosed() { }
    // The window that made it with Window::__New; null for a control made on its own.
    Window* OwnerWindow() const { return m_window; }

    // Runs the handler connected to the event, with the arguments given; `Result` is the event's result type.
    template<class Result, class Self, class... Args> Result RaiseEvent(const char* eventName, Self& self, Args... args)
    {
        const auto found = m_handlers.find(eventName);
        if (found == m_handlers.end())
            return Result();
        const auto& handler = std::any_cast<const std::function<Result(Self&, Args...)>&>(found->second);
        if constexpr (std::is_void_v<Result>) {
            RunGuarded([&] { handler(self, args...); });
        } else {
            Result result {};
            RunGuarded([&] { result = handler(self, args...); });
            return result;
        }
    }

    // The event of that name in the class's own list, or null.
    static const EventSpec* FindEventIn(std::span<const EventSpec> events, const String& eventName);

private:
    friend class Window;
    String m_name;
    Window* m_window = nullptr; // set by Window::__New
    std::map<String, std::any> m_handlers; // by the event's name as the class spells it
};

// A visual control (the framework's RectControl). Placed by absolute geometry inside its window's content area.
class Control : public ControlBase
{
public:
    Control();
    ~Control() override;

    // Creates the native widget inside the window that made the control with Window::__New.
    void Constructor();

    Integer Left() const;
    Integer Top() const;
    Integer Width() const;
    Integer Height() const;
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Redraws the control: at once when asked, otherwise when the event loop next draws.
    void Refresh(bool immediately = false);

    // The design properties common to every visual control. A derived class answers for its own and passes the
    // rest on to its base; this one refuses a name no class of the chain has.
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

    // The widget; null before Constructor and once its window has gone.
    QWidget* NativeWidget() const;

    // The widget as the class made it (for the platform itself); raises NilObjectException once the window has
    // gone.
    template<class W> W* Widget() const
    {
        auto* widget = static_cast<W*>(NativeWidget());
        if (!widget)
            RaiseNilObjectException();
        return widget;
    }

protected:
    // The class's widget, made by Constructor; parented to the window's content area (Qt owns it).
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    void SetName(const String& name) override;

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

// Connects a handler (made with RuntimeCreateDelegate) to the control's event of that name. An event the class
// does not raise, or a handler whose arguments or result are not the event's, is refused with RuntimeException.
template<class C, class Result, class... Args>
void RuntimeAddEventHandler(C& control, const String& eventName, std::function<Result(C&, Args...)> handler)
{
    const EventSpec* event = control.FindEvent(eventName);
    if (!event)
        throw RuntimeException("no event \"" + eventName + "\" in this control");
    if (event->handlerType != typeid(std::function<Result(C&, Args...)>))
        throw RuntimeException("the handler does not fit event \"" + eventName + "\"");
    control.AddEventHandler(event->name, std::any(std::move(handler)));
}

} // namespace platform
