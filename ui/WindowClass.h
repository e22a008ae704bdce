#pragma once

#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Window.h"

#include <memory>

// The pieces every window class is built from: its implicit instance, its control getters and its menu-item
// getters. Nothing is cached: each call looks up anew.
namespace WindowClass {

// The open window of class W (full class name `fullName`), or a new one, built and opened.
template<class W> std::shared_ptr<W> ImplicitInstance(const char* fullName)
{
    auto open = platform::RuntimeGetImplicitWindow(fullName);
    if (!open) {
        auto window = platform::RuntimeNewObject<W>();
        window->Constructor();
        return window;
    }
    return platform::RuntimeCheckCast<W>(open);
}

template<class C> std::shared_ptr<C> ControlByName(const platform::Window* window, const char* name)
{
    if (!window)
        platform::RaiseNilObjectException();
    return platform::RuntimeCheckCast<C>(window->_ControlByName(name));
}

template<class I> std::shared_ptr<I> MenuItemByName(const platform::Window* window, const char* name)
{
    if (!window)
        platform::RaiseNilObjectException();
    const auto bar = window->MenuBar();
    if (!bar)
        platform::RaiseNilObjectException();
    return platform::RuntimeCheckCast<I>(bar->_Lookup(name));
}

} // namespace WindowClass
