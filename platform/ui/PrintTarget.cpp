#include "platform/ui/PrintTarget.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {

namespace {

// As many links as the system itself follows in one name before it calls them a loop.
constexpr int kMaxLinks = 40;

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

std::optional<QByteArray> LinkTarget(const QByteArray& link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length < 0 || length >= target.size())
        return std::nullopt;
    target.truncate(length);
    return target;
}

// Judged with the rights that the program writes with (its effective user), as the writing will be.
bool Allows(const QByteArray& path, int access)
{
    return ::faccessat(AT_FDCWD, path.constData(), access, AT_EACCESS) == 0;
}

// A folder that the program may make a file in.
bool TakesNewFiles(const QByteArray& folder)
{
    return Allows(folder, W_OK | X_OK);
}

} // namespace

QByteArray PrintTarget::Folder() const
{
    return FolderOf(file);
}

QByteArray PrintTarget::FileName() const
{
    return file.mid(file.lastIndexOf('/') + 1);
}

PrintTarget LookAtPrintTarget(const QString& typed)
{
    PrintTarget target;
    target.name = QDir::isRelativePath(typed) ? QDir::homePath() + QLatin1Char('/') + typed : typed;
    QByteArray path = QFile::encodeName(target.name);
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat status
        { };
        if (::lstat(path.constData(), &status) != 0) {
            // Nothing there makes a new file, where the folder takes one; a folder on the way that is missing or
            // cannot be searched leaves no file to write.
            target.file = path;
            if (errno != ENOENT)
                target.kind = PrintTarget::Kind::Unwritable;
            else if (TakesNewFiles(FolderOf(path)))
                target.kind = PrintTarget::Kind::New;
            else
                target.kind
                    = Allows(FolderOf(path), F_OK) ? PrintTarget::Kind::ClosedFolder : PrintTarget::Kind::Unwritable;
            return target;
        }
        if (S_ISLNK(status.st_mode)) {
            const auto linked = LinkTarget(path);
            if (!linked)
                break;
            // A relative target is taken from the link's own folder, as the system does.
            path = linked->startsWith('/') ? *linked : FolderOf(path) + '/' + *linked;
            continue;
        }
        target.file = path;
        if (S_ISDIR(status.st_mode))
            target.kind = PrintTarget::Kind::Folder;
        else if (!S_ISREG(status.st_mode))
            target.kind = PrintTarget::Kind::NoRegularFile;
        else
            target.kind = Allows(path, W_OK) ? PrintTarget::Kind::Existing : PrintTarget::Kind::Unwritable;
        return target;
    }
    target.file = path;
    target.kind = PrintTarget::Kind::Unwritable;
    return target;
}

} // namespace platform::detail
