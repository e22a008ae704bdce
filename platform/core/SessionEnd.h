#pragma once

// Inside the framework only: the end of the user's session reaches the program as the user's own closing of its
// windows would. The public operations are in Application.h.
namespace platform::detail {

// Called by RuntimeInit: from now on a termination signal (SIGTERM, SIGHUP, SIGINT) and the session manager's
// request to commit data (at logout) end the session, from the event loop.
void WatchForTheEndOfTheSession();

// Ending the session first calls this routine, which the window layer installs: it closes the open windows as their
// close buttons would, so each window's Close handler does what it always does (the program's main window saves and
// quits). Then, unless one of those handlers ended the run, the run ends with 0.
void SetSessionEndHandler(void (*closeWindows)());

} // namespace platform::detail
