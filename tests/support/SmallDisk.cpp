/*
 * Lays a size-limited file system over a folder inside a mount namespace private to the calling
 * thread, and fills a disk on demand. Mount first gives the thread its own namespace, then either
 * mounts tmpfs directly or formats an image file that the object owns and loop-mounts it; the
 * destructor detaches whatever is mounted on the folder. Fill is static and works on any path,
 * with or without a SmallDisk.
 */
#include "tests/support/SmallDisk.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Once for the thread: a mount namespace of its own, whose mounts reach no other. The processes that the thread
// starts share it.
bool OwnMounts()
{
    // static thread_local runs the unshare once per thread; making "/" recursively private keeps
    // later mounts from propagating back to the namespace the thread left.
    static thread_local const bool own
        = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // True only when the tool finished within 60 seconds, was not killed and exited with code 0.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

std::unique_ptr<SmallDisk> SmallDisk::Mount(const QString& folder, long bytes, Kind kind)
{
    if (!OwnMounts())
        return nullptr;
    // Made before mounting because the image file it owns has to exist, and stay, for the loop
    // mount.
    auto disk = std::make_unique<SmallDisk>(Key(), folder);
    if (kind == Kind::Memory) {
        // For 1048576 bytes the options read "size=1048576,mode=0755".
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
            != 0)
            return nullptr;
        return disk;
    }
    // Resizing extends the empty temporary file to the wanted size, which mkfs then formats.
    if (!disk->m_image.open() || !disk->m_image.resize(bytes))
        return nullptr;
    const QString image = disk->m_image.fileName();
    // -q keeps the tools quiet, and -f and -F make them format a plain file without asking.
    const bool made = kind == Kind::CopyOnWrite ? Run("mkfs.btrfs", { "-q", "-f", image })
                                                : Run("mkfs.ext4", { "-q", "-F", "-b", "1024", "-m", "0", image });
    if (!made || !Run("mount", { "-o", "loop", image, folder }))
        return nullptr;
    return disk;
}

bool SmallDisk::Fill(const QString& filler, long free)
{
    // There is no O_TRUNC, so an existing filler is kept and grown further.
    const int file = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    const QByteArray chunk(64 * 1024, 'f');
    for (;;) {
        // A file system that allocates late, or copies on write, tells its free space only once what was written
        // has reached the disk.
        ::syncfs(file);
        struct statvfs space
        { };
        // The bytes available beyond the reserve `free`; each write is at most this much, so with
        // 134464 left a 64 KiB chunk is written, then another, then the last 3392 bytes. A failed
        // fstatvfs counts as nothing left.
        const long left = ::fstatvfs(file, &space) == 0 ? static_cast<long>(space.f_bavail * space.f_frsize) - free : 0;
        if (left <= 0 || ::write(file, chunk.constData(), std::min<long>(left, chunk.size())) <= 0)
            break;
    }
    ::close(file);
    // Also true when a write stopped the filling early; only failing to open the file gives false.
    return true;
}

SmallDisk::SmallDisk(Key, QString folder)
    : m_folder(std::move(folder))
{ }

// MNT_DETACH unmounts lazily, so files still open on the disk do not block it.
SmallDisk::~SmallDisk()
{
    ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}
