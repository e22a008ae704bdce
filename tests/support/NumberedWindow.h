#pragma once

#include "platform/ui/Window.h"
#include "ui/WindowClass.h"

#include <functional>
#include <memory>
#include <string>

// A plain framework window, 200 by 100 without controls, of a class of its own for each N, so that a test can have
// several open at once. What its Close event does is the test's.
template<int N> class NumberedWindow : public platform::Window
{
public:
    static inline const std::string kClassName = "Window" + std::to_string(N) + ".Window" + std::to_string(N);
    static inline std::function<void()> onClose;

    NumberedWindow()
        : Window(kClassName)
    { }
    // The open window of this class, or a new one, built, opened and shown.
    static std::shared_ptr<NumberedWindow> Open()
    {
        return WindowClass::ImplicitInstance<NumberedWindow>(kClassName.c_str());
    }

protected:
    void Layout() override
    {
        SetWidth(200);
        SetHeight(100);
    }
    void CreateControls() override { }
    void Event_Close() override
    {
        if (onClose)
            onClose();
    }
};
