#pragma once

#include "platform/core/Types.h"

#include <functional>
#include <map>
#include <memory>

namespace platform {

class MenuBar;

// The framework's application class. The program derives its application object from it and registers one.
class Application
{
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application's Open event: raised once by RunFrameworkInitialization, before the default window opens.
    virtual void Event_Open() { }

    std::shared_ptr<platform::MenuBar> MenuBar() const { return m_menuBar; }
    void SetMenuBar(std::shared_ptr<platform::MenuBar> bar);

    // Binds a handler to a menu item name: choosing any item of that name, in any menu bar, runs it.
    void _AddMenuHandler(const String& itemName, std::function<bool()> handler);
    // Runs the handler bound to the name, through the exception helper, and returns its result (true: handled).
    // False when none is bound or the handler raised an exception.
    bool RunMenuHandler(const String& itemName);

    // The running version, from the build's version information.
    String LongVersion() const;
    String ShortVersion() const;
    Integer MajorVersion() const;
    Integer MinorVersion() const;
    Integer BugVersion() const;

private:
    std::shared_ptr<platform::MenuBar> m_menuBar;
    std::map<String, std::function<bool()>> m_menuHandlers;
};

// Start-up and shut-down. RuntimeInit starts a new run (exit code 0) and creates the Qt application (no command line
// is read; on X whatever QT_QPA_PLATFORM says, but for the tests' own platforms) unless one exists already, as in
// tests. RuntimeExit releases the application object, destroys what RuntimeInit created and returns the run's exit
// code.
void RuntimeInit();
Integer RuntimeExit();
void RuntimeInitExternalClasses();

void RuntimeRegisterAppObject(std::shared_ptr<Application> app);
std::shared_ptr<Application> getAppObject();

// Raises the application's Open event, then calls the routine once to open the default window; both through the
// exception helper. The routine is not called when the Open event has already ended the run.
void RunFrameworkInitialization(void (*defaultWindow)());
// Runs the event loop until RB_ApplicationQuit (or an unhandled exception) ends it; returns at once when the run
// was ended before the loop started. Closing the last window does not end it.
void RuntimeRun();
// Ends the run with that exit code (the code RuntimeExit returns), also when asked before the loop runs.
void RB_ApplicationQuit(Integer code);

// Every window of the application shows this image as its icon from now on: an image file or a compiled-in
// resource (":/..."). False, and nothing changes, when no image can be read there.
bool RuntimeSetApplicationIcon(const String& imagePath);

template<class T> std::shared_ptr<T> RuntimeNewObject()
{
    return std::make_shared<T>();
}

} // namespace platform
