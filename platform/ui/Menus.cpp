#include "platform/ui/Menus.h"

#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PropertyTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {

// The command key of the framework's shortcut texts is Control on this desktop.
QKeySequence ShortcutOf(const String& text)
{
    QString keys = detail::ToQString(text);
    keys.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(keys, QKeySequence::PortableText);
}

} // namespace

MenuItem::MenuItem()
    : m_action(std::make_unique<QAction>())
{
    QObject::connect(m_action.get(), &QAction::triggered, m_action.get(), [this] { Choose(); });
}

MenuItem::~MenuItem() = default;

void MenuItem::SetName(const String& name)
{
    m_name = name;
}

void MenuItem::SetText(const String& text)
{
    m_text = text;
    m_action->setText(detail::ToQString(text));
    m_action->setSeparator(text == "-");
}

void MenuItem::SetAutoEnable(bool autoEnable)
{
    m_autoEnable = autoEnable;
}

bool MenuItem::Visible() const
{
    return m_action->isVisible();
}

void MenuItem::SetVisible(bool visible)
{
    m_action->setVisible(visible);
}

void MenuItem::SetKeyboardShortcut(const String& shortcut)
{
    m_keyboardShortcut = shortcut;
    m_action->setShortcut(ShortcutOf(shortcut));
}

bool MenuItem::Checked() const
{
    return m_action->isChecked();
}

void MenuItem::SetChecked(bool checked)
{
    m_action->setCheckable(true);
    m_action->setChecked(checked);
}

void MenuItem::Append(std::shared_ptr<MenuItem> item)
{
    if (!item)
        RaiseNilObjectException();
    m_children.push_back(std::move(item));
}

Integer MenuItem::Count() const
{
    return static_cast<Integer>(m_children.size());
}

std::shared_ptr<MenuItem> MenuItem::Item(Integer index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

std::shared_ptr<MenuItem> MenuItem::Child(const String& name) const
{
    for (const auto& child : m_children) {
        if (detail::SameName(child->Name(), name))
            return child;
    }
    return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::_Lookup(const String& name) const
{
    for (const auto& child : m_children) {
        if (detail::SameName(child->Name(), name))
            return child;
        if (auto found = child->_Lookup(name))
            return found;
    }
    return nullptr;
}

void MenuItem::Choose()
{
    if (!m_children.empty())
        return;
    if (const auto app = getAppObject())
        app->RunMenuHandler(m_name);
}

template<class NativeContainer> void MenuItem::AddChildrenTo(NativeContainer* container) const
{
    for (const auto& child : m_children) {
        if (child->m_children.empty()) {
            container->addAction(child->NativeAction());
            continue;
        }
        QMenu* menu = container->addMenu(detail::ToQString(child->Text()));
        // The menu's title and visibility follow the item, in every window that shows it.
        QAction* item = child->NativeAction();
        menu->menuAction()->setVisible(item->isVisible());
        QObject::connect(item, &QAction::changed, menu, [menu, item] {
            menu->setTitle(item->text());
            menu->menuAction()->setVisible(item->isVisible());
        });
        child->PopulateNative(menu);
    }
}

void MenuItem::PopulateNative(QMenu* menu) const
{
    AddChildrenTo(menu);
}

void MenuBar::PopulateNativeBar(QMenuBar* bar) const
{
    AddChildrenTo(bar);
}

} // namespace platform
