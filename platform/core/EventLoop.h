#pragma once

// Inside the framework core only: how the run ends, shared by the quit request and the unhandled-exception
// report. The public operations are in Application.h.
namespace platform::detail {

// Ends the run with code 1 for good: a later quit request with another code does not replace it.
void EndRunWithFailure();
// True once the run has been asked to end, whether or not the event loop was running then.
bool RunHasEnded();

} // namespace platform::detail
