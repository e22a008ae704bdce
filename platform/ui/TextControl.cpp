#include "platform/ui/Controls.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PropertyTable.h"

#include <QWidget>

namespace platform {

using detail::AsBool;
using detail::PropertyDef;

namespace {

template<void (QFont::*Setter)(bool)> void SetFontStyle(TextControl& control, const PropertyValue& value)
{
    QWidget* widget = control.Widget<QWidget>();
    QFont font = widget->font();
    (font.*Setter)(AsBool(value));
    widget->setFont(font);
}

const PropertyDef<TextControl> kProperties[] = {
    { "TextFont", PropertyType::String,
        [](TextControl& c, const PropertyValue& v) {
            QWidget* widget = c.Widget<QWidget>();
            widget->setFont(detail::DesignFont(widget->font(), detail::AsString(v)));
        } },
    { "Bold", PropertyType::Boolean, SetFontStyle<&QFont::setBold> },
    { "Italic", PropertyType::Boolean, SetFontStyle<&QFont::setItalic> },
    { "Underline", PropertyType::Boolean, SetFontStyle<&QFont::setUnderline> },
};

} // namespace

void TextControl::SetTextSize(float size)
{
    m_textSize = size;
    ApplyTextSize();
}

void TextControl::SetTextUnit(std::uint8_t unit)
{
    m_textUnit = unit;
    ApplyTextSize();
}

void TextControl::ApplyTextSize()
{
    QWidget* widget = Widget<QWidget>();
    QFont font = widget->font();
    constexpr std::uint8_t kPixelUnit = 1;
    if (m_textSize <= 0)
        font.setPointSizeF(QFont().pointSizeF());
    else if (m_textUnit == kPixelUnit)
        font.setPixelSize(static_cast<int>(m_textSize + 0.5f));
    else
        font.setPointSizeF(m_textSize);
    widget->setFont(font);
}

std::optional<PropertyType> TextControl::PropertyTypeOf(const String& name) const
{
    return detail::TypeIn<Control>(*this, kProperties, name);
}

void TextControl::SetProperty(const String& name, const PropertyValue& value)
{
    detail::SetIn<Control>(*this, kProperties, name, value);
}

} // namespace platform
