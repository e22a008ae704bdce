#include "platform/ui/PrintFile.h"

#include "platform/core/SystemReason.h"
#include "platform/ui/PrintTarget.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace platform::detail {

namespace {

// Up to `length` bytes of the file from `offset` on (fewer at its end or on a read error).
QByteArray ReadAt(int descriptor, off_t offset, qsizetype length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < length) {
        const ssize_t read = ::pread(descriptor, bytes.data() + done, length - done, offset + done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        done += read;
    }
    bytes.truncate(done);
    return bytes;
}

off_t SizeOf(int descriptor)
{
    struct stat status
    { };
    return ::fstat(descriptor, &status) == 0 ? status.st_size : 0;
}

// Why a printout was cut short: the PDF engine drops the error of the write that failed, but one more byte written
// at the file's end meets the same full disk or file-size limit while that still holds. Empty when it does not.
QString WhyCutShort(int descriptor)
{
    constexpr char kByte = 0;
    return ::pwrite(descriptor, &kByte, 1, SizeOf(descriptor)) < 0 ? SystemReason(errno) : QString();
}

// How a file system that makes no file without a name refuses one.
bool MakesNoUnnamedFile(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

Descriptor OpenFolder(const QByteArray& path)
{
    return Descriptor(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

Descriptor MakeUnnamedFile(int folder, mode_t mode)
{
    return Descriptor(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
}

// Calls `make` with new hidden names, named after the target (a file left by a program killed while printing then
// tells what it was), until one is not taken. The name made, or empty with the system's reason in errno.
QByteArray WithHiddenName(const QByteArray& target, const std::function<bool(const QByteArray&)>& make)
{
    const QByteArray prefix = '.' + target.left(200) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (make(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

} // namespace

std::unique_ptr<PrintFile> PrintFile::Create(const PrintTarget& target, QString* reason)
{
    // Everything from here on is done relative to the folder: no path longer than the one typed is ever made.
    Descriptor folder = OpenFolder(target.Folder());
    if (!folder.valid()) {
        *reason = SystemReason(errno);
        return nullptr;
    }
    const QByteArray name = target.FileName();
    const Placing placing = target.kind == PrintTarget::Kind::Existing ? HowToPlace(folder.get(), name) : Placing::Link;
    auto file = std::make_unique<PrintFile>(Key(), std::move(folder), name, placing);
    if (!file->MakeFile(reason))
        return nullptr;
    return file;
}

PrintFile::PrintFile(Key, Descriptor folder, QByteArray name, Placing placing)
    : m_folder(std::move(folder))
    , m_name(std::move(name))
    , m_placing(placing)
{ }

PrintFile::~PrintFile()
{
    if (!m_placed && !m_hiddenName.isEmpty())
        ::unlinkat(m_folder.get(), m_hiddenName.constData(), 0);
}

QString PrintFile::DescriptorPath() const
{
    return QString::fromLatin1(m_file.Path());
}

bool PrintFile::MakeFile(QString* reason)
{
    // With a new file's permissions (0666 through the umask, or the folder's default ACL), which a new target
    // keeps: nothing changes them once it is made.
    m_file = MakeUnnamedFile(m_folder.get(), 0666);
    if (m_file.valid())
        return true;
    const int error = errno;
    if (m_placing != Placing::InPlace) {
        if (!MakesNoUnnamedFile(error))
            return FailedWith(reason, error);
        return MakeHidden(m_folder.get(), reason);
    }
    // Only its content goes to the target: the temporary folder's file does as well where the target's folder
    // takes no new file. A named one there is unnamed at once, as the descriptor keeps the file.
    const Descriptor temporary = OpenFolder(QFile::encodeName(QDir::tempPath()));
    m_file = MakeUnnamedFile(temporary.get(), 0600);
    if (m_file.valid())
        return true;
    if (!MakeHidden(temporary.get(), reason))
        return false;
    ::unlinkat(temporary.get(), std::exchange(m_hiddenName, QByteArray()).constData(), 0);
    return true;
}

bool PrintFile::MakeHidden(int folder, QString* reason)
{
    m_hiddenName = WithHiddenName(m_name, [this, folder](const QByteArray& name) {
        m_file = Descriptor(
            ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
        return m_file.valid();
    });
    return !m_hiddenName.isEmpty() || FailedWith(reason, errno);
}

bool PrintFile::PutInPlace(QString* reason)
{
    // A failure on the way to the disk, after the writes returned, is reported here. EINVAL: the file system keeps
    // nothing to sync.
    if (::fsync(m_file.get()) != 0 && errno != EINVAL)
        return FailedWith(reason, errno);
    if (!HoldsWholePdf()) {
        *reason = WhyCutShort(m_file.get());
        return false;
    }
    switch (m_placing) {
    case Placing::Link:
        m_placed = Link(reason);
        break;
    case Placing::Rename:
        m_placed = Replace(reason);
        break;
    case Placing::InPlace:
        m_placed = WriteInPlace(m_folder.get(), m_name, m_file.get(), SizeOf(m_file.get()), reason);
        break;
    }
    return m_placed;
}

bool PrintFile::HoldsWholePdf() const
{
    const off_t size = SizeOf(m_file.get());
    // A PDF ends with its trailer: "startxref", the offset at which its cross-reference section begins, "%%EOF".
    // The engine counts that offset from the bytes it handed on, so a part lost on the way moves the section away.
    constexpr qsizetype kTail = 64;
    const QByteArray tail = ReadAt(m_file.get(), std::max<off_t>(0, size - kTail), kTail);
    static const QRegularExpression trailer(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\s*$)"));
    const auto match = trailer.match(QString::fromLatin1(tail));
    if (!match.hasMatch())
        return false;
    bool number = false;
    const qlonglong section = match.captured(1).toLongLong(&number);
    return number && section < size && ReadAt(m_file.get(), section, 4) == "xref";
}

bool PrintFile::Link(QString* reason)
{
    const int folder = m_folder.get();
    // Neither way takes a name that is taken: a file that appeared after the user was asked is never replaced
    // unasked.
    if (m_hiddenName.isEmpty()) {
        if (::linkat(AT_FDCWD, m_file.Path().constData(), folder, m_name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        return FailedWith(reason, errno);
    }
    if (::renameat2(folder, m_hiddenName.constData(), folder, m_name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot rename so (some network ones): a second link, then the hidden name goes.
    if (errno != EINVAL || ::linkat(folder, m_hiddenName.constData(), folder, m_name.constData(), 0) != 0)
        return FailedWith(reason, errno);
    ::unlinkat(folder, m_hiddenName.constData(), 0);
    return true;
}

bool PrintFile::Replace(QString* reason)
{
    // The new file takes the old one's permissions, and no ACL, since the old one had none (a folder's default ACL
    // gives one to every new file there).
    struct stat old
    { };
    if (::fstatat(m_folder.get(), m_name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (::fremovexattr(m_file.get(), "system.posix_acl_access") != 0 && errno != ENODATA && errno != EOPNOTSUPP)
            return FailedWith(reason, errno);
        if (::fchmod(m_file.get(), old.st_mode & 0777) != 0)
            return FailedWith(reason, errno);
    }
    // A file without a name cannot replace another: it takes a hidden one for the moment between.
    if (m_hiddenName.isEmpty()) {
        const QByteArray path = m_file.Path();
        m_hiddenName = WithHiddenName(m_name, [this, &path](const QByteArray& name) {
            return ::linkat(AT_FDCWD, path.constData(), m_folder.get(), name.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (m_hiddenName.isEmpty())
            return FailedWith(reason, errno);
    }
    if (::renameat(m_folder.get(), m_hiddenName.constData(), m_folder.get(), m_name.constData()) != 0)
        return FailedWith(reason, errno);
    return true;
}

} // namespace platform::detail
