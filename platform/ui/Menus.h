#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// A menu item, a menu (an item with children) or a menu bar. One bar object can be shown by several windows:
// each builds its QMenuBar from the same actions, so check marks agree. Choosing an item runs the application
// handler bound to its name, whatever bar it belongs to; a menu, or an item whose name has no handler, runs nothing
// of the application's. The standard Edit items (EditUndo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll)
// that the application does not handle act on the text area that has the focus, as a desktop's Edit menu does;
// in a read-only one only Copy and Select All do anything.
class MenuItem : public std::enable_shared_from_this<MenuItem>
{
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // The parameterless constructor: a new, empty item.
    virtual void Constructor() { }

    String Name() const { return m_name; }
    void SetName(const String& name);
    // The caption exactly as given: an "&" marks the access key, and "-" makes the item a separator.
    String Text() const { return m_text; }
    void SetText(const String& text);
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool autoEnable);
    bool Visible() const;
    void SetVisible(bool visible);
    // "Cmd+Z" names the command key (Control here) and a key; the empty text means none.
    String KeyboardShortcut() const { return m_keyboardShortcut; }
    void SetKeyboardShortcut(const String& shortcut);
    bool Checked() const;
    // The item shows a check mark from the first time this is set.
    void SetChecked(bool checked);

    // Adds the item at the end of this menu (or bar); nil raises NilObjectException.
    void Append(std::shared_ptr<MenuItem> item);
    Integer Count() const;
    // The child at the 0-based index, or nil.
    std::shared_ptr<MenuItem> Item(Integer index) const;
    // The direct child of that name (any case), or nil.
    std::shared_ptr<MenuItem> Child(const String& name) const;
    // The item of that name (any case) at any depth below this one, or nil.
    std::shared_ptr<MenuItem> _Lookup(const String& name) const;

    // What a person choosing the item does: runs the application's handler bound to its name, if any, unless the
    // item is a menu.
    void Choose();

    // The action every window's menu shows for this item.
    QAction* NativeAction() const { return m_action.get(); }
    // Fills a Qt menu with this item's children, for one window's menu bar.
    void PopulateNative(QMenu* menu) const;

protected:
    // Adds each child to a window's menu bar or menu: a child with children as a submenu, any other as its action.
    template<class NativeContainer> void AddChildrenTo(NativeContainer* container) const;

private:
    String m_name;
    String m_text;
    bool m_autoEnable = false;
    String m_keyboardShortcut;
    std::vector<std::shared_ptr<MenuItem>> m_children;
    std::unique_ptr<QAction> m_action;
};

// The item the framework presents as the application's own menu (on macOS); here an ordinary item.
class ApplicationMenuItem : public MenuItem
{ };

// The item the framework moves into the application menu on macOS ("About..."); here an ordinary item.
class AppleMenuItem : public MenuItem
{ };

class MenuBar : public MenuItem
{
public:
    // Fills a window's Qt menu bar with this bar's menus.
    void PopulateNativeBar(QMenuBar* bar) const;
};

} // namespace platform
