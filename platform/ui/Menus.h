#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <vector>

class QAction;
class QObject;
class QMenu;
class QMenuBar;

namespace platform {

// A menu item, a menu (an item with children) or a menu bar. One bar object can be shown by several windows:
// each builds its QMenuBar from the same actions, so check marks agree. Choosing an item runs the application
// handler bound to its name, whatever bar it belongs to.
class MenuItem : public std::enable_shared_from_this<MenuItem>
{
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // The parameterless constructor: a new, empty item.
    virtual void Constructor() {}

    String Name() const { return m_name; }
    void SetName(const String& name);
    String Text() const;
    void SetText(const String& text);
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool autoEnable);
    bool Visible() const;
    void SetVisible(bool visible);
    String KeyboardShortcut() const { return m_keyboardShortcut; }
    void SetKeyboardShortcut(const String& shortcut);
    bool Checked() const;
    void SetChecked(bool checked);

    // Adds the item at the end of this menu (or bar).
    void Append(std::shared_ptr<MenuItem> item);
    Integer Count() const;
    std::shared_ptr<MenuItem> Item(Integer index) const;
    // The direct child of that name, or nil.
    std::shared_ptr<MenuItem> Child(const String& name) const;
    // The item of that name at any depth below this one, or nil.
    std::shared_ptr<MenuItem> _Lookup(const String& name) const;

    // What a person choosing the item does: runs the application's handler bound to its name, if any.
    void Choose();

    QAction* NativeAction() const { return m_action; }
    // Builds a Qt menu (for an item with children) mirroring this item's children, for one window's menu bar.
    void PopulateNative(QMenu* menu) const;

private:
    String m_name;
    bool m_autoEnable = false;
    String m_keyboardShortcut;
    std::vector<std::shared_ptr<MenuItem>> m_children;
    QAction* m_action; // owned by a parentless QObject kept in m_owner
    std::unique_ptr<QObject> m_owner;
};

class ApplicationMenuItem : public MenuItem
{
};

class AppleMenuItem : public MenuItem
{
};

class MenuBar : public MenuItem
{
public:
    // Fills a window's Qt menu bar with this bar's menus.
    void PopulateNativeBar(QMenuBar* bar) const;
};

} // namespace platform
