#include "platform/ui/NameWalk.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace platform::detail {

namespace {

// As many links as the system itself follows in one name before it calls them a loop.
constexpr int kMaxLinks = 40;

// A part that names the folder it stands in: the empty one between two slashes, and ".".
bool StaysHere(const QByteArray& part)
{
    return part.isEmpty() || part == ".";
}

QByteArray Joined(const QByteArray& folder, const QByteArray& part)
{
    if (part.isEmpty())
        return folder.isEmpty() ? QByteArray("/") : folder;
    return folder + '/' + part;
}

std::deque<QByteArray> PartsOf(const QByteArray& name)
{
    const QList<QByteArray> parts = name.split('/');
    return { parts.begin(), parts.end() };
}

// The part of a name in the folder, itself: a link is not followed, and nothing is opened for reading or writing.
Descriptor OpenPart(const Descriptor& folder, const QByteArray& part, int flags)
{
    return Descriptor(::openat(folder.get(), part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC | flags));
}

Descriptor OpenRoot()
{
    return Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// What the link open here holds; empty, with the reason in errno, where it cannot be read whole.
std::optional<QByteArray> LinkTarget(const Descriptor& link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(link.get(), "", target.data(), target.size());
    if (length < 0)
        return std::nullopt;
    if (length >= target.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    target.truncate(length);
    return target;
}

// Whether the system, where it guards shared folders, would refuse to follow the link: one in a sticky folder that
// everyone may write, belonging neither to the user nor to the folder's owner. A folder that cannot be looked at
// counts as one.
bool IsPlanted(const struct stat& link, int folder)
{
    struct stat status
    { };
    if (::fstat(folder, &status) != 0)
        return true;
    const bool shared = (status.st_mode & S_ISVTX) && (status.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != status.st_uid;
}

WalkedName Ended(WalkedName::End end, QByteArray at, int error = 0)
{
    WalkedName walked;
    walked.end = end;
    walked.at = std::move(at);
    walked.error = error;
    return walked;
}

WalkedName Reached(QByteArray at, std::shared_ptr<const Descriptor> folder, Descriptor found, const struct stat& status)
{
    WalkedName walked = Ended(found.valid() ? WalkedName::End::Found : WalkedName::End::Missing, std::move(at));
    walked.folder = std::move(folder);
    walked.found = std::move(found);
    walked.status = status;
    return walked;
}

} // namespace

WalkedName WalkName(const QByteArray& absolute)
{
    Descriptor folder = OpenRoot();
    QByteArray folderName; // the root's is empty: parts are joined to it with a slash
    if (!folder.valid())
        return Ended(WalkedName::End::Failed, "/", errno);
    std::deque<QByteArray> parts = PartsOf(absolute);
    int links = 0;
    for (;;) {
        while (!parts.empty() && StaysHere(parts.front()))
            parts.pop_front();
        if (parts.empty()) {
            // The name ends at the folder reached.
            struct stat status
            { };
            if (::fstat(folder.get(), &status) != 0)
                return Ended(WalkedName::End::Failed, Joined(folderName, {}), errno);
            return Reached(Joined(folderName, {}), nullptr, std::move(folder), status);
        }
        const QByteArray part = parts.front();
        parts.pop_front();
        const QByteArray here = Joined(folderName, part);
        if (part == "..") {
            Descriptor parent(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!parent.valid())
                return Ended(WalkedName::End::Failed, here, errno);
            folder = std::move(parent);
            folderName.truncate(std::max<qsizetype>(0, folderName.lastIndexOf('/')));
            continue;
        }
        // A part that more parts follow must be a folder; so must the last one where slashes follow it.
        const bool last = std::all_of(parts.begin(), parts.end(), StaysHere);
        const bool folderAsked = !parts.empty();
        // A part that must be a folder is opened as one first, which also mounts a folder mounted on demand (an
        // automounted home folder); a link or a file there is then opened as what it is.
        Descriptor found = folderAsked ? OpenPart(folder, part, O_DIRECTORY) : Descriptor();
        if (!found.valid() && (!folderAsked || errno == ENOTDIR))
            found = OpenPart(folder, part, 0);
        struct stat status
        { };
        if (!found.valid() || ::fstat(found.get(), &status) != 0) {
            if (errno != ENOENT)
                return Ended(WalkedName::End::Failed, here, errno);
            if (folderAsked)
                return Ended(WalkedName::End::MissingFolder, here);
            return Reached(here, std::make_shared<const Descriptor>(std::move(folder)), Descriptor(), status);
        }
        if (S_ISLNK(status.st_mode)) {
            if (IsPlanted(status, folder.get()))
                return Ended(WalkedName::End::PlantedLink, here);
            if (++links > kMaxLinks)
                return Ended(WalkedName::End::Failed, here, ELOOP);
            const auto target = LinkTarget(found);
            if (!target || target->isEmpty())
                return Ended(WalkedName::End::Failed, here, target ? ENOENT : errno);
            // The link's parts take its place: from the root for an absolute target, else from the link's folder.
            const std::deque<QByteArray> linked = PartsOf(*target);
            parts.insert(parts.begin(), linked.begin(), linked.end());
            if (target->startsWith('/')) {
                folder = OpenRoot();
                folderName.clear();
            }
            continue;
        }
        if (S_ISDIR(status.st_mode) && !last) {
            folder = std::move(found);
            folderName = here;
            continue;
        }
        if (!S_ISDIR(status.st_mode) && folderAsked)
            return Ended(WalkedName::End::Failed, here, ENOTDIR);
        return Reached(here, std::make_shared<const Descriptor>(std::move(folder)), std::move(found), status);
    }
}

} // namespace platform::detail
