/*
 * Gives every control a Qt widget, created once in its owner window's content area, and a property
 * table that writes the shared properties (name, geometry, focus, enabled, visible, tooltip)
 * straight to that widget. ControlBase is the fallback: it knows no property, raises on any set,
 * and allows one handler per event name. The widget is held through a QPointer, so that a widget
 * already deleted by Qt reads as null.
 */
#include "platform/ui/Control.h"

#include "platform/ui/NativeText.h"
#include "platform/ui/PropertyTable.h"
#include "platform/ui/Window.h"
#include "platform/ui/XGeometry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

using detail::AsBool;
using detail::AsInteger;
using detail::AsString;
using detail::Kept;
using detail::PropertyDef;

struct Control::Native
{
    // Becomes null once Qt deletes the widget, for example together with its window. The
    // destructor's delete then does nothing.
    QPointer<QWidget> widget;
    // The focus a widget of the class takes by itself; TabStop false takes it away, true gives it back.
    Qt::FocusPolicy ownFocusPolicy = Qt::NoFocus;

    static const PropertyDef<Control> kProperties[];
};

namespace {

// The control's place inside the content area, one coordinate at a time as the blob gives them, each saturated
// into what X can address.
template<int Which> void SetGeometryPart(Control& control, const PropertyValue& value)
{
    QWidget* widget = control.Widget<QWidget>();
    // Starting from the current geometry changes one coordinate only. For example, (10,20,100,30)
    // given Left 50 becomes (50,20,100,30), and given Width 0 becomes (10,20,0,30).
    QRect geometry = widget->geometry();
    const Integer v = AsInteger(value);
    if constexpr (Which == 0)
        geometry.moveLeft(detail::SaturatedCoordinate(v));
    else if constexpr (Which == 1)
        geometry.moveTop(detail::SaturatedCoordinate(v));
    else if constexpr (Which == 2)
        geometry.setWidth(detail::SaturatedExtent(v));
    else
        geometry.setHeight(detail::SaturatedExtent(v));
    widget->setGeometry(geometry);
}

} // namespace

const PropertyDef<Control> Control::Native::kProperties[] = {
    { "Name", PropertyType::String, [](Control& c, const PropertyValue& v) { c.SetName(AsString(v)); } },
    Kept<Control>("Index", PropertyType::Integer),
    { "Left", PropertyType::Integer, SetGeometryPart<0> },
    { "Top", PropertyType::Integer, SetGeometryPart<1> },
    { "Width", PropertyType::Integer, SetGeometryPart<2> },
    { "Height", PropertyType::Integer, SetGeometryPart<3> },
    // The windows of this framework are not resized by their controls' locks: no window is resizeable.
    Kept<Control>("LockLeft", PropertyType::Boolean),
    Kept<Control>("LockTop", PropertyType::Boolean),
    Kept<Control>("LockRight", PropertyType::Boolean),
    Kept<Control>("LockBottom", PropertyType::Boolean),
    Kept<Control>("TabPanelIndex", PropertyType::Integer),
    // Creation order is the tab order, as in every window of the system.
    Kept<Control>("TabIndex", PropertyType::Integer),
    { "TabStop", PropertyType::Boolean,
        [](Control& c, const PropertyValue& v) {
            // True restores the policy recorded when the widget was made, not a fixed policy, so
            // widgets that never take focus still don't.
            c.Widget<QWidget>()->setFocusPolicy(AsBool(v) ? c.m_native->ownFocusPolicy : Qt::NoFocus);
        } },
    { "Enabled", PropertyType::Boolean, [](Control& c, const PropertyValue& v) { c.SetEnabled(AsBool(v)); } },
    { "Visible", PropertyType::Boolean, [](Control& c, const PropertyValue& v) { c.SetVisible(AsBool(v)); } },
    { "HelpTag", PropertyType::String,
        [](Control& c, const PropertyValue& v) { c.Widget<QWidget>()->setToolTip(detail::ToQString(AsString(v))); } },
    Kept<Control>("AutoDeactivate", PropertyType::Boolean),
    Kept<Control>("InitialParent", PropertyType::String),
};

ControlBase::ControlBase() = default;
ControlBase::~ControlBase() = default;

std::optional<PropertyType> ControlBase::PropertyTypeOf(const String&) const
{
    // The base knows no property names, so SetIn-style lookups fail for every name.
    return std::nullopt;
}

void ControlBase::SetProperty(const String& name, const PropertyValue&)
{
    detail::RaiseNoProperty(name);
}

void ControlBase::AddEventHandler(const String& eventName, std::any handler)
{
    // A second handler for the same event throws instead of replacing the first one.
    if (m_handlers.contains(eventName))
        throw RuntimeException("event \"" + eventName + "\" has a handler already");
    m_handlers.emplace(eventName, std::move(handler));
}

const EventSpec* ControlBase::FindEventIn(std::span<const EventSpec> events, const String& eventName)
{
    // The first matching entry is returned; nullptr means the event is not in the list.
    for (const EventSpec& event : events) {
        if (detail::SameName(event.name, eventName))
            return &event;
    }
    return nullptr;
}

Control::Control()
    : m_native(std::make_unique<Native>())
{ }

Control::~Control()
{
    // The widget normally goes with its window; a control dropped while its window lives takes its widget along
    // (never after the Qt application has gone, see ~Window).
    if (QCoreApplication::instance())
        delete m_native->widget.data();
}

void Control::Constructor()
{
    // A widget already exists: calling again does nothing.
    if (m_native->widget)
        return;
    if (!OwnerWindow())
        RaiseNilObjectException();
    QWidget* widget = CreateWidget(OwnerWindow()->ContentArea());
    m_native->widget = widget;
    // Recorded before any property can change it, so that TabStop can later give back the class's
    // own policy.
    m_native->ownFocusPolicy = widget->focusPolicy();
    // A name set before the widget existed is carried over here; later names go through SetName.
    widget->setObjectName(detail::ToQString(Name()));
    widget->show();
}

void Control::SetName(const String& name)
{
    ControlBase::SetName(name);
    if (QWidget* widget = NativeWidget())
        widget->setObjectName(detail::ToQString(name));
}

QWidget* Control::NativeWidget() const
{
    return m_native->widget.data();
}

Integer Control::Left() const
{
    return Widget<QWidget>()->x();
}
Integer Control::Top() const
{
    return Widget<QWidget>()->y();
}
Integer Control::Width() const
{
    return Widget<QWidget>()->width();
}
Integer Control::Height() const
{
    return Widget<QWidget>()->height();
}

bool Control::Visible() const
{
    // isHidden reads the widget's own flag, so a control inside a hidden window still reports
    // visible unless it was itself hidden.
    return !Widget<QWidget>()->isHidden();
}
void Control::SetVisible(bool visible)
{
    Widget<QWidget>()->setVisible(visible);
}
bool Control::Enabled() const
{
    return Widget<QWidget>()->isEnabled();
}
void Control::SetEnabled(bool enabled)
{
    Widget<QWidget>()->setEnabled(enabled);
}

void Control::Refresh(bool immediately)
{
    QWidget* widget = Widget<QWidget>();
    // repaint paints synchronously, while update queues a paint for the event loop.
    if (immediately)
        widget->repaint();
    else
        widget->update();
}

std::optional<PropertyType> Control::PropertyTypeOf(const String& name) const
{
    // Only the shared table is searched; subclasses look in their own tables.
    return detail::TypeIn(Native::kProperties, name);
}

void Control::SetProperty(const String& name, const PropertyValue& value)
{
    detail::SetIn(*this, Native::kProperties, name, value);
}

} // namespace platform
