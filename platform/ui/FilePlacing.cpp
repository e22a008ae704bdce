#include "platform/ui/FilePlacing.h"

#include "platform/core/Descriptor.h"
#include "platform/core/SystemReason.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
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

// File systems that write every block anew, an overwritten one too, so that reserving room covers none of those.
bool CopiesOnWrite(const struct statfs& system)
{
    constexpr std::array<decltype(system.f_type), 3> kCopyOnWrite = {
        BTRFS_SUPER_MAGIC,
        0xca451a4e, // bcachefs
        0x2fc12fc1, // ZFS
    };
    return std::find(kCopyOnWrite.begin(), kCopyOnWrite.end(), system.f_type) != kCopyOnWrite.end();
}

// Whether the file system is sure to take `length` bytes written over the file. Where it copies on write, every
// block written goes to a new place and no reservation covers it: only free space for the whole content tells that
// the writing cannot fail half way. Elsewhere the reservation that follows tells.
bool SpaceForCopiedBlocks(int target, off_t length, QString* reason)
{
    struct statfs system
    { };
    struct statvfs space
    { };
    if (::fstatfs(target, &system) != 0 || ::fstatvfs(target, &space) != 0)
        return FailedWith(reason, errno);
    if (!CopiesOnWrite(system)
        || static_cast<unsigned long long>(space.f_bavail) * space.f_frsize >= static_cast<unsigned long long>(length))
        return true;
    return FailedWith(reason, ENOSPC);
}

} // namespace

bool NoLongerThere(QString* reason)
{
    *reason = QStringLiteral("the name no longer holds the file that was chosen");
    return false;
}

FileIdentity IdentityOf(const struct stat& status)
{
    return { status.st_dev, status.st_ino };
}

Placing HowToPlace(int folder, const Descriptor& file)
{
    struct stat status
    { };
    struct stat folderStatus
    { };
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || ::fstat(folder, &folderStatus) != 0)
        return Placing::InPlace;
    // A new file belongs to the user, and to the folder's group where the folder passes its group on.
    const gid_t newGroup = (folderStatus.st_mode & S_ISGID) ? folderStatus.st_gid : ::getegid();
    // The user's own file may be replaced in a sticky folder too: only others' files are kept from it there.
    const bool renameKeepsIt = status.st_uid == ::geteuid() && status.st_gid == newGroup && status.st_nlink == 1
        && !HasSharedAttributes(file) && ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
    return renameKeepsIt ? Placing::Rename : Placing::InPlace;
}

bool StillThere(int folder, const QByteArray& name, const FileIdentity& file, QString* reason)
{
    struct stat status
    { };
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return IdentityOf(status) == file || NoLongerThere(reason);
    return errno == ENOENT ? NoLongerThere(reason) : FailedWith(reason, errno);
}

bool WriteWhole(int source, int target, off_t length, QString* reason)
{
    // The room first: blocks for the whole content, the file's size unchanged. A file system that cannot reserve
    // room says so, and the writing goes on unreserved there.
    if (!SpaceForCopiedBlocks(target, length, reason))
        return false;
    if (length > 0 && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, length) != 0 && errno != EOPNOTSUPP
        && errno != ENOSYS)
        return FailedWith(reason, errno);
    if (!CopyOver(source, target, length, reason))
        return false;
    if (::ftruncate(target, length) != 0)
        return FailedWith(reason, errno);
    // EINVAL: the file system keeps nothing to sync.
    if (::fsync(target) != 0 && errno != EINVAL)
        return FailedWith(reason, errno);
    return true;
}

bool WriteInPlace(
    int folder, const QByteArray& name, const FileIdentity& file, int source, off_t length, QString* reason)
{
    // Opened for writing through the very file found at the name, once it is known to be the one chosen: nothing
    // put there since (a link, a FIFO that would wait for a reader) is opened instead.
    const Descriptor found(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status
    { };
    if (!found.valid())
        return errno == ENOENT ? NoLongerThere(reason) : FailedWith(reason, errno);
    if (::fstat(found.get(), &status) != 0)
        return FailedWith(reason, errno);
    if (IdentityOf(status) != file)
        return NoLongerThere(reason);
    const Descriptor target(::open(found.Path().constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!target.valid())
        return FailedWith(reason, errno);
    if (!WriteWhole(source, target.get(), length, reason))
        return false;
    // The system takes set-id bits from a file that is written by one without the right to keep them; its owner
    // may give them back.
    struct stat written
    { };
    const mode_t mode = status.st_mode & 07777;
    if (status.st_uid == ::geteuid() && ::fstat(target.get(), &written) == 0 && (written.st_mode & 07777) != mode
        && ::fchmod(target.get(), mode) != 0)
        return FailedWith(reason, errno);
    return true;
}

} // namespace platform::detail
