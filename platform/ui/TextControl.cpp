/*
 * Keeps a text control's Qt widget font in step with its properties. Each property in the table
 * copies the widget's font, changes one aspect and sets the font back. The size setters store
 * their value and reapply both size and unit together.
 */
#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QWidget>

namespace platform {

using detail::AsBool;
using detail::PropertyDef;

namespace {

// One setter serves Bold, Italic and Underline; the QFont member pointer picks which flag the
// boolean drives.
template<void (QFont::*Setter)(bool)> void SetFontStyle(TextControl& control, const PropertyValue& value)
{
    QWidget* widget = control.Widget<QWidget>();
    QFont font = widget->font();
    (font.*Setter)(AsBool(value));
    widget->setFont(font);
}

} // namespace

const PropertyDef<TextControl> TextControl::kProperties[] = {
    { "TextFont", PropertyType::String,
        [](TextControl& c, const PropertyValue& v) {
            QWidget* widget = c.Widget<QWidget>();
            widget->setFont(detail::DesignFont(widget->font(), detail::AsString(v)));
        } },
    { "Bold", PropertyType::Boolean, SetFontStyle<&QFont::setBold> },
    { "Italic", PropertyType::Boolean, SetFontStyle<&QFont::setItalic> },
    { "Underline", PropertyType::Boolean, SetFontStyle<&QFont::setUnderline> },
};

template class PropertyClass<TextControl, Control>;

void TextControl::SetTextSize(float size)
{
    m_textSize = size;
    // The size is rebuilt from the stored size and unit, so they may be set in either order.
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
    constexpr std::uint8_t kPointUnit = 2;
    // Size 0 or less restores the default point size. With unit 2 the size is taken in points. Any
    // other unit rounds to pixels: 12.4 becomes 12, and 12.5 becomes 13.
    if (m_textSize <= 0)
        font.setPointSizeF(QFont().pointSizeF());
    else if (m_textUnit == kPointUnit)
        font.setPointSizeF(m_textSize);
    else
        font.setPixelSize(static_cast<int>(m_textSize + 0.5f));
    widget->setFont(font);
}

} // namespace platform
