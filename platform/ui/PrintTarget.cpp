/*
 * Turns a name typed for printing to a file into a PrintTarget. LookAtPrintTarget makes the name
 * absolute, walks it with WalkName and sorts where the walk ended into a Kind. Only New and
 * Existing targets keep the walked folder's descriptor. An Existing one also keeps the found
 * file's identity and takes over its descriptor as `held`. Folder and FileName split `file` at its
 * last slash.
 */
#include "platform/ui/PrintTarget.h"

#include "platform/ui/NameWalk.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace platform::detail {

namespace {

// Judged with the rights that the program writes with (its effective user), as the writing will be.
bool Allows(int folder, const char* name, int access)
{
    return ::faccessat(folder, name, access, AT_EACCESS) == 0;
}

PrintTarget::Kind KindOfFound(const WalkedName& walked)
{
    if (S_ISDIR(walked.status.st_mode))
        return PrintTarget::Kind::Folder;
    if (!S_ISREG(walked.status.st_mode))
        return PrintTarget::Kind::NoRegularFile;
    // Through the descriptor's name, which reaches the very file found.
    return Allows(AT_FDCWD, walked.found.Path().constData(), W_OK) ? PrintTarget::Kind::Existing
                                                                   : PrintTarget::Kind::NotWritable;
}

PrintTarget::Kind KindOf(const WalkedName& walked)
{
    switch (walked.end) {
    case WalkedName::End::Found:
        return KindOfFound(walked);
    case WalkedName::End::Missing:
        // For a missing name, the folder's descriptor is asked through "." whether it allows both
        // writing and searching, since adding an entry needs both.
        return Allows(walked.folder->get(), ".", W_OK | X_OK) ? PrintTarget::Kind::New
                                                              : PrintTarget::Kind::ClosedFolder;
    case WalkedName::End::MissingFolder:
        return PrintTarget::Kind::MissingFolder;
    case WalkedName::End::PlantedLink:
        return PrintTarget::Kind::PlantedLink;
    case WalkedName::End::Failed:
        // A failed walk falls through to Unreachable, and its errno travels in `error`.
        break;
    }
    return PrintTarget::Kind::Unreachable;
}

} // namespace

QByteArray PrintTarget::Folder() const
{
    const qsizetype slash = file.lastIndexOf('/');
    // A slash at 0, as in "/a.pdf", gives "/", and so does no slash at all (-1). "/home/u/a.pdf"
    // gives "/home/u".
    return slash <= 0 ? QByteArray("/") : file.left(slash);
}

QByteArray PrintTarget::FileName() const
{
    // With no slash, lastIndexOf gives -1, so mid(0) returns the whole name.
    return file.mid(file.lastIndexOf('/') + 1);
}

QString PrintTarget::WrittenFile() const
{
    const QString written = QFile::decodeName(file);
    // Compared with the cleaned typed name, so "/home/u/./a.pdf" against "/home/u/a.pdf" gives
    // empty. Only a link on the way makes them differ.
    return written == QDir::cleanPath(name) ? QString() : written;
}

PrintTarget LookAtPrintTarget(const QString& typed)
{
    PrintTarget target;
    target.name = QDir::isRelativePath(typed) ? QDir::homePath() + QLatin1Char('/') + typed : typed;
    WalkedName walked = WalkName(QFile::encodeName(target.name));
    target.file = walked.at;
    target.kind = KindOf(walked);
    target.error = walked.error;
    if (target.kind == PrintTarget::Kind::New || target.kind == PrintTarget::Kind::Existing)
        target.folder = walked.folder;
    if (target.kind == PrintTarget::Kind::Existing) {
        target.identity = IdentityOf(walked.status);
        // The walk's descriptor moves into the shared holder, so the file stays held for as long
        // as any copy of the target lives.
        target.held = std::make_shared<const Descriptor>(std::move(walked.found));
    }
    return target;
}

} // namespace platform::detail
