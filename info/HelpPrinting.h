#pragma once

#include "info/Help.h"
#include "platform/core/Runtime.h"
#include "platform/core/Types.h"

// Printing the help: the print dialog, the page graphics' settings, the help window's text drawn one block to a
// page, the job's end, and the help window closed in every case. The steps are written once over the framework's
// printing calls, so that a test runs these very steps against a printer stand-in; PrintHelp runs them with the
// framework's own.
namespace HelpPrinting {

// The page as the printing lays it out, in the page graphics' units. Fixed: the printer is never asked for its
// page size.
constexpr platform::Integer kPageWidth = 540;
constexpr platform::Integer kPageHeight = 720;
constexpr platform::Integer kBlockLeft = 36;
constexpr platform::Integer kBlockTop = 36;

// `Printing::OpenPrinterDialog()` shows the print dialog and gives the page graphics, nil on a cancel;
// `Printing::StyledTextPrinter(area, graphics, width)` makes a printer of the text area's styled text; the graphics'
// `EndJob()` ends the job and says so when it did not complete. Always true: the command is handled, printed or
// cancelled.
template<class Printing> bool PrintHelpWith()
{
    const auto graphics = Printing::OpenPrinterDialog();
    if (graphics) {
        graphics->SetTextFont("Courier");
        graphics->SetTextSize(10);
        graphics->SetForeColor(platform::RuntimeRGBA(0, 0, 0, 0));
        graphics->SetBold(true);
        const auto printer
            = Printing::StyledTextPrinter(*Help::ImplicitInstance()->EditField1(), graphics, kPageWidth - 48);
        // One block to a page, and a new page only between two blocks.
        while (!printer->Eof()) {
            printer->DrawBlock(kBlockLeft, kBlockTop, kPageHeight - 28);
            if (!printer->Eof())
                graphics->NextPage();
        }
        // Now, not when the handler returns: a job that did not complete is said while the help is still up.
        graphics->EndJob();
    }
    // After a cancel as well, and also when the user had the window open before. Where none is open, naming it
    // builds one, which closes at once.
    Help::ImplicitInstance()->Close();
    return true;
}

// The same with the framework's print dialog and styled-text printer.
bool PrintHelp();

} // namespace HelpPrinting
