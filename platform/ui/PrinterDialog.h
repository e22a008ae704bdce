#pragma once

#include <memory>

namespace platform {

class Graphics;
class PrinterSetup;
class Window;

// Shows the system's print dialog, modal, above the parent window where one is given. It starts from the page
// setup where one is given, else from the printer's own; nil is the only setup this framework makes. Returns the
// graphics of the job's first page, or nil when the user cancels. The dialog itself turns down, with a message and
// staying up for another name, a file that cannot be written and a name that is no regular file (a FIFO, a device,
// a socket, a folder), which nothing opens; a printer or file that still fails to start the job is said in a
// message box, and nothing is printed (nil, as on a cancel). The end of the job is checked at Graphics::EndJob.
std::shared_ptr<Graphics> RuntimeOpenPrinterDialog(const PrinterSetup* setup, const Window* parent);

} // namespace platform
