#include "platform/ui/PrinterDialog.h"

#include "platform/core/Dialogs.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/Window.h"

#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

std::shared_ptr<Graphics> RuntimeOpenPrinterDialog(const PrinterSetup* /*setup*/, const Window* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    {
        QPrintDialog dialog(printer.get(), parent ? parent->NativeWindow() : nullptr);
        // The pages are drawn in order, all of them: a range chosen here would not be kept to.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) {
        const QString where = printer->outputFileName().isEmpty()
            ? QStringLiteral("the printer \"%1\"").arg(printer->printerName())
            : QStringLiteral("the file \"%1\"").arg(printer->outputFileName());
        RuntimeMsgBox(detail::FromQString(QStringLiteral("Can't print to %1.").arg(where)));
        return nullptr;
    }
    return std::make_shared<Graphics>(std::move(printer), std::move(painter));
}

} // namespace platform
