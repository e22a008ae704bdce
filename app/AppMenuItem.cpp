#include "app/AppMenuItem.h"

#include "app/App.h"
#include "platform/core/Exceptions.h"

namespace AppMenuItem {

namespace {

// The item of that name anywhere in the application's menu bar, as a MenuItem; nil when the bar has none.
std::shared_ptr<platform::MenuItem> InAppMenuBar(const char* name)
{
    const auto app = AppInstance();
    if (!app)
        platform::RaiseNilObjectException();
    const auto bar = app->MenuBar();
    if (!bar)
        platform::RaiseNilObjectException();
    return platform::RuntimeCheckCast<platform::MenuItem>(bar->_Lookup(name));
}

} // namespace

std::shared_ptr<platform::MenuItem> ShortcutOptionsOptionx()
{
    return InAppMenuBar("ShortcutOptionsOptionx");
}

std::shared_ptr<platform::MenuItem> ShortcutOptionsOptionz()
{
    return InAppMenuBar("ShortcutOptionsOptionz");
}

std::shared_ptr<platform::MenuItem> ShortcutOptionsCommandOptionz()
{
    return InAppMenuBar("ShortcutOptionsCommandOptionz");
}

} // namespace AppMenuItem
