#include "platform/ui/PrintFile.h"

#include "platform/core/RegularFile.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

bool IsPrintableFileName(const QString& path)
{
    struct stat status
    { };
    // Nothing there, or out of reach: then the opening fails at once, it does not wait.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    return S_ISREG(status.st_mode);
}

std::unique_ptr<PrintFile> PrintFile::Open(const QString& path)
{
    // Read as well as written: the end of the job reads the printout back.
    const int descriptor = OpenRegularFile(path, O_RDWR | O_CREAT);
    if (descriptor < 0)
        return nullptr;
    return std::unique_ptr<PrintFile>(new PrintFile(descriptor));
}

PrintFile::PrintFile(int descriptor)
    : m_descriptor(descriptor)
{ }

PrintFile::~PrintFile()
{
    ::close(m_descriptor);
}

QString PrintFile::DescriptorPath() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_descriptor);
}

bool PrintFile::HoldsWholePdf() const
{
    // EINVAL: the file system keeps nothing to sync.
    if (::fsync(m_descriptor) != 0 && errno != EINVAL)
        return false;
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
