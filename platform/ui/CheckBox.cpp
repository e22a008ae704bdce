/*
 * Maps the framework's checkbox properties and events onto a QCheckBox. Caption, Value and State
 * write straight to the widget, and the data-binding names are only kept. The Action event is
 * raised in two ways: a user click reaches it through the clicked signal, and a Value change made
 * in code raises it from SetValue.
 */
#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QCheckBox>

namespace platform {

using detail::Kept;
using detail::PropertyDef;

namespace {

// The framework's checked states: 0 unchecked, 1 checked, 2 indeterminate.
Qt::CheckState CheckStateOf(Integer state)
{
    // Indexed by the framework's state number. For example 2 gives PartiallyChecked, while -1 or 5
    // fall back to Unchecked.
    static constexpr Qt::CheckState kStates[] = { Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked };
    return state >= 0 && state < 3 ? kStates[state] : Qt::Unchecked;
}

} // namespace

const PropertyDef<CheckBox> CheckBox::kProperties[] = {
    { "Caption", PropertyType::String,
        [](CheckBox& c, const PropertyValue& v) {
            c.Widget<QCheckBox>()->setText(detail::ToQString(detail::AsString(v)));
        } },
    { "Value", PropertyType::Boolean, [](CheckBox& c, const PropertyValue& v) { c.SetValue(detail::AsBool(v)); } },
    { "State", PropertyType::Integer,
        [](CheckBox& c, const PropertyValue& v) {
            auto* box = c.Widget<QCheckBox>();
            const Qt::CheckState state = CheckStateOf(detail::AsInteger(v));
            // Tristate is switched on for an indeterminate state and never switched off here. A
            // box that was made tristate stays tristate when later set to 0 or 1.
            box->setTristate(state == Qt::PartiallyChecked || box->isTristate());
            box->setCheckState(state);
        } },
    Kept<CheckBox>("DataSource", PropertyType::String),
    Kept<CheckBox>("DataField", PropertyType::String),
};

const EventSpec CheckBox::kEvents[] = {
    { "Open", typeid(std::function<void(CheckBox&)>) },
    { "Action", typeid(std::function<void(CheckBox&)>) },
};

// Explicit instantiations, so the class templates' members for CheckBox are compiled in this
// translation unit.
template class PropertyClass<CheckBox, TextControl>;
template class ControlClass<CheckBox, TextControl>;

QWidget* CheckBox::CreateWidget(QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    // clicked comes from the user alone (mouse or keyboard), never from setChecked.
    QObject::connect(box, &QCheckBox::clicked, box, [this] { RaiseEvent<void>("Action", *this); });
    return box;
}

bool CheckBox::Value() const
{
    // An indeterminate box counts as false.
    return Widget<QCheckBox>()->checkState() == Qt::Checked;
}

void CheckBox::SetValue(bool value)
{
    // An unchanged value raises no Action. Setting true on an indeterminate box does go through,
    // because Value() reads it as false.
    if (value == Value())
        return;
    Widget<QCheckBox>()->setChecked(value);
    RaiseEvent<void>("Action", *this);
}

} // namespace platform
