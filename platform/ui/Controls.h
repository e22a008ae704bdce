#pragma once

#include "platform/ui/Control.h"

#include <vector>

namespace platform {

// Font settings shared by the controls that show text; never stored in a blob except TextFont, Bold, Italic and
// Underline.
class TextControl : public Control
{
public:
    void SetTextSize(float size);
    void SetTextUnit(std::uint8_t unit);
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;
};

// QComboBox. Events: Open, Change (raised whenever the selected row changes, also from code).
class PopupMenu : public TextControl
{
public:
    void AddRow(const String& text);
    Integer ListCount() const;
    Integer ListIndex() const; // -1 when no row is selected
    void SetListIndex(Integer index);
    String Text() const; // the selected row's text; empty when none
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QSlider. Events: Open, ValueChanged. A value set from code that lies outside Minimum..Maximum is shown at the
// nearest end but read back as it was set, until the user moves the slider.
class Slider : public Control
{
public:
    Integer Value() const;
    void SetValue(Integer value);
    Integer Minimum() const;
    Integer Maximum() const;
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QCheckBox. Events: Open, Action (a click, or a value set from code that differs from the current one: Action
// runs inside the setter).
class CheckBox : public TextControl
{
public:
    bool Value() const;
    void SetValue(bool value);
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QLabel. Events: Open.
class Label : public TextControl
{
public:
    String Text() const;
    void SetText(const String& text);
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// A painted box with a border. Events: Open, MouseDown (x, y; true claims the click), MouseUp (x, y; only after a
// MouseDown that returned true).
class Rectangle : public Control
{
public:
    Color FillColor() const;
    void SetFillColor(Color color);
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QPushButton. Events: Open, Action.
class PushButton : public TextControl
{
public:
    String Caption() const;
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QProgressBar; a Maximum of 0 shows it busy. Events: Open.
class ProgressBar : public Control
{
public:
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// QTextEdit. Events: Open.
class TextArea : public TextControl
{
public:
    String Text() const;
    void SetLineSpacing(double spacing);
    bool HasEvent(const String& eventName) const override;
    void RaiseOpen() override;
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override;
    void SetProperty(const String& name, const PropertyValue& value) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

} // namespace platform
