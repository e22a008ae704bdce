#pragma once

#include "platform/core/Application.h"

#include <memory>

// The application object: exactly one, registered with the framework, reached through AppInstance.
class App : public platform::Application
{
public:
    void Event_Open() override;
    bool _HelpShowHelp_Action();
    bool _HelpAbout_Action();
    bool _ShortcutOptionsOptionx_Action();
    bool _ShortcutOptionsOptionz_Action();
    bool _ShortcutOptionsCommandOptionz_Action();
    bool _FilePrintHelp_Action();
    bool _CheckforUpdateCheckNow_Action();
    void CreateWindow();
    void Constructor() { }
};

std::shared_ptr<App> AppInstance();
