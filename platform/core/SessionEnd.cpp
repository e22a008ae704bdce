#include "platform/core/SessionEnd.h"

#include "platform/core/Application.h"
#include "platform/core/EventLoop.h"
#include "platform/core/ProcessSignals.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>

namespace platform::detail {

namespace {

void (*windowCloser)() = nullptr;

void EndSession()
{
    // A second signal while the windows close (systemd sends SIGHUP right after SIGTERM) must not close them again
    // or cut their handlers short.
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    if (windowCloser)
        windowCloser();
    if (!RunHasEnded())
        RB_ApplicationQuit(0);
    ending = false;
}

} // namespace

void SetSessionEndHandler(void (*closeWindows)())
{
    windowCloser = closeWindows;
}

void WatchForTheEndOfTheSession()
{
    RouteTerminationSignals(EndSession);
    // The request comes while the session manager waits for the answer: the windows close, and the settings are
    // saved, before Qt tells it that the data is safe. The event loop ends afterwards.
    static QPointer<QGuiApplication> watched;
    auto* const gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui || watched == gui)
        return;
    watched = gui;
    QObject::connect(gui, &QGuiApplication::commitDataRequest, gui, [](QSessionManager&) { EndSession(); });
}

} // namespace platform::detail
