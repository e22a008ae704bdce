/*
 * Binds PrintHelpWith to the framework through FrameworkPrinting, whose two static members are all
 * the template calls besides the graphics.
 */
#include "info/HelpPrinting.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/PrinterDialog.h"
#include "platform/ui/StyledTextPrinter.h"

namespace HelpPrinting {

namespace {

struct FrameworkPrinting
{
    // No page setup and no parent window.
    static std::shared_ptr<platform::Graphics> OpenPrinterDialog()
    {
        return platform::RuntimeOpenPrinterDialog(nullptr, nullptr);
    }

    static std::shared_ptr<platform::StyledTextPrinter> StyledTextPrinter(
        const platform::TextArea& area, std::shared_ptr<platform::Graphics> graphics, platform::Integer width)
    {
        // Moving the by-value parameter avoids taking one more shared reference.
        return area.styledTextPrinter(std::move(graphics), width);
    }
};

} // namespace

bool PrintHelp()
{
    return PrintHelpWith<FrameworkPrinting>();
}

} // namespace HelpPrinting
