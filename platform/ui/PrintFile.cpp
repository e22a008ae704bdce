#include "platform/ui/PrintFile.h"

#include "platform/core/SystemReason.h"
#include "platform/ui/PrintTarget.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/mman.h>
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
    const bool existing = target.kind == PrintTarget::Kind::Existing;
    const Placement placement = existing ? HowToPlace(folder.get(), name) : Placement();
    if (existing && placement.file != target.identity) {
        NoLongerThere(reason);
        return nullptr;
    }
    auto file = std::make_unique<PrintFile>(Key(), std::move(folder), name, placement, target.held);
    if (!file->MakeFile(reason) || !file->LetTheJobWrite(reason))
        return nullptr;
    return file;
}

PrintFile::PrintFile(
    Key, Descriptor folder, QByteArray name, Placement placement, std::shared_ptr<const Descriptor> held)
    : m_folder(std::move(folder))
    , m_name(std::move(name))
    , m_placement(placement)
    , m_held(std::move(held))
{ }

PrintFile::~PrintFile()
{
    if (!m_placed && !m_hiddenName.isEmpty())
        ::unlinkat(Holder(), m_hiddenName.constData(), 0);
    if (!m_hiddenFolder.isEmpty())
        ::unlinkat(m_folder.get(), m_hiddenFolder.constData(), AT_REMOVEDIR);
}

QString PrintFile::DescriptorPath() const
{
    return QString::fromLatin1(m_file.Path());
}

int PrintFile::Holder() const
{
    return m_hidden.valid() ? m_hidden.get() : m_folder.get();
}

bool PrintFile::MakeFile(QString* reason)
{
    // Only its content goes to a target written in place: it needs no folder, and no disk that could fill up.
    if (m_placement.placing == Placing::InPlace) {
        m_file = Descriptor(::memfd_create("printout", MFD_CLOEXEC));
        return m_file.valid() || FailedWith(reason, errno);
    }
    // With a new file's permissions (0666 through the umask, or the folder's default ACL), which a new target
    // keeps.
    m_file = MakeUnnamedFile(m_folder.get(), 0666);
    if (m_file.valid())
        return true;
    return MakesNoUnnamedFile(errno) ? MakeHidden(reason) : FailedWith(reason, errno);
}

bool PrintFile::MakeHidden(QString* reason)
{
    // A folder that only the user may enter, whatever the umask or the folder's default ACL would leave it; the file
    // in it is made as any new file beside it would be, and reached by no one else until it takes its name.
    m_hiddenFolder = WithHiddenName(
        m_name, [this](const QByteArray& name) { return ::mkdirat(m_folder.get(), name.constData(), 0700) == 0; });
    if (m_hiddenFolder.isEmpty())
        return FailedWith(reason, errno);
    if (::fchmodat(m_folder.get(), m_hiddenFolder.constData(), 0700, 0) != 0)
        return FailedWith(reason, errno);
    m_hidden = Descriptor(
        ::openat(m_folder.get(), m_hiddenFolder.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!m_hidden.valid())
        return FailedWith(reason, errno);
    m_file = Descriptor(::openat(
        m_hidden.get(), m_name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!m_file.valid())
        return FailedWith(reason, errno);
    m_hiddenName = m_name;
    return true;
}

bool PrintFile::LetTheJobWrite(QString* reason)
{
    // The engine opens the file anew by its name, so the user must be let write it, as an editor saves a file that
    // it then leaves read-only; the file takes its own permissions back before it is placed.
    struct stat status
    { };
    if (::fstat(m_file.get(), &status) != 0)
        return FailedWith(reason, errno);
    if (status.st_mode & S_IWUSR)
        return true;
    m_ownMode = status.st_mode & 07777;
    return ::fchmod(m_file.get(), *m_ownMode | S_IWUSR) == 0 || FailedWith(reason, errno);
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
    switch (m_placement.placing) {
    case Placing::Link:
        m_placed = Link(reason);
        break;
    case Placing::Rename:
        m_placed = Replace(reason);
        break;
    case Placing::InPlace:
        m_placed = WriteInPlace(m_folder.get(), m_name, m_placement.file, m_file.get(), SizeOf(m_file.get()), reason);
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
    if (m_ownMode && ::fchmod(m_file.get(), *m_ownMode) != 0)
        return FailedWith(reason, errno);
    // Neither way takes a name that is taken: a file that appeared after the user was asked is never replaced
    // unasked.
    if (m_hiddenName.isEmpty()) {
        if (::linkat(AT_FDCWD, m_file.Path().constData(), folder, m_name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        return FailedWith(reason, errno);
    }
    if (::renameat2(Holder(), m_hiddenName.constData(), folder, m_name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot rename so (some network ones): a second link, then the hidden name goes.
    if (errno != EINVAL || ::linkat(Holder(), m_hiddenName.constData(), folder, m_name.constData(), 0) != 0)
        return FailedWith(reason, errno);
    ::unlinkat(Holder(), m_hiddenName.constData(), 0);
    return true;
}

bool PrintFile::Replace(QString* reason)
{
    if (!StillThere(m_folder.get(), m_name, m_placement.file, reason))
        return false;
    // The new file takes the permissions of the file that was chosen, and no ACL, since that one had none (a
    // folder's default ACL gives one to every new file there).
    if (::fremovexattr(m_file.get(), "system.posix_acl_access") != 0 && errno != ENODATA && errno != EOPNOTSUPP)
        return FailedWith(reason, errno);
    if (::fchmod(m_file.get(), m_placement.mode) != 0)
        return FailedWith(reason, errno);
    // A file without a name cannot replace another: it takes a hidden one for the moment between.
    if (m_hiddenName.isEmpty()) {
        const QByteArray path = m_file.Path();
        m_hiddenName = WithHiddenName(m_name, [this, &path](const QByteArray& name) {
            return ::linkat(AT_FDCWD, path.constData(), m_folder.get(), name.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (m_hiddenName.isEmpty())
            return FailedWith(reason, errno);
    }
    if (::renameat(Holder(), m_hiddenName.constData(), m_folder.get(), m_name.constData()) != 0)
        return FailedWith(reason, errno);
    return true;
}

} // namespace platform::detail
