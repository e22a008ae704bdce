#pragma once

class QDialog;

// Inside the framework only: how the program's handlers meet the end of the run. The public boxes are in Dialogs.h,
// MessageDialog.h and PrinterDialog.h.
namespace platform::detail {

// The run may end while a handler is under way: a modal box runs an event loop of its own inside the handler that
// showed it, and there the session can end (the open windows close, the settings are saved) or the program quit; a
// window's Open handlers run inside the building of the window. The handler's further steps were written for a
// program that goes on: during the shutdown they would name windows that have closed, and so build and show them
// anew, or use controls that have gone. So once the run has ended a handler does not go on past the framework call
// in which it met the end: it ends there, quietly, as the run has. RunGuarded, which every handler runs through,
// takes that ending and reports nothing; it also starts no handler once the run has ended.
struct HandlerEndsWithTheRun final
{ };

// Throws HandlerEndsWithTheRun, which only RunGuarded catches, once the run has ended. For the framework's calls
// that run other handlers or an event loop: a modal box, the building of a window. Never inside Qt's own event
// handling (a slot that Qt calls from inside a dialog, say): the ending must not cross Qt's frames.
void EndTheHandlerIfTheRunHasEnded();

// Shows the dialog, modal, and returns its result; the run's end before or while it is up ends the handler instead.
int ExecModal(QDialog& dialog);

} // namespace platform::detail
