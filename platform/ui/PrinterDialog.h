#pragma once

#include <memory>

namespace platform {

class Graphics;
class PrinterSetup;
class Window;

// Shows the system's print dialog, modal, above the parent window where one is given. It starts from the page setup
// where one is given, else from the printer's own; nil is the only setup this framework makes. Returns the graphics
// of the job's first page, or nil when the user cancels. A file name is taken from the home folder when it is
// relative, and a symbolic link is printed through. The dialog itself turns down, with a message and staying up for
// another name, a file that cannot be written, a new name in a folder that takes no new file, a name that is no
// regular file (a FIFO, a device, a socket, a folder), which nothing opens, a name that leads through a link that
// another user made in a shared folder, wherever it stands, and a name that leads nowhere, saying why; an existing
// file is printed over only after a Yes to its overwrite question, which names the file written where links lead the
// name elsewhere, and stays the file it was to those who share it. Nothing is opened or made before the dialog has
// closed with Print. A printer or file that still fails to start the job is said in a message box, and nothing is
// printed (nil, as on a cancel). The end of the job is checked at Graphics::EndJob, and only then does a file take
// the printout.
std::shared_ptr<Graphics> RuntimeOpenPrinterDialog(const PrinterSetup* setup, const Window* parent);

} // namespace platform
