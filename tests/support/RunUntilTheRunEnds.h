#pragma once

#include "platform/core/Application.h"

#include <QTimer>
#include <functional>

// Runs the event loop as the program does, `inLoop` first, until the run ends, and returns the run's exit code (from
// RuntimeExit). A loop that nothing ends stops after ten seconds with the code 99: the test fails instead of hanging.
inline platform::Integer RunUntilTheRunEnds(const std::function<void()>& inLoop)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { platform::RB_ApplicationQuit(99); });
    watchdog.start(10000);
    QTimer::singleShot(0, inLoop);
    platform::RuntimeRun();
    return platform::RuntimeExit();
}
