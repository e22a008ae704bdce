/*
 * A progress bar control whose Value and Maximum are kept on the control and shown on a
 * QProgressBar without text. Each setter stores its field and calls ShowValue, which applies the
 * range and value again.
 */
#include "platform/ui/ControlClass.h"

#include <QProgressBar>
#include <algorithm>

namespace platform {

using detail::AsInteger;
using detail::PropertyDef;

const PropertyDef<ProgressBar> ProgressBar::kProperties[] = {
    { "Value", PropertyType::Integer, [](ProgressBar& c, const PropertyValue& v) { c.SetValue(AsInteger(v)); } },
    { "Maximum", PropertyType::Integer, [](ProgressBar& c, const PropertyValue& v) { c.SetMaximum(AsInteger(v)); } },
};

const EventSpec ProgressBar::kEvents[] = {
    { "Open", typeid(std::function<void(ProgressBar&)>) },
};

template class PropertyClass<ProgressBar, Control>;
template class ControlClass<ProgressBar, Control>;

QWidget* ProgressBar::CreateWidget(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    bar->setRange(0, m_maximum);
    return bar;
}

void ProgressBar::SetValue(Integer value)
{
    m_value = value;
    ShowValue();
}

void ProgressBar::SetMaximum(Integer maximum)
{
    m_maximum = maximum;
    ShowValue();
}

void ProgressBar::ShowValue()
{
    auto* bar = Widget<QProgressBar>();
    // A range of 0 to 0 is Qt's busy bar, as a Maximum of 0 is the framework's.
    const Integer maximum = std::max<Integer>(m_maximum, 0);
    bar->setRange(0, maximum);
    // The value is clamped into the range: with Maximum 10, a Value of 15 shows 10 and a Value of
    // -3 shows 0. A negative Maximum counts as 0.
    bar->setValue(std::clamp<Integer>(m_value, 0, maximum));
}

} // namespace platform
