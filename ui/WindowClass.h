#pragma once

#include "platform/core/Application.h"
#include "platform/core/Delegate.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PropertyBlob.h"
#include "platform/ui/Window.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

// The pieces every window class is built from: its implicit instance, its control getters, its menu-item getters
// and the making of its controls. Nothing is cached: each call looks up anew.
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

// One event connection of a control: the event's name in the control's class and the window's handler method.
template<class Method> struct On
{
    const char* event;
    Method handler;
};
template<class Method> On(const char*, Method) -> On<Method>;

// What the design gives a control besides its class: its name, its blob and, for some labels, a font size.
struct ControlDesign
{
    const char* name;
    std::string_view blob;
    std::optional<float> textSize = std::nullopt;
};

// Makes one control of class C on the window, every step finished before the next control is begun: the new
// control is made and constructed, registered under its name, and from then on reached afresh by that name for
// each step: the font size where the design gives one, font unit 0 on controls that show text, line spacing 1.0
// on a text area, the blob, then the handlers in the order given. So no design value runs a handler.
template<class C, class W, class... Methods>
void CreateControl(W& window, const ControlDesign& design, const On<Methods>&... handlers)
{
    static_assert(std::is_base_of_v<platform::Window, W>);
    {
        const auto made = window.template __New<C>();
        made->Constructor();
        window._AddControl(design.name, made);
    }
    const auto control = [&window, &design] { return ControlByName<C>(&window, design.name); };
    if constexpr (std::is_base_of_v<platform::TextControl, C>) {
        if (design.textSize)
            control()->SetTextSize(*design.textSize);
        control()->SetTextUnit(0);
    }
    if constexpr (std::is_base_of_v<platform::TextArea, C>)
        control()->SetLineSpacing(1.0);
    platform::RuntimeMassPropertySetter(*control(), design.blob);
    (platform::RuntimeAddEventHandler(
         *control(), handlers.event, platform::RuntimeCreateDelegate(&window, handlers.handler)),
        ...);
}

} // namespace WindowClass
