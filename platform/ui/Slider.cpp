/*
 * Implements the Slider control over a QSlider. The control keeps its own value in m_value, apart
 * from the widget, and the widget shows that value clamped to its range. Every change made from
 * code runs with the slider's signals blocked. As a result, the valueChanged connection hears only
 * the user, and SetValue raises ValueChanged itself. A new slider starts with the range 0 to 100.
 */
#include "platform/ui/ControlClass.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace platform {

using detail::AsBool;
using detail::AsInteger;
using detail::PropertyDef;

namespace {

// The framework's tick styles: 0 none, 1 above or left, 2 below or right, 3 both.
QSlider::TickPosition TickPositionOf(Integer style)
{
    static constexpr QSlider::TickPosition kPositions[]
        = { QSlider::NoTicks, QSlider::TicksAbove, QSlider::TicksBelow, QSlider::TicksBothSides };
    // Styles outside 0 to 3, such as 5 or -1, give no ticks.
    return style >= 0 && style < 4 ? kPositions[style] : QSlider::NoTicks;
}

// Moves one end of the range with the slider's signals blocked: the value changes only by the user's hand or by
// SetValue.
template<void (QAbstractSlider::*Setter)(int)> void SetRangeEnd(QSlider& slider, Integer end)
{
    // The blocker restores the slider's signals when it leaves scope, after the setter has run.
    const QSignalBlocker quiet(&slider);
    (slider.*Setter)(end);
}

} // namespace

const PropertyDef<Slider> Slider::kProperties[] = {
    { "Minimum", PropertyType::Integer, [](Slider& c, const PropertyValue& v) { c.SetMinimum(AsInteger(v)); } },
    { "Maximum", PropertyType::Integer, [](Slider& c, const PropertyValue& v) { c.SetMaximum(AsInteger(v)); } },
    { "Value", PropertyType::Integer, [](Slider& c, const PropertyValue& v) { c.SetValue(AsInteger(v)); } },
    { "LineStep", PropertyType::Integer,
        [](Slider& c, const PropertyValue& v) { c.Widget<QSlider>()->setSingleStep(AsInteger(v)); } },
    { "PageStep", PropertyType::Integer,
        [](Slider& c, const PropertyValue& v) { c.Widget<QSlider>()->setPageStep(AsInteger(v)); } },
    { "LiveScroll", PropertyType::Boolean,
        [](Slider& c, const PropertyValue& v) { c.Widget<QSlider>()->setTracking(AsBool(v)); } },
    { "TickStyle", PropertyType::Integer,
        [](Slider& c, const PropertyValue& v) { c.Widget<QSlider>()->setTickPosition(TickPositionOf(AsInteger(v))); } },
};

const EventSpec Slider::kEvents[] = {
    { "Open", typeid(std::function<void(Slider&)>) },
    { "ValueChanged", typeid(std::function<void(Slider&)>) },
};

template class PropertyClass<Slider, Control>;
template class ControlClass<Slider, Control>;

QWidget* Slider::CreateWidget(QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, 100);
    // Only the user's moves reach this: every change made from code is made with the slider's signals blocked.
    QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) {
        // Ignores a move that lands on the value already held.
        if (value == m_value)
            return;
        m_value = value;
        RaiseEvent<void>("ValueChanged", *this);
    });
    return slider;
}

void Slider::ShowValue()
{
    QSlider& slider = *Widget<QSlider>();
    const QSignalBlocker quiet(&slider);
    // std::clamp needs its low bound no higher than its high one, and std::max ensures that. With
    // m_value 150 and a range of 0 to 100, the widget shows 100 while m_value stays 150.
    slider.setValue(std::clamp(m_value, slider.minimum(), std::max(slider.minimum(), slider.maximum())));
}

void Slider::SetValue(Integer value)
{
    // An unchanged value raises no event but is still shown.
    if (value == m_value) {
        ShowValue();
        return;
    }
    m_value = value;
    ShowValue();
    RaiseEvent<void>("ValueChanged", *this);
}

Integer Slider::Minimum() const
{
    return Widget<QSlider>()->minimum();
}

void Slider::SetMinimum(Integer minimum)
{
    SetRangeEnd<&QAbstractSlider::setMinimum>(*Widget<QSlider>(), minimum);
    // m_value survives range changes. With a value of 150, raising the maximum from 100 to 200
    // shows 150 again.
    ShowValue();
}

Integer Slider::Maximum() const
{
    return Widget<QSlider>()->maximum();
}

void Slider::SetMaximum(Integer maximum)
{
    SetRangeEnd<&QAbstractSlider::setMaximum>(*Widget<QSlider>(), maximum);
    ShowValue();
}

} // namespace platform
