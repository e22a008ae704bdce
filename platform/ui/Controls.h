#pragma once

#include "platform/ui/Control.h"

#include <cstdint>
#include <memory>

namespace platform {

class Graphics;
class StyledTextPrinter;

namespace detail {
template<class T> struct PropertyDef;
} // namespace detail

// The overrides a class of a control chain takes from its own static tables:
//     static const detail::PropertyDef<Self> kProperties[];  // its design properties
//     static const EventSpec kEvents[];                      // the events it raises, Open among them (ControlClass)
// PropertyTypeOf and SetProperty answer from kProperties and pass a name it lacks on to the base class. The
// class's source file defines the tables, includes the members (ControlClass.h) and instantiates them there,
// where the tables' sizes are known: `template class PropertyClass<Self, Base>;`.
template<class Self, class Base> class PropertyClass : public Base
{
public:
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;
};

// A control class a window makes: PropertyClass, with FindEvent and RaiseOpen from kEvents.
template<class Self, class Base> class ControlClass : public PropertyClass<Self, Base>
{
public:
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override;
};

// Font settings shared by the controls that show text; a blob holds TextFont, Bold, Italic and Underline, while
// the size and its unit are set in code while the control is made.
class TextControl : public PropertyClass<TextControl, Control>
{
public:
    // Unit 0, the default, is the unit the windows are designed in, their pixels, so that a text sized in a design
    // fits the control sized beside it (12 in unit 0 is 12 pixels, not the 16 that 12 points make on a 96-dpi
    // screen); unit 1 is pixels too, unit 2 points. A size of 0 is the system's size.
    void SetTextSize(float size);
    void SetTextUnit(std::uint8_t unit);

    static const detail::PropertyDef<TextControl> kProperties[];

private:
    void ApplyTextSize();
    float m_textSize = 0;
    std::uint8_t m_textUnit = 0;
};
// Instantiated in TextControl.cpp alone, though every text control's source file sees the members.
extern template class PropertyClass<TextControl, Control>;

// QComboBox. Events: Open, Change (raised whenever the selected row changes, also from code). Adding a row never
// selects it.
class PopupMenu : public ControlClass<PopupMenu, TextControl>
{
public:
    void AddRow(const String& text);
    Integer ListCount() const;
    Integer ListIndex() const; // -1 when no row is selected
    void SetListIndex(Integer index);
    String Text() const; // the selected row's text; empty when none

    static const detail::PropertyDef<PopupMenu> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QSlider. Events: Open, ValueChanged (the value changed, from code or by the user). A value set from code that
// lies outside Minimum..Maximum is shown at the nearest end but read back as it was set, until the user moves the
// slider; changing the range never changes the value.
class Slider : public ControlClass<Slider, Control>
{
public:
    Integer Value() const { return m_value; }
    void SetValue(Integer value);
    Integer Minimum() const;
    void SetMinimum(Integer minimum);
    Integer Maximum() const;
    void SetMaximum(Integer maximum);

    static const detail::PropertyDef<Slider> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ShowValue();
    Integer m_value = 0;
};

// QCheckBox. Events: Open, Action (a click, or a value set from code that differs from the current one: Action
// runs inside the setter).
class CheckBox : public ControlClass<CheckBox, TextControl>
{
public:
    bool Value() const;
    void SetValue(bool value);

    static const detail::PropertyDef<CheckBox> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QLabel, showing its text as plain text. Events: Open.
class Label : public ControlClass<Label, TextControl>
{
public:
    String Text() const { return m_text; }
    void SetText(const String& text);

    static const detail::PropertyDef<Label> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    String m_text;
};

// A painted box: filled, with a border whose top and left edges take one colour and bottom and right edges
// another. Events: Open, MouseDown (x, y relative to the control; true claims the click), MouseUp (x, y; only
// after a MouseDown that returned true).
class Rectangle : public ControlClass<Rectangle, Control>
{
public:
    Color FillColor() const { return m_fillColor; }
    void SetFillColor(Color color);
    Integer BorderWidth() const { return m_borderWidth; }
    Color TopLeftColor() const { return m_topLeftColor; }
    Color BottomRightColor() const { return m_bottomRightColor; }
    void SetBorder(Integer width, Color topLeft, Color bottomRight);

    static const detail::PropertyDef<Rectangle> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    class Box;
    Color m_fillColor = 0x00FFFFFF;
    Integer m_borderWidth = 1;
    Color m_topLeftColor = 0;
    Color m_bottomRightColor = 0;
};

// QPushButton. Events: Open, Action.
class PushButton : public ControlClass<PushButton, TextControl>
{
public:
    String Caption() const { return m_caption; }
    void SetCaption(const String& caption);

    static const detail::PropertyDef<PushButton> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    String m_caption;
};

// QProgressBar from 0 to Maximum; a Maximum of 0 shows it busy. Events: Open.
class ProgressBar : public ControlClass<ProgressBar, Control>
{
public:
    Integer Value() const { return m_value; }
    void SetValue(Integer value);
    Integer Maximum() const { return m_maximum; }
    void SetMaximum(Integer maximum);

    static const detail::PropertyDef<ProgressBar> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ShowValue();
    Integer m_value = 0;
    Integer m_maximum = 100;
};

// QTextEdit. Lines of its text are separated by carriage returns, as everywhere in the framework. Events: Open.
class TextArea : public ControlClass<TextArea, TextControl>
{
public:
    String Text() const;
    void SetText(const String& text);
    // The distance of the lines, as a multiple of the font's line height.
    void SetLineSpacing(double spacing);

    // The selection, in characters from the start of the text: where it starts and how many characters it holds
    // (0: an insertion point there). Setting the start leaves an insertion point; setting the length selects from
    // the start on. Values beyond the text are brought to its ends. A selection set by code leaves the view where
    // it is.
    Integer SelStart() const;
    void SetSelStart(Integer start);
    Integer SelLength() const;
    void SetSelLength(Integer length);
    // The style of the selection: bold when all of it is; the colour of its first character. At an insertion
    // point, the style of what is typed there: the character's before it, or after it at the start of a line.
    // Setting a style styles the selected characters, read-only or not and whatever the design's Styled says; at
    // an insertion point, what is typed there next.
    bool SelBold() const;
    void SetSelBold(bool bold);
    Color SelTextColor() const;
    void SetSelTextColor(Color color);

    // A printer of the text as it stands now, with its styles, laid out in lines `width` units wide for the
    // graphics' pages.
    std::shared_ptr<StyledTextPrinter> styledTextPrinter(std::shared_ptr<Graphics> graphics, Integer width) const;

    static const detail::PropertyDef<TextArea> kProperties[];
    static const EventSpec kEvents[];

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ApplyLineSpacing();
    double m_lineSpacing = 1.0;
};

} // namespace platform
