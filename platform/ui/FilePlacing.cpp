#include "platform/ui/FilePlacing.h"

#include "platform/core/Descriptor.h"
#include "platform/core/SystemReason.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform::detail {

namespace {

// Whether the file carries what a new file would not get: an ACL of its own, or attributes its users gave it.
// Read through the descriptor's name, which reaches the file however long its path is.
bool HasSharedAttributes(const Descriptor& file)
{
    const QByteArray path = file.Path();
    const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return false;
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t read = ::listxattr(path.constData(), names.data(), names.size());
    for (ssize_t at = 0; at < read; at += static_cast<ssize_t>(std::strlen(names.data() + at)) + 1) {
        const QByteArray attribute(names.data() + at);
        if (attribute == "system.posix_acl_access" || attribute.startsWith("user."))
            return true;
    }
    return false;
}

// Writes all of `length` bytes of `source` over `target` from the start.
bool CopyOver(int source, int target, off_t length, QString* reason)
{
    std::vector<char> buffer(64 * 1024);
    for (off_t done = 0; done < length;) {
        const ssize_t read = ::pread(source, buffer.data(), buffer.size(), done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return FailedWith(reason, read < 0 ? errno : EIO);
        for (ssize_t written = 0; written < read;) {
            const ssize_t step = ::pwrite(target, buffer.data() + written, read - written, done + written);
            if (step < 0 && errno == EINTR)
                continue;
            if (step < 0)
                return FailedWith(reason, errno);
            written += step;
        }
        done += read;
    }
    return true;
}

} // namespace

Placing HowToPlace(int folder, const QByteArray& name)
{
    const Descriptor file(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status
    { };
    struct stat folderStatus
    { };
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || ::fstat(folder, &folderStatus) != 0)
        return Placing::Link;
    // A new file belongs to the user, and to the folder's group where the folder passes its group on.
    const gid_t newGroup = (folderStatus.st_mode & S_ISGID) ? folderStatus.st_gid : ::getegid();
    // The user's own file may be replaced in a sticky folder too: only others' files are kept from it there.
    const bool renameKeepsIt = status.st_uid == ::geteuid() && status.st_gid == newGroup && status.st_nlink == 1
        && !HasSharedAttributes(file) && ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
    return renameKeepsIt ? Placing::Rename : Placing::InPlace;
}

bool WriteInPlace(int folder, const QByteArray& name, int source, off_t length, QString* reason)
{
    // Not blocking: a FIFO put at the name since would otherwise wait here for a reader.
    const Descriptor target(
        ::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status
    { };
    if (!target.valid() || ::fstat(target.get(), &status) != 0)
        return FailedWith(reason, errno);
    if (!S_ISREG(status.st_mode)) {
        *reason = QStringLiteral("it is not a regular file");
        return false;
    }
    // The room first: blocks for the whole content, the file's size unchanged. A file system that cannot reserve
    // room says so, and the writing goes on unreserved there. The file-size limit needs no check of its own: the
    // source, as long as what is written here, was written whole under it.
    if (length > 0 && ::fallocate(target.get(), FALLOC_FL_KEEP_SIZE, 0, length) != 0 && errno != EOPNOTSUPP
        && errno != ENOSYS)
        return FailedWith(reason, errno);
    if (!CopyOver(source, target.get(), length, reason))
        return false;
    if (::ftruncate(target.get(), length) != 0)
        return FailedWith(reason, errno);
    // EINVAL: the file system keeps nothing to sync.
    if (::fsync(target.get()) != 0 && errno != EINVAL)
        return FailedWith(reason, errno);
    return true;
}

} // namespace platform::detail
