#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QPushButton>

namespace platform {

using detail::AsBool;
using detail::Kept;
using detail::PropertyDef;

const PropertyDef<PushButton> PushButton::kProperties[] = {
    { "Caption", PropertyType::String,
        [](PushButton& c, const PropertyValue& v) { c.SetCaption(detail::AsString(v)); } },
    { "Default", PropertyType::Boolean,
        [](PushButton& c, const PropertyValue& v) { c.Widget<QPushButton>()->setDefault(AsBool(v)); } },
    // No window of the framework answers Escape with a button of its own.
    Kept<PushButton>("Cancel", PropertyType::Boolean),
    Kept<PushButton>("ButtonStyle", PropertyType::Integer),
};

const EventSpec PushButton::kEvents[] = {
    { "Open", typeid(std::function<void(PushButton&)>) },
    { "Action", typeid(std::function<void(PushButton&)>) },
};

template class PropertyClass<PushButton, TextControl>;
template class ControlClass<PushButton, TextControl>;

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

} // namespace platform
