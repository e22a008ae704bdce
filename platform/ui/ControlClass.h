#pragma once

// The members of PropertyClass and ControlClass, for the source files of the control classes alone: each defines
// its tables and then instantiates its class, where the tables' sizes are known.

#include "platform/ui/Controls.h"
#include "platform/ui/PropertyTable.h"

namespace platform {

template<class Self, class Base>
std::optional<PropertyType> PropertyClass<Self, Base>::PropertyTypeOf(const String& name) const
{
    if (const auto type = detail::TypeIn(Self::kProperties, name))
        return type;
    return Base::PropertyTypeOf(name);
}

template<class Self, class Base>
void PropertyClass<Self, Base>::SetProperty(const String& name, const PropertyValue& value)
{
    if (!detail::TrySetIn(static_cast<Self&>(*this), Self::kProperties, name, value))
        Base::SetProperty(name, value);
}

template<class Self, class Base> const EventSpec* ControlClass<Self, Base>::FindEvent(const String& eventName) const
{
    return Control::FindEventIn(Self::kEvents, eventName);
}

template<class Self, class Base> void ControlClass<Self, Base>::RaiseOpen()
{
    this->template RaiseEvent<void>("Open", static_cast<Self&>(*this));
}

} // namespace platform
