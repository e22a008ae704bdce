#include "platform/ui/Menus.h"

#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PropertyTable.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

namespace platform {

namespace {

// The command key of the framework's shortcut texts is Control on this desktop.
QKeySequence ShortcutOf(const String& text)
{
    QString keys = detail::ToQString(text);
    keys.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(keys, QKeySequence::PortableText);
}

// The standard Edit items, by name, and what they do in the text area that has the focus when the application
// takes no command of that name. A read-only text area lets its text be copied, and nothing else.
struct StandardEditItem
{
    const char* name;
    bool changesText;
    void (*run)(QTextEdit& text);
};

constexpr StandardEditItem kStandardEditItems[] = {
    { "EditUndo", true, [](QTextEdit& text) { text.undo(); } },
    { "EditCut", true, [](QTextEdit& text) { text.cut(); } },
    { "EditCopy", false, [](QTextEdit& text) { text.copy(); } },
    { "EditPaste", true, [](QTextEdit& text) { text.paste(); } },
    { "EditClear", true, [](QTextEdit& text) { text.textCursor().removeSelectedText(); } },
    { "EditSelectAll", false, [](QTextEdit& text) { text.selectAll(); } },
};

void RunStandardEditItem(const String& name)
{
    auto* text = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    if (!text)
        return;
    for (const auto& item : kStandardEditItems) {
        if (detail::SameName(item.name, name) && !(item.changesText && text->isReadOnly()))
            item.run(*text);
    }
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
    const auto app = getAppObject();
    if (app && app->RunMenuHandler(m_name))
        return;
    // Without a command of the application's, a standard Edit item does its usual work; so its shortcut, which
    // reaches the menu before the text, still copies.
    RunStandardEditItem(m_name);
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
