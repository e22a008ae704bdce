#pragma once

// Inside the framework core only: the POSIX signals the process takes itself. The public operations are in
// Application.h.
namespace platform::detail {

// A write that cannot be made then fails with an error its caller handles, instead of a signal that kills the
// process halfway through: beyond the file size limit (ulimit -f) it fails with EFBIG, as on a full disk, so that
// the save that met the limit is cancelled and the previous file kept; to a connection whose other end has gone
// (the X server at the end of a session) it fails with EPIPE, and the connection's owner sees it closed.
void IgnoreFailedWriteSignals();

// SIGTERM, SIGHUP and SIGINT call `onTermination` on the main thread, from the event loop of the Qt application
// that exists now (once it runs an event loop; a signal that comes earlier waits for it). The signal handler does
// nothing but write to a pipe, unless the event loop is held up: a signal that comes when an earlier one has waited
// for the loop half a second or more ends the process at once by its default action. A signal the process was
// started with ignored (nohup, a background job) stays ignored. Safe to call again: the handlers are installed
// once, the pipe is watched once per Qt application.
void RouteTerminationSignals(void (*onTermination)());

} // namespace platform::detail
