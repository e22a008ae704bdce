#pragma once

// Inside the framework core only: the POSIX signals the process takes itself. The public operations are in
// Application.h.
namespace platform::detail {

// A write beyond the file size limit (ulimit -f) then fails with EFBIG, as on a full disk, so that the save that
// met the limit is cancelled and the previous file kept; by default SIGXFSZ would kill the process halfway through.
void IgnoreFileSizeLimitSignal();

// SIGTERM, SIGHUP and SIGINT call `onTermination` on the main thread, from the event loop of the Qt application
// that exists now (once it runs an event loop; a signal that comes earlier waits for it). The signal handler does
// nothing but write to a pipe, unless the event loop is held up: a signal that comes when an earlier one has waited
// for the loop half a second or more ends the process at once by its default action. A signal the process was
// started with ignored (nohup, a background job) stays ignored. Safe to call again: the handlers are installed
// once, the pipe is watched once per Qt application.
void RouteTerminationSignals(void (*onTermination)());

} // namespace platform::detail
