#pragma once

#include "platform/ui/Menus.h"

#include <memory>

// The help window's menu bar: File with "Print Help", and the usual Edit menu. One shared instance, built with the
// first help window and kept for the later ones.
class MenuBar2 : public platform::MenuBar
{
public:
    // Builds the two menus: Untitled0, then Untitled1.
    void Constructor() override;
    void Untitled0();
    void Untitled1();

    // The shared bar, built on first use.
    static std::shared_ptr<MenuBar2> SharedInstance();
    // Nil until first use; released right after the main menu bar's at exit.
    static inline std::shared_ptr<MenuBar2> sharedInstance;
};
