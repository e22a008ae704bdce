#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace platform {

using detail::AsBool;
using detail::Kept;
using detail::PropertyDef;

namespace {

// Return (and the keypad's Enter) press a window's default button and Escape its cancel button, wherever the focus
// is in the window. QPushButton's own default button answers only inside a QDialog, and the framework's windows
// are main windows: the button holds a shortcut of its own for its keys, alive in its window while the button is
// visible and enabled. One button may be both.
template<Qt::Key... Keys> void ClaimKeys(PushButton& control, const char* role, bool claim)
{
    QPushButton* button = control.Widget<QPushButton>();
    QShortcut* held = button->findChild<QShortcut*>(QLatin1StringView(role), Qt::FindDirectChildrenOnly);
    if (!claim) {
        delete held;
        return;
    }
    if (held)
        return;
    auto* shortcut = new QShortcut(button);
    shortcut->setObjectName(QLatin1StringView(role));
    shortcut->setKeys({ QKeySequence(Keys)... });
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
}

} // namespace

const PropertyDef<PushButton> PushButton::kProperties[] = {
    { "Caption", PropertyType::String,
        [](PushButton& c, const PropertyValue& v) { c.SetCaption(detail::AsString(v)); } },
    { "Default", PropertyType::Boolean,
        [](PushButton& c, const PropertyValue& v) {
            // The style draws the default button's frame; the shortcut does the pressing.
            c.Widget<QPushButton>()->setDefault(AsBool(v));
            ClaimKeys<Qt::Key_Return, Qt::Key_Enter>(c, "Default", AsBool(v));
        } },
    { "Cancel", PropertyType::Boolean,
        [](PushButton& c, const PropertyValue& v) { ClaimKeys<Qt::Key_Escape>(c, "Cancel", AsBool(v)); } },
    Kept<PushButton>("ButtonStyle", PropertyType::Integer),
};

const EventSpec PushButton::kEvents[] = {
    { "Open", typeid(std::function<void(PushButton&)>) },
    { "Action", typeid(std::function<void(PushButton&)>) },
};

template class PropertyClass<PushButton, TextControl>;
template class ControlClass<PushButton, TextControl>;

QWidget* PushButton::CreateWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    QObject::connect(button, &QPushButton::clicked, button, [this] { RaiseEvent<void>("Action", *this); });
    return button;
}

void PushButton::SetCaption(const String& caption)
{
    m_caption = caption;
    Widget<QPushButton>()->setText(detail::ToQString(caption));
}

} // namespace platform
