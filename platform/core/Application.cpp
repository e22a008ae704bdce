#include "platform/core/Application.h"

#include "platform/core/Exceptions.h"

#include <QGuiApplication>
#include <QIcon>

namespace platform {

namespace {

std::shared_ptr<Application>& AppObject()
{
    static std::shared_ptr<Application> app;
    return app;
}

} // namespace

void Application::SetMenuBar(std::shared_ptr<platform::MenuBar> bar)
{
    m_menuBar = std::move(bar);
}

void Application::_AddMenuHandler(const String& itemName, std::function<bool()> handler)
{
    m_menuHandlers[itemName] = std::move(handler);
}

bool Application::RunMenuHandler(const String& itemName)
{
    const auto bound = m_menuHandlers.find(itemName);
    if (bound == m_menuHandlers.end() || !bound->second)
        return false;
    // A copy: the handler may bind its own name anew while it runs.
    const auto handler = bound->second;
    bool handled = false;
    RunGuarded([&handler, &handled] { handled = handler(); });
    return handled;
}

String Application::LongVersion() const
{
    return ORVANE_VERSION;
}

String Application::ShortVersion() const
{
    return ORVANE_VERSION;
}

Integer Application::MajorVersion() const
{
    return ORVANE_VERSION_MAJOR;
}

Integer Application::MinorVersion() const
{
    return ORVANE_VERSION_MINOR;
}

Integer Application::BugVersion() const
{
    return ORVANE_VERSION_BUG;
}

bool RuntimeSetApplicationIcon(const String& imagePath)
{
    const QIcon icon(QString::fromStdString(imagePath));
    if (icon.availableSizes().isEmpty())
        return false;
    QGuiApplication::setWindowIcon(icon);
    return true;
}

void RuntimeInitExternalClasses()
{
    // The framework's own classes need no preparation: they are ready once RuntimeInit has run.
}

void RuntimeRegisterAppObject(std::shared_ptr<Application> app)
{
    AppObject() = std::move(app);
}

std::shared_ptr<Application> getAppObject()
{
    return AppObject();
}

void RunFrameworkInitialization(void (*defaultWindow)())
{
    if (const auto app = getAppObject())
        RunGuarded([&app] { app->Event_Open(); });
    // The default window builds on what the Open event prepared. Once the run has ended (an unhandled exception, or
    // the session ending while the Open event waited in a box) no handler runs, so none is built.
    if (defaultWindow)
        RunGuarded([defaultWindow] { defaultWindow(); });
}

} // namespace platform
