#pragma once

#include <memory>

namespace platform {

class Graphics;
class PrinterSetup;
class Window;

// Shows the system's print dialog, modal, above the parent window where one is given. It starts from the page
// setup where one is given, else from the printer's own; nil is the only setup this framework makes. Returns the
// graphics of the job's first page, or nil when the user cancels. The dialog itself turns down a file that cannot be
// written; a printer or file that still fails to start the job is said in a message box, and nothing is printed
// (nil, as on a cancel).
std::shared_ptr<Graphics> RuntimeOpenPrinterDialog(const PrinterSetup* setup, const Window* parent);

} // namespace platform
