#pragma once

#include "platform/ui/Control.h"

#include <cstdint>

namespace platform {

// Font settings shared by the controls that show text; a blob holds TextFont, Bold, Italic and Underline, while
// the size and its unit are set in code while the control is made.
class TextControl : public Control
{
public:
    // In points (unit 0, the default, or 2) or pixels (unit 1); 0 is the system's size.
    void SetTextSize(float size);
    void SetTextUnit(std::uint8_t unit);
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

private:
    void ApplyTextSize();
    float m_textSize = 0;
    std::uint8_t m_textUnit = 0;
};

// QComboBox. Events: Open, Change (raised whenever the selected row changes, also from code). Adding a row never
// selects it.
class PopupMenu : public TextControl
{
public:
    void AddRow(const String& text);
    Integer ListCount() const;
    Integer ListIndex() const; // -1 when no row is selected
    void SetListIndex(Integer index);
    String Text() const; // the selected row's text; empty when none
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QSlider. Events: Open, ValueChanged (the value changed, from code or by the user). A value set from code that
// lies outside Minimum..Maximum is shown at the nearest end but read back as it was set, until the user moves the
// slider; changing the range never changes the value.
class Slider : public Control
{
public:
    Integer Value() const { return m_value; }
    void SetValue(Integer value);
    Integer Minimum() const;
    void SetMinimum(Integer minimum);
    Integer Maximum() const;
    void SetMaximum(Integer maximum);
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ShowValue();
    Integer m_value = 0;
};

// QCheckBox. Events: Open, Action (a click, or a value set from code that differs from the current one: Action
// runs inside the setter).
class CheckBox : public TextControl
{
public:
    bool Value() const;
    void SetValue(bool value);
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QLabel, showing its text as plain text. Events: Open.
class Label : public TextControl
{
public:
    String Text() const { return m_text; }
    void SetText(const String& text);
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    String m_text;
};

// A painted box: filled, with a border whose top and left edges take one colour and bottom and right edges
// another. Events: Open, MouseDown (x, y relative to the control; true claims the click), MouseUp (x, y; only
// after a MouseDown that returned true).
class Rectangle : public Control
{
public:
    Color FillColor() const { return m_fillColor; }
    void SetFillColor(Color color);
    Integer BorderWidth() const { return m_borderWidth; }
    Color TopLeftColor() const { return m_topLeftColor; }
    Color BottomRightColor() const { return m_bottomRightColor; }
    void SetBorder(Integer width, Color topLeft, Color bottomRight);
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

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
class PushButton : public TextControl
{
public:
    String Caption() const { return m_caption; }
    void SetCaption(const String& caption);
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    String m_caption;
};

// QProgressBar from 0 to Maximum; a Maximum of 0 shows it busy. Events: Open.
class ProgressBar : public Control
{
public:
    Integer Value() const { return m_value; }
    void SetValue(Integer value);
    Integer Maximum() const { return m_maximum; }
    void SetMaximum(Integer maximum);
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ShowValue();
    Integer m_value = 0;
    Integer m_maximum = 100;
};

// QTextEdit. Lines of its text are separated by carriage returns, as everywhere in the framework. Events: Open.
class TextArea : public TextControl
{
public:
    String Text() const;
    void SetText(const String& text);
    // The distance of the lines, as a multiple of the font's line height.
    void SetLineSpacing(double spacing);
    const EventSpec* FindEvent(const String& eventName) const override;
    void RaiseOpen() override { RaiseEvent<void>("Open", *this); }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ApplyLineSpacing();
    double m_lineSpacing = 1.0;
};

} // namespace platform
