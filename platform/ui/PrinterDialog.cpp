#include "platform/ui/PrinterDialog.h"

#include "platform/core/Dialogs.h"
#include "platform/core/RunEnd.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PrintFile.h"
#include "platform/ui/Window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

// The files that pressing Print opens: the dialog tests the name as typed, from the working folder, and prints to
// it taken from the home folder when it is relative.
QStringList FilesOpenedByPrint(const QString& typed)
{
    QStringList files { typed };
    if (QDir::isRelativePath(typed))
        files << QDir::homePath() + QDir::separator() + typed;
    return files;
}

// Qt's dialog answers Print by opening the file named for the output to see whether it can be written, before
// anything else of ours runs (its accept() comes after): on a FIFO that opening waits for a reader for ever. So
// Print first looks at the files without opening them and turns down what is not a regular file, as the dialog
// itself turns down a folder, and the dialog stays up for another name; only then does the dialog's own check run.
void RefuseWhatIsNoFile(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    const auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!buttons || !fileName)
        return;
    buttons->disconnect(SIGNAL(accepted()), &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        // The name is for a file only while the dialog prints to one.
        if (fileName->isEnabled() && !fileName->text().isEmpty()) {
            for (const QString& file : FilesOpenedByPrint(fileName->text())) {
                if (!detail::IsPrintableFileName(file)) {
                    RuntimeMsgBox(detail::FromQString(
                        QStringLiteral("Can't print to \"%1\": it is not a regular file.").arg(file)));
                    return;
                }
            }
        }
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
    });
}

} // namespace

std::shared_ptr<Graphics> RuntimeOpenPrinterDialog(const PrinterSetup* /*setup*/, const Window* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    {
        QPrintDialog dialog(printer.get(), parent ? parent->NativeWindow() : nullptr);
        // The pages are drawn in order, all of them: a range chosen here would not be kept to.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        RefuseWhatIsNoFile(dialog);
        if (detail::ExecModal(dialog) != QDialog::Accepted)
            return nullptr;
    }
    const QString fileName = printer->outputFileName();
    const String destination
        = detail::FromQString(fileName.isEmpty() ? QStringLiteral("the printer \"%1\"").arg(printer->printerName())
                                                 : QStringLiteral("the file \"%1\"").arg(fileName));
    const auto cannotStart = [&destination] { RuntimeMsgBox("Can't print to " + destination + "."); };
    // A file is opened here, without waiting, and is then written by the job under the name of the very descriptor
    // opened: the job prints to the regular file checked, even if another kind of file takes the name meanwhile.
    std::unique_ptr<detail::PrintFile> file;
    if (!fileName.isEmpty()) {
        file = detail::PrintFile::Open(fileName);
        if (!file) {
            cannotStart();
            return nullptr;
        }
        printer->setOutputFileName(file->DescriptorPath());
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) {
        cannotStart();
        return nullptr;
    }
    return std::make_shared<Graphics>(std::move(printer), std::move(painter), std::move(file), destination);
}

} // namespace platform
