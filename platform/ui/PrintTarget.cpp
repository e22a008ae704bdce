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

// What the link open here holds.
std::optional<QByteArray> LinkTarget(const Descriptor& link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(link.get(), "", target.data(), target.size());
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

// Whether the system, where it guards shared folders, would refuse to follow the link: one in a sticky folder that
// everyone may write, belonging neither to the user nor to the folder's owner. An unreadable folder counts as one.
bool IsPlanted(const QByteArray& link, const struct stat& status)
{
    struct stat folder
    { };
    if (::stat(FolderOf(link).constData(), &folder) != 0)
        return true;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && status.st_uid != ::geteuid() && status.st_uid != folder.st_uid;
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

QString PrintTarget::LinkedFile() const
{
    return file == QFile::encodeName(name) ? QString() : QFile::decodeName(file);
}

PrintTarget LookAtPrintTarget(const QString& typed)
{
    PrintTarget target;
    target.name = QDir::isRelativePath(typed) ? QDir::homePath() + QLatin1Char('/') + typed : typed;
    QByteArray path = QFile::encodeName(target.name);
    for (int links = 0; links <= kMaxLinks; ++links) {
        // Each name is looked at through a descriptor of what it holds, which reaches that and nothing else and
        // opens nothing for reading or writing (a FIFO, a device), and keeps an existing file for the job.
        Descriptor found(::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status
        { };
        if (!found.valid() || ::fstat(found.get(), &status) != 0) {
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
            if (IsPlanted(path, status)) {
                target.file = path;
                target.kind = PrintTarget::Kind::PlantedLink;
                return target;
            }
            const auto linked = LinkTarget(found);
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
        target.identity = IdentityOf(status);
        target.held = std::make_shared<const Descriptor>(std::move(found));
        return target;
    }
    target.file = path;
    target.kind = PrintTarget::Kind::Unwritable;
    return target;
}

} // namespace platform::detail
