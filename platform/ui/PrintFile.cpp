#include "platform/ui/PrintFile.h"

#include "platform/ui/PrintTarget.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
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

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool Failed(QString* reason, int error)
{
    *reason = Reason(error);
    return false;
}

// Why a printout was cut short: the PDF engine drops the error of the write that failed, but one more byte written
// at the file's end meets the same full disk or file-size limit while that still holds. Empty when it does not.
QString WhyCutShort(int descriptor)
{
    struct stat status
    { };
    if (::fstat(descriptor, &status) != 0)
        return Reason(errno);
    constexpr char kByte = 0;
    return ::pwrite(descriptor, &kByte, 1, status.st_size) < 0 ? Reason(errno) : QString();
}

// A new file's usual mode: 0666 less the umask. The umask is read where the system shows it rather than by setting
// it, which would change it for a moment for every thread of the program.
mode_t NewFileMode()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:"))
            return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 0644;
}

// The permissions the printout takes: those of the file it replaces, else a new file's.
mode_t FinalMode(const QByteArray& target)
{
    struct stat status
    { };
    if (::lstat(target.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 0777;
    return NewFileMode();
}

// Renames without replacing where `replace` is false: a file that appeared at the name after the user was asked
// about it is never replaced unasked.
bool MoveOnto(const QByteArray& from, const QByteArray& to, bool replace)
{
    if (replace)
        return ::rename(from.constData(), to.constData()) == 0;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot rename so (some network ones): a second link is refused where the name is taken.
    if (errno != EINVAL || ::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

std::unique_ptr<PrintFile> PrintFile::Create(const PrintTarget& target, QString* reason)
{
    // Hidden, beside the target (a rename does not cross file systems), and named after it, so that a file left by
    // a program that was killed while printing tells what it was.
    const qsizetype slash = target.file.lastIndexOf('/');
    const QByteArray prefix = target.file.left(slash + 1) + '.' + target.file.mid(slash + 1).left(200) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor
            = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (descriptor >= 0) {
            return std::unique_ptr<PrintFile>(
                new PrintFile(descriptor, path, target.file, target.kind == PrintTarget::Kind::Existing));
        }
        if (errno != EEXIST)
            break;
    }
    *reason = Reason(errno);
    return nullptr;
}

PrintFile::PrintFile(int descriptor, QByteArray path, QByteArray target, bool replace)
    : m_descriptor(descriptor)
    , m_path(std::move(path))
    , m_target(std::move(target))
    , m_replace(replace)
{ }

PrintFile::~PrintFile()
{
    if (!m_placed)
        ::unlink(m_path.constData());
    ::close(m_descriptor);
}

QString PrintFile::DescriptorPath() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_descriptor);
}

bool PrintFile::PutInPlace(QString* reason)
{
    // A failure on the way to the disk, after the writes returned, is reported here. EINVAL: the file system keeps
    // nothing to sync.
    if (::fsync(m_descriptor) != 0 && errno != EINVAL)
        return Failed(reason, errno);
    if (!HoldsWholePdf()) {
        *reason = WhyCutShort(m_descriptor);
        return false;
    }
    if (::fchmod(m_descriptor, FinalMode(m_target)) != 0 || !MoveOnto(m_path, m_target, m_replace))
        return Failed(reason, errno);
    m_placed = true;
    return true;
}

bool PrintFile::HoldsWholePdf() const
{
    struct stat status
    { };
    if (::fstat(m_descriptor, &status) != 0)
        return false;
    // A PDF ends with its trailer: "startxref", the offset at which its cross-reference section begins, "%%EOF".
    // The engine counts that offset from the bytes it handed on, so a part lost on the way moves the section away.
    constexpr qsizetype kTail = 64;
    const QByteArray tail = ReadAt(m_descriptor, std::max<off_t>(0, status.st_size - kTail), kTail);
    static const QRegularExpression trailer(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\s*$)"));
    const auto match = trailer.match(QString::fromLatin1(tail));
    if (!match.hasMatch())
        return false;
    bool number = false;
    const qlonglong section = match.captured(1).toLongLong(&number);
    return number && section < status.st_size && ReadAt(m_descriptor, section, 4) == "xref";
}

} // namespace platform::detail
