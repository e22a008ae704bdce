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

// A visual control (the framework's RectControl with its base Control). Placed by absolute geometry inside its
// window's content area. Events are raised by name and run the handler connected to that name, through the
// exception helper; an event with no handler does nothing (and gives its result type's default).
class Control : public PropertyObject
{
public:
    Control();
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Creates the native widget inside the window that made the control with Window::__New.
    void Constructor();

    String Name() const { return m_name; }
    Integer Left() const;
    Integer Top() const;
    Integer Width() const;
    Integer Height() const;
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void Refresh(bool immediately = false);

    // The design properties common to every visual control. A derived class answers for its own and passes the
    // rest on to its base; this one refuses a name no class of the chain has.
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

    // The event of that name (any case) this class raises, or null.
    virtual const EventSpec* FindEvent(const String& eventName) const = 0;
    bool HasEvent(const String& eventName) const { return FindEvent(eventName) != nullptr; }
    // Stores the handler (a std::function of the event's handler type, checked by RuntimeAddEventHandler). An
    // event takes one handler: a second is refused with RuntimeException.
    void AddEventHandler(const String& eventName, std::any handler);

    // The widget; null before Constructor and once its window has gone.
    QWidget* NativeWidget() const;

    // Called by the framework once the window's controls all exist.
    virtual void RaiseOpen() = 0;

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
    struct Native;
    String m_name;
    Window* m_window = nullptr; // set by Window::__New; used only while the control is made
    std::unique_ptr<Native> m_native;
    std::map<String, std::any> m_handlers; // by the event's name as the class spells it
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
