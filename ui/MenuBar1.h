#pragma once

#include "platform/ui/Menus.h"

#include <memory>

// The main menu bar: one shared instance, shown by the application and by the control panel.
class MenuBar1 : public platform::MenuBar
{
public:
    // Builds the four menus: Untitled0 to Untitled3, in order.
    void Constructor() override;
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    // The shared bar, built on first use.
    static std::shared_ptr<MenuBar1> SharedInstance();
    // Nil until first use; released first of all the application-wide values at exit.
    static inline std::shared_ptr<MenuBar1> sharedInstance;
};
