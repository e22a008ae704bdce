/*
 * Builds Label's design-property and event tables, instantiates its PropertyClass and ControlClass
 * members, and makes its QLabel. Every property setter reaches the widget through
 * Widget<QLabel>(), so it needs the widget that Constructor makes and raises NilObjectException
 * without it. Alignment lives only on the widget: each change keeps the horizontal part and
 * recomputes the vertical part from the word-wrap setting.
 */
#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QLabel>

namespace platform {

using detail::AsBool;
using detail::Kept;
using detail::PropertyDef;

namespace {

// A label's text alignments: 0 left, 1 centre, 2 right; any other code reads as left.
Qt::Alignment HorizontalAlignmentOf(Integer code)
{
    static constexpr Qt::AlignmentFlag kAlignments[] = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight };
    // For example, code 1 gives AlignHCenter, while -1 or 5 fall back to AlignLeft.
    return code >= 0 && code < 3 ? kAlignments[code] : Qt::AlignLeft;
}

// A one-line label centres its text in its height; a multi-line one starts at its top.
void SetHorizontalAlignment(QLabel& label, Qt::Alignment horizontal)
{
    label.setAlignment(horizontal | (label.wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
}

} // namespace

const PropertyDef<Label> Label::kProperties[] = {
    { "Text", PropertyType::String, [](Label& c, const PropertyValue& v) { c.SetText(detail::AsString(v)); } },
    { "TextAlign", PropertyType::Integer,
        [](Label& c, const PropertyValue& v) {
            // Only the horizontal part comes from the code; the vertical part still follows
            // MultiLine.
            SetHorizontalAlignment(*c.Widget<QLabel>(), HorizontalAlignmentOf(detail::AsInteger(v)));
        } },
    { "TextColor", PropertyType::Color,
        [](Label& c, const PropertyValue& v) {
            QLabel& label = *c.Widget<QLabel>();
            QPalette palette = label.palette();
            palette.setColor(QPalette::WindowText, detail::ToQColor(detail::AsColor(v)));
            label.setPalette(palette);
        } },
    { "MultiLine", PropertyType::Boolean,
        [](Label& c, const PropertyValue& v) {
            QLabel& label = *c.Widget<QLabel>();
            label.setWordWrap(AsBool(v));
            // Word wrap is set first because SetHorizontalAlignment reads it. The vertical bits
            // are masked off and recomputed, so turning MultiLine on moves a centred one-line text
            // to the top.
            SetHorizontalAlignment(label, label.alignment() & Qt::AlignHorizontal_Mask);
        } },
    { "Selectable", PropertyType::Boolean,
        [](Label& c, const PropertyValue& v) {
            c.Widget<QLabel>()->setTextInteractionFlags(AsBool(v) ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
        } },
    // An opaque label paints its window's background behind its text.
    { "Transparent", PropertyType::Boolean,
        [](Label& c, const PropertyValue& v) { c.Widget<QLabel>()->setAutoFillBackground(!AsBool(v)); } },
    Kept<Label>("DataSource", PropertyType::String),
    Kept<Label>("DataField", PropertyType::String),
};

const EventSpec Label::kEvents[] = {
    { "Open", typeid(std::function<void(Label&)>) },
};

template class PropertyClass<Label, TextControl>;
template class ControlClass<Label, TextControl>;

QWidget* Label::CreateWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Label texts are never markup, whatever they hold.
    label->setTextFormat(Qt::PlainText);
    // Matches what TextAlign 0 gives a one-line label, so an unset design reads as left.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void Label::SetText(const String& text)
{
    m_text = text;
    // Text() returns m_text, the text as given, not the converted form the widget shows.
    Widget<QLabel>()->setText(detail::ToDisplayText(text));
}

} // namespace platform
