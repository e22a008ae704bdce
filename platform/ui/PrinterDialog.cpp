#include "platform/ui/PrinterDialog.h"

#include "platform/core/Dialogs.h"
#include "platform/core/RunEnd.h"
#include "platform/core/SystemReason.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PrintFile.h"
#include "platform/ui/PrintTarget.h"
#include "platform/ui/Window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

namespace platform {

namespace {

using detail::PrintTarget;

// A box of the print dialog's own, above it and with its title, its text plain. Returns the button pressed, or
// NoButton for a box that went unanswered (the run ended while it was up).
QMessageBox::StandardButton ShowInDialog(
    QDialog& dialog, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, dialog.windowTitle(), text, buttons, &dialog);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
    box.exec();
    return box.standardButton(box.clickedButton());
}

// Why nothing can be printed to the file, in the dialog's own words where it has them; empty where it can.
QString Refusal(const PrintTarget& target)
{
    switch (target.kind) {
    case PrintTarget::Kind::Folder:
        return QPrintDialog::tr("%1 is a directory.\nPlease choose a different file name.").arg(target.name);
    case PrintTarget::Kind::NoRegularFile:
        return QStringLiteral("Can't print to \"%1\": it is not a regular file.").arg(target.name);
    case PrintTarget::Kind::ClosedFolder:
        return QStringLiteral("Can't print to \"%1\": no new file can be made in the folder \"%2\".")
            .arg(target.name, QFile::decodeName(target.Folder()));
    case PrintTarget::Kind::NotWritable:
        return QPrintDialog::tr("File %1 is not writable.\nPlease choose a different file name.").arg(target.name);
    case PrintTarget::Kind::MissingFolder:
        return QStringLiteral("Can't print to \"%1\": the folder \"%2\" is not there.")
            .arg(target.name, QFile::decodeName(target.file));
    case PrintTarget::Kind::Unreachable:
        return QStringLiteral("Can't print to \"%1\": %2.").arg(target.name, detail::SystemReason(target.error));
    case PrintTarget::Kind::PlantedLink: {
        const QString link = QFile::decodeName(target.file);
        return QStringLiteral("Can't print to \"%1\": %2 is a link that another user made in the shared folder \"%3\".")
            .arg(target.name, link == target.name ? QStringLiteral("it") : '"' + link + '"',
                QFile::decodeName(target.Folder()));
    }
    case PrintTarget::Kind::New:
    case PrintTarget::Kind::Existing:
        break;
    }
    return {};
}

// Whether the dialog may close and print to the file: turned down with a message where it cannot, and an existing
// file replaced only after an explicit Yes; a question closed unanswered is a No.
bool MayPrintTo(QPrintDialog& dialog, const PrintTarget& target)
{
    if (const QString refusal = Refusal(target); !refusal.isEmpty()) {
        ShowInDialog(dialog, QMessageBox::Warning, refusal, QMessageBox::Ok);
        return false;
    }
    if (target.kind != PrintTarget::Kind::Existing)
        return true;
    // Where the way to it holds a link, Yes replaces the file it leads to: the question names that one too.
    const QString written = target.WrittenFile();
    const QString file = written.isEmpty() ? target.name : QStringLiteral("%1 (which is %2)").arg(target.name, written);
    return ShowInDialog(dialog, QMessageBox::Question,
               QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(file),
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

// Qt's dialog answers Print in a private slot of its own, which for a file opens the name as typed, from the
// working folder, to see whether it can be written (on a FIFO that opening waits for ever; through a dangling link
// it makes the link's target), takes an overwrite question closed unanswered for a Yes, and then prints to the name
// taken from the home folder. So the Print button is wired to a check of ours that owns the whole file check: the
// name is looked at once, nothing is opened, and what was looked at is kept in `checked` for the job. For a printer
// Qt's slot still runs (its checks there are the printer's options). Where the dialog's parts cannot be found, its
// own wiring stays, question and all.
void CheckOnPrint(QPrintDialog& dialog, std::optional<PrintTarget>& checked)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    const auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!buttons || !fileName)
        return;
    buttons->disconnect(SIGNAL(accepted()), &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &checked, fileName] {
        checked.reset();
        // The name is for a file only while the dialog prints to one.
        if (fileName->isEnabled() && !fileName->text().isEmpty()) {
            PrintTarget target = detail::LookAtPrintTarget(fileName->text());
            if (MayPrintTo(dialog, target)) {
                checked = std::move(target);
                dialog.accept();
            }
            return;
        }
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
    });
}

// Begins the job; a printer or file that does not take it is said in a message box, and nothing is printed.
std::shared_ptr<Graphics> StartJob(
    std::unique_ptr<QPrinter> printer, std::unique_ptr<detail::PrintFile> file, const String& destination)
{
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) {
        RuntimeMsgBox("Can't print to " + destination + ".");
        return nullptr;
    }
    return std::make_shared<Graphics>(std::move(printer), std::move(painter), std::move(file), destination);
}

} // namespace

std::shared_ptr<Graphics> RuntimeOpenPrinterDialog(const PrinterSetup* /*setup*/, const Window* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    std::optional<PrintTarget> checked;
    {
        QPrintDialog dialog(printer.get(), parent ? parent->NativeWindow() : nullptr);
        // The pages are drawn in order, all of them: a range chosen here would not be kept to.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        CheckOnPrint(dialog, checked);
        if (detail::ExecModal(dialog) != QDialog::Accepted)
            return nullptr;
    }
    if (printer->outputFileName().isEmpty()) {
        const QString name = printer->printerName();
        return StartJob(
            std::move(printer), nullptr, detail::FromQString(QStringLiteral("the printer \"%1\"").arg(name)));
    }
    // Where Qt's own check ran instead of ours, the file it printed to is looked at now.
    const PrintTarget target = checked ? *checked : detail::LookAtPrintTarget(printer->outputFileName());
    const String destination = detail::FromQString(QStringLiteral("the file \"%1\"").arg(target.name));
    if (!Refusal(target).isEmpty()) {
        RuntimeMsgBox("Can't print to " + destination + ".");
        return nullptr;
    }
    // Made only now that the dialog has closed with Print: the job writes a new file, which takes the target's place
    // once the job has ended whole, under the name of its very descriptor.
    QString reason;
    auto file = detail::PrintFile::Create(target, &reason);
    if (!file) {
        RuntimeMsgBox("Can't print to " + destination + ": " + detail::FromQString(reason) + ".");
        return nullptr;
    }
    printer->setOutputFileName(file->DescriptorPath());
    return StartJob(std::move(printer), std::move(file), destination);
}

} // namespace platform
