/*
 * Implements the TextArea control over a QTextEdit subclass that accepts only plain text from the
 * user. Alignment and line spacing are merged into every paragraph, and they are applied again
 * after the text is replaced. The selection properties convert between the framework's character
 * positions and Qt's UTF-16 positions, both counted over the document's raw text. Cursor moves
 * made from code restore both scroll bars afterwards. Bold and colour are read from the character
 * formats and merged into the current format. styledTextPrinter hands a copy of the document to
 * the printer.
 */
#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/StyledTextPrinter.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <limits>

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
    // Codes 0 and 1 and any code outside 0 to 3 give left alignment.
    return code >= 0 && code < 4 ? kAlignments[code] : Qt::AlignLeft;
}

template<QPalette::ColorRole Role> void SetPaletteColor(TextArea& area, const PropertyValue& value)
{
    auto* edit = area.Widget<QTextEdit>();
    // setPalette takes a whole palette, so the current one is copied, one role is changed, and the
    // result is set back.
    QPalette palette = edit->palette();
    palette.setColor(Role, detail::ToQColor(AsColor(value)));
    edit->setPalette(palette);
}

// The text as Qt counts positions in it: a paragraph break is one unit, like the carriage return it stands for.
QString PositionText(const QTextEdit& edit)
{
    return edit.document()->toRawText();
}

// Runs `change` without moving the view, which QTextEdit scrolls to its cursor when the cursor is placed and when
// the text is first shown.
template<class Change> void KeepingTheView(QTextEdit& edit, Change change)
{
    QScrollBar* const bars[] = { edit.horizontalScrollBar(), edit.verticalScrollBar() };
    // Both positions are saved before the change and put back after it, whatever the change
    // scrolled.
    const int values[] = { bars[0]->value(), bars[1]->value() };
    change();
    bars[0]->setValue(values[0]);
    bars[1]->setValue(values[1]);
}

void PlaceCursor(QTextEdit& edit, const QTextCursor& cursor)
{
    KeepingTheView(edit, [&] { edit.setTextCursor(cursor); });
}

// A text area shows its text from where its view stands, wherever the cursor was placed before it was shown.
class TextAreaWidget final : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    void showEvent(QShowEvent* event) override
    {
        KeepingTheView(*this, [&] { QTextEdit::showEvent(event); });
    }
};

// A character's font with what the format leaves open taken from the text's own font.
QFont FontOf(const QTextCharFormat& format, const QTextEdit& edit)
{
    // resolve fills each attribute the format leaves unset from the document's default font.
    return format.font().resolve(edit.document()->defaultFont());
}

Color ColorOf(const QTextCharFormat& format, const QTextEdit& edit)
{
    const QBrush brush = format.foreground();
    // A format with no foreground brush of its own shows the palette's Text colour.
    return detail::FromQColor(brush.style() == Qt::NoBrush ? edit.palette().color(QPalette::Text) : brush.color());
}

// True always shows the bar and false always hides it; no value gives the as-needed policy.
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
            // Merging a format that sets only alignment leaves each paragraph's other block
            // settings, such as line height, as they were.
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
    // Styled text arrives through the selection's style setters alone, never pasted as markup, and those style
    // whatever this says.
    Kept<TextArea>("Styled", PropertyType::Boolean),
    { "ScrollBarVertical", PropertyType::Boolean, SetScrollBar<&QAbstractScrollArea::setVerticalScrollBarPolicy> },
    { "ScrollBarHorizontal", PropertyType::Boolean,
        [](TextArea& c, const PropertyValue& v) {
            // Wrapping follows the bar: with the bar, lines run on and scroll; without it, they
            // wrap.
            SetScrollBar<&QAbstractScrollArea::setHorizontalScrollBarPolicy>(c, v);
            // Without a horizontal scroll bar, lines wrap at the control's width.
            c.Widget<QTextEdit>()->setLineWrapMode(AsBool(v) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
        } },
    Kept<TextArea>("MultiLine", PropertyType::Boolean),
    { "Border", PropertyType::Boolean,
        [](TextArea& c, const PropertyValue& v) {
            // True gives a styled panel frame, false no frame.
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
    auto* edit = new TextAreaWidget(parent);
    // Rich text that is pasted or dropped enters as plain text.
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
    // setPlainText drops all paragraph formats, so alignment and line spacing are merged back in
    // after it.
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
    // Proportional height is a percentage, so a spacing of 1.5 becomes 150.
    format.setLineHeight(m_lineSpacing * 100.0, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(format);
}

Integer TextArea::SelStart() const
{
    const auto* edit = Widget<QTextEdit>();
    // Converts Qt's UTF-16 position into the framework's character count over the same raw text.
    return detail::CharacterPosition(PositionText(*edit), edit->textCursor().selectionStart());
}

void TextArea::SetSelStart(Integer start)
{
    auto* edit = Widget<QTextEdit>();
    QTextCursor cursor = edit->textCursor();
    // A negative start puts the cursor at the beginning.
    cursor.setPosition(detail::Utf16Position(PositionText(*edit), std::max(start, 0)));
    PlaceCursor(*edit, cursor);
}

Integer TextArea::SelLength() const
{
    const auto* edit = Widget<QTextEdit>();
    const QString text = PositionText(*edit);
    const QTextCursor cursor = edit->textCursor();
    return detail::CharacterPosition(text, cursor.selectionEnd())
        - detail::CharacterPosition(text, cursor.selectionStart());
}

void TextArea::SetSelLength(Integer length)
{
    auto* edit = Widget<QTextEdit>();
    const QString text = PositionText(*edit);
    // The selection keeps its start, and the length is measured from there.
    const Integer start = SelStart();
    // The upper bound keeps start plus length within Integer, and a negative length gives an empty
    // selection: a start of 10 with a length of -3 gives an end of 10.
    const Integer end = start + std::clamp(length, 0, std::numeric_limits<Integer>::max() - start);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(detail::Utf16Position(text, start));
    cursor.setPosition(detail::Utf16Position(text, end), QTextCursor::KeepAnchor);
    PlaceCursor(*edit, cursor);
}

bool TextArea::SelBold() const
{
    const auto* edit = Widget<QTextEdit>();
    const QTextCursor cursor = edit->textCursor();
    // With no selection, the answer is the format at the cursor.
    if (!cursor.hasSelection())
        return FontOf(cursor.charFormat(), *edit).bold();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Walks the blocks from the one holding the start until a block begins at or past the end.
    // Within them, a fragment counts when it overlaps the selection; for a selection from 5 to 12,
    // a fragment from 0 to 6 counts.
    for (QTextBlock block = edit->document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool selected = fragment.position() < end && fragment.position() + fragment.length() > start;
            if (selected && !FontOf(fragment.charFormat(), *edit).bold())
                return false;
        }
    }
    // Every selected fragment was bold.
    return true;
}

void TextArea::SetSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Applies to the selection, or, when nothing is selected, to the format used for the next
    // typing.
    Widget<QTextEdit>()->mergeCurrentCharFormat(format);
}

Color TextArea::SelTextColor() const
{
    const auto* edit = Widget<QTextEdit>();
    QTextCursor cursor = edit->textCursor();
    // A cursor's format is that of the character before it.
    if (cursor.hasSelection())
        cursor.setPosition(cursor.selectionStart() + 1);
    return ColorOf(cursor.charFormat(), *edit);
}

void TextArea::SetSelTextColor(Color color)
{
    QTextCharFormat format;
    format.setForeground(detail::ToQColor(color));
    Widget<QTextEdit>()->mergeCurrentCharFormat(format);
}

std::shared_ptr<StyledTextPrinter> TextArea::styledTextPrinter(std::shared_ptr<Graphics> graphics, Integer width) const
{
    const auto* edit = Widget<QTextEdit>();
    // The printer lays out its own copy, so the layout for the printer does not touch the document
    // shown on screen.
    std::unique_ptr<QTextDocument> text(edit->document()->clone());
    // Text with no colour of its own prints in the palette's Text colour.
    return std::make_shared<StyledTextPrinter>(
        std::move(graphics), std::move(text), width, detail::FromQColor(edit->palette().color(QPalette::Text)));
}

} // namespace platform
