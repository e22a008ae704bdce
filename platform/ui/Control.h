#pragma once

#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"
#include "platform/ui/PropertyBlob.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QWidget;

namespace platform {

class Window;

// A visual control (the framework's RectControl with its base Control). Placed by absolute geometry inside its
// window's content area. Events are raised by name and run the handler connected to that name, through the
// exception helper; an event with no handler does nothing (and gives its result type's default).
class Control : public PropertyObject
{
public:
    Control() = default;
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
    void Refresh(bool immediately = false);

    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

    // The names of the events this class raises ("Open", "Action", ...).
    virtual bool HasEvent(const String& eventName) const;
    void AddEventHandler(const String& eventName, std::any handler);

    QWidget* NativeWidget() const { return m_widget; }

    // Called by the framework once the window's controls all exist.
    virtual void RaiseOpen() = 0;

protected:
    // The class's widget, made by Constructor; parented to the window's content area (Qt owns it).
    virtual QWidget* CreateWidget(QWidget* parent) = 0;

    // Runs the handler connected to the event, with the arguments given; `Result` is the event's result type.
    template<class Result, class Self, class... Args> Result RaiseEvent(const String& eventName, Self& self, Args... args)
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

private:
    friend class Window;
    String m_name;
    Window* m_window = nullptr;
    QWidget* m_widget = nullptr;
    struct Geometry
    {
        Integer left = 0, top = 0, width = 0, height = 0;
    } m_designGeometry;
    std::map<String, std::any> m_handlers;
};

// Connects a handler (made with RuntimeCreateDelegate) to the control's event of that name. An event the class
// does not raise is refused with RuntimeException.
template<class C, class Result, class... Args>
void RuntimeAddEventHandler(C& control, const String& eventName, std::function<Result(C&, Args...)> handler)
{
    if (!control.HasEvent(eventName))
        throw RuntimeException("no event " + eventName);
    control.AddEventHandler(eventName, std::any(std::move(handler)));
}

} // namespace platform
