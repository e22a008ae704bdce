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
// at the file's end meets the same limit (the file-size limit, the memory that the system grants) while that still
// holds. Empty when it does not.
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
    Placing placing = Placing::Link;
    if (target.kind == PrintTarget::Kind::Existing) {
        // Where the folder can no longer be searched, that is the reason.
        if (!StillThere(target.folder->get(), target.FileName(), target.identity, reason))
            return nullptr;
        placing = HowToPlace(target.folder->get(), *target.held);
    }
    auto file = std::make_unique<PrintFile>(Key(), target, placing);
    if (!file->MakeFiles(reason))
        return nullptr;
    return file;
}

PrintFile::PrintFile(Key, const PrintTarget& target, Placing placing)
    : m_folder(target.folder)
    , m_name(target.FileName())
    , m_placing(placing)
    , m_chosen(target.identity)
    , m_held(target.held)
{ }

PrintFile::~PrintFile()
{
    if (!m_placed && !m_hiddenName.isEmpty())
        ::unlinkat(Holder(), m_hiddenName.constData(), 0);
    if (!m_hiddenFolder.isEmpty())
        ::unlinkat(m_folder->get(), m_hiddenFolder.constData(), AT_REMOVEDIR);
}

QString PrintFile::DescriptorPath() const
{
    return QString::fromLatin1(m_printout.Path());
}

int PrintFile::Holder() const
{
    return m_hidden.valid() ? m_hidden.get() : m_folder->get();
}

bool PrintFile::MakeFiles(QString* reason)
{
    m_printout = Descriptor(::memfd_create("printout", MFD_CLOEXEC));
    if (!m_printout.valid())
        return FailedWith(reason, errno);
    // Only the content goes to a target written in place.
    if (m_placing == Placing::InPlace)
        return true;
    // With a new file's permissions (0666 through the umask, or the folder's default ACL), which a new target
    // keeps. The program writes it through this descriptor, however few rights those permissions give.
    m_file = MakeUnnamedFile(m_folder->get(), 0666);
    if (m_file.valid())
        return true;
    return MakesNoUnnamedFile(errno) ? MakeHidden(reason) : FailedWith(reason, errno);
}

bool PrintFile::MakeHidden(QString* reason)
{
    const int folder = m_folder->get();
    // A folder that only the user may enter, whatever the umask or the folder's default ACL would leave it; the file
    // in it is made as any new file beside it would be, and reached by no one else until it takes its name.
    m_hiddenFolder = WithHiddenName(
        m_name, [folder](const QByteArray& name) { return ::mkdirat(folder, name.constData(), 0700) == 0; });
    if (m_hiddenFolder.isEmpty())
        return FailedWith(reason, errno);
    if (::fchmodat(folder, m_hiddenFolder.constData(), 0700, 0) != 0)
        return FailedWith(reason, errno);
    m_hidden = Descriptor(::openat(folder, m_hiddenFolder.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!m_hidden.valid())
        return FailedWith(reason, errno);
    m_file = Descriptor(::openat(
        m_hidden.get(), m_name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!m_file.valid())
        return FailedWith(reason, errno);
    m_hiddenName = m_name;
    return true;
}

bool PrintFile::PutInPlace(QString* reason)
{
    if (!HoldsWholePdf()) {
        *reason = WhyCutShort(m_printout.get());
        if (reason->isEmpty())
            *reason = QStringLiteral("the printout came out incomplete");
        return false;
    }
    const off_t length = SizeOf(m_printout.get());
    switch (m_placing) {
    case Placing::Link:
        m_placed = WriteWhole(m_printout.get(), m_file.get(), length, reason) && Link(reason);
        break;
    case Placing::Rename:
        m_placed = WriteWhole(m_printout.get(), m_file.get(), length, reason) && Replace(reason);
        break;
    case Placing::InPlace:
        m_placed = WriteInPlace(m_folder->get(), m_name, m_chosen, m_printout.get(), length, reason);
        break;
    }
    return m_placed;
}

bool PrintFile::HoldsWholePdf() const
{
    const int printout = m_printout.get();
    const off_t size = SizeOf(printout);
    // A PDF ends with its trailer: "startxref", the offset at which its cross-reference section begins, "%%EOF".
    // The engine counts that offset from the bytes it handed on, so a part lost on the way moves the section away.
    constexpr qsizetype kTail = 64;
    const QByteArray tail = ReadAt(printout, std::max<off_t>(0, size - kTail), kTail);
    static const QRegularExpression trailer(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\s*$)"));
    const auto match = trailer.match(QString::fromLatin1(tail));
    if (!match.hasMatch())
        return false;
    bool number = false;
    const qlonglong section = match.captured(1).toLongLong(&number);
    return number && section < size && ReadAt(printout, section, 4) == "xref";
}

bool PrintFile::Link(QString* reason)
{
    const int folder = m_folder->get();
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
    // The new file takes the permissions that the chosen file has now (a change made while the job ran included),
    // set-id bits too, and no ACL, since that file had none (a folder's default ACL gives one to every new file).
    struct stat chosen
    { };
    if (::fstat(m_held->get(), &chosen) != 0)
        return FailedWith(reason, errno);
    if (::fremovexattr(m_file.get(), "system.posix_acl_access") != 0 && errno != ENODATA && errno != EOPNOTSUPP)
        return FailedWith(reason, errno);
    if (::fchmod(m_file.get(), chosen.st_mode & 07777) != 0)
        return FailedWith(reason, errno);
    // A file without a name cannot replace another: it takes a hidden one for the moment between.
    if (m_hiddenName.isEmpty()) {
        const QByteArray path = m_file.Path();
        const int folder = m_folder->get();
        m_hiddenName = WithHiddenName(m_name, [folder, &path](const QByteArray& name) {
            return ::linkat(AT_FDCWD, path.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (m_hiddenName.isEmpty())
            return FailedWith(reason, errno);
    }
    return Exchange(reason);
}

bool PrintFile::Exchange(QString* reason)
{
    const int folder = m_folder->get();
    const char* hidden = m_hiddenName.constData();
    const char* name = m_name.constData();
    // The two names trade their files in one step, so that whatever stands at the name in that instant comes out
    // at the hidden one, where it can be looked at: a file put there meanwhile (an editor's save) is not lost.
    if (::renameat2(Holder(), hidden, folder, name, RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT)
            return NoLongerThere(reason);
        // A file system that cannot exchange (some network ones): the look and the rename come apart there.
        if (errno != EINVAL)
            return FailedWith(reason, errno);
        if (!StillThere(folder, m_name, m_chosen, reason))
            return false;
        return ::renameat(Holder(), hidden, folder, name) == 0 || FailedWith(reason, errno);
    }
    struct stat replaced
    { };
    if (::fstatat(Holder(), hidden, &replaced, AT_SYMLINK_NOFOLLOW) == 0 && IdentityOf(replaced) == m_chosen) {
        ::unlinkat(Holder(), hidden, 0);
        return true;
    }
    // Another file was there: it goes back to its name. Should that fail, the hidden name holds the other file,
    // which is not the program's to remove.
    if (::renameat2(Holder(), hidden, folder, name, RENAME_EXCHANGE) != 0)
        m_hiddenName.clear();
    return NoLongerThere(reason);
}

} // namespace platform::detail
