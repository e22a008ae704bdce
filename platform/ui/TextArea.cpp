#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace platform {

using detail::AsBool;
using detail::AsColor;
using detail::Kept;
using detail::PropertyDef;

namespace {

// The framework's alignments: 0 default (left), 1 left, 2 centre, 3 right.
Qt::Alignment AlignmentOf(Integer code)
{
    static constexpr Qt::AlignmentFlag kAlignments[]
        = { Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight };
    return code >= 0 && code < 4 ? kAlignments[code] : Qt::AlignLeft;
}

template<QPalette::ColorRole Role> void SetPaletteColor(TextArea& area, const PropertyValue& value)
{
    auto* edit = area.Widget<QTextEdit>();
    QPalette palette = edit->palette();
    palette.setColor(Role, detail::ToQColor(AsColor(value)));
    edit->setPalette(palette);
}

template<void (QAbstractScrollArea::*Setter)(Qt::ScrollBarPolicy)>
void SetScrollBar(TextArea& area, const PropertyValue& value)
{
    (area.Widget<QTextEdit>()->*Setter)(AsBool(value) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace

const PropertyDef<TextArea> TextArea::kProperties[] = {
    { "Text", PropertyType::String, [](TextArea& c, const PropertyValue& v) { c.SetText(detail::AsString(v)); } },
    { "Alignment", PropertyType::Integer,
        [](TextArea& c, const PropertyValue& v) {
            auto* edit = c.Widget<QTextEdit>();
            QTextCursor all(edit->document());
            all.select(QTextCursor::Document);
            QTextBlockFormat format;
            format.setAlignment(AlignmentOf(detail::AsInteger(v)));
            all.mergeBlockFormat(format);
        } },
    { "AcceptTabs", PropertyType::Boolean,
        [](TextArea& c, const PropertyValue& v) { c.Widget<QTextEdit>()->setTabChangesFocus(!AsBool(v)); } },
    Kept<TextArea>("LimitText", PropertyType::Integer),
    { "ReadOnly", PropertyType::Boolean,
        [](TextArea& c, const PropertyValue& v) { c.Widget<QTextEdit>()->setReadOnly(AsBool(v)); } },
    Kept<TextArea>("Mask", PropertyType::String),
    Kept<TextArea>("Format", PropertyType::String),
    Kept<TextArea>("AutomaticallyCheckSpelling", PropertyType::Boolean),
    Kept<TextArea>("HideSelection", PropertyType::Boolean),
    { "BackColor", PropertyType::Color, SetPaletteColor<QPalette::Base> },
    { "TextColor", PropertyType::Color, SetPaletteColor<QPalette::Text> },
    Kept<TextArea>("UseFocusRing", PropertyType::Boolean),
    // Styled text arrives through the framework's calls, never pasted as markup.
    Kept<TextArea>("Styled", PropertyType::Boolean),
    { "ScrollBarVertical", PropertyType::Boolean, SetScrollBar<&QAbstractScrollArea::setVerticalScrollBarPolicy> },
    { "ScrollBarHorizontal", PropertyType::Boolean,
        [](TextArea& c, const PropertyValue& v) {
            SetScrollBar<&QAbstractScrollArea::setHorizontalScrollBarPolicy>(c, v);
            // Without a horizontal scroll bar, lines wrap at the control's width.
            c.Widget<QTextEdit>()->setLineWrapMode(AsBool(v) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
        } },
    Kept<TextArea>("MultiLine", PropertyType::Boolean),
    { "Border", PropertyType::Boolean,
        [](TextArea& c, const PropertyValue& v) {
            c.Widget<QTextEdit>()->setFrameShape(AsBool(v) ? QFrame::StyledPanel : QFrame::NoFrame);
        } },
    Kept<TextArea>("DataSource", PropertyType::String),
    Kept<TextArea>("DataField", PropertyType::String),
};

const EventSpec TextArea::kEvents[] = {
    { "Open", typeid(std::function<void(TextArea&)>) },
};

template class PropertyClass<TextArea, TextControl>;
template class ControlClass<TextArea, TextControl>;

QWidget* TextArea::CreateWidget(QWidget* parent)
{
    auto* edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    return edit;
}

String TextArea::Text() const
{
    return detail::FromDisplayText(Widget<QTextEdit>()->toPlainText());
}

void TextArea::SetText(const String& text)
{
    auto* edit = Widget<QTextEdit>();
    // The whole text takes the alignment the first paragraph had.
    const Qt::Alignment alignment = edit->document()->firstBlock().blockFormat().alignment();
    edit->setPlainText(detail::ToDisplayText(text));
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    all.mergeBlockFormat(format);
    ApplyLineSpacing();
}

void TextArea::SetLineSpacing(double spacing)
{
    m_lineSpacing = spacing;
    ApplyLineSpacing();
}

void TextArea::ApplyLineSpacing()
{
    auto* edit = Widget<QTextEdit>();
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(m_lineSpacing * 100.0, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(format);
}

} // namespace platform
