#include "platform/ui/Controls.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PropertyTable.h"

#include <QPushButton>

namespace platform {

using detail::AsBool;
using detail::Kept;
using detail::PropertyDef;

namespace {

const PropertyDef<PushButton> kProperties[] = {
    { "Caption", PropertyType::String,
        [](PushButton& c, const PropertyValue& v) { c.SetCaption(detail::AsString(v)); } },
    { "Default", PropertyType::Boolean,
        [](PushButton& c, const PropertyValue& v) { c.Widget<QPushButton>()->setDefault(AsBool(v)); } },
    // No window of the framework answers Escape with a button of its own.
    Kept<PushButton>("Cancel", PropertyType::Boolean),
    Kept<PushButton>("ButtonStyle", PropertyType::Integer),
};

const EventSpec kEvents[] = {
    { "Open", typeid(std::function<void(PushButton&)>) },
    { "Action", typeid(std::function<void(PushButton&)>) },
};

} // namespace

QWidget* PushButton::CreateWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    QObject::connect(button, &QPushButton::clicked, button, [this] { RaiseEvent<void>("Action", *this); });
    return button;
}

void PushButton::SetCaption(const String& caption)
{
    m_caption = caption;
    Widget<QPushButton>()->setText(detail::ToQString(caption));
}

const EventSpec* PushButton::FindEvent(const String& eventName) const
{
    return FindEventIn(kEvents, eventName);
}

std::optional<PropertyType> PushButton::PropertyTypeOf(const String& name) const
{
    return detail::TypeIn<TextControl>(*this, kProperties, name);
}

void PushButton::SetProperty(const String& name, const PropertyValue& value)
{
    detail::SetIn<TextControl>(*this, kProperties, name, value);
}

} // namespace platform
