#include "platform/core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString ToQt(const String& text)
{
    return QString::fromUtf8(text);
}

// A descriptor for reading the regular file at the path, or -1. Anything else counts as no file: a FIFO would block
// the opening until some writer came (the start would hang before any window), a device could read forever, a
// folder not at all. The type is checked on the opened file itself, so nothing can be swapped in between; the
// non-blocking mode only keeps the opening of a FIFO from waiting, a regular file reads the same with it.
int OpenRegularFile(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return -1;
    struct stat status
    { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

class FileTextInputStream final : public TextInputStream
{
public:
    explicit FileTextInputStream(const QString& path)
        : m_path(path)
    { }

    bool Open()
    {
        const int descriptor = OpenRegularFile(m_path);
        if (descriptor < 0)
            return false;
        if (!m_file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(descriptor);
            return false;
        }
        // An editor's UTF-8 byte order mark is not part of the first line.
        static const QByteArray kByteOrderMark("\xEF\xBB\xBF");
        if (m_file.peek(kByteOrderMark.size()) == kByteOrderMark)
            m_file.skip(kByteOrderMark.size());
        return true;
    }

    bool EndOfFile() const override { return m_failed || !m_file.isOpen() || m_file.atEnd(); }

    String ReadLine() override
    {
        if (EndOfFile())
            return {};
        QByteArray line = m_file.readLine();
        // A read error must end the reading: otherwise EndOfFile would never become true.
        if (line.isEmpty()) {
            m_failed = true;
            return {};
        }
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        return line.toStdString();
    }

    void Close() override { m_file.close(); }

private:
    QString m_path;
    QFile m_file;
    bool m_failed = false;
};

// Writes into a temporary file beside the target; only a complete Close replaces the target. A stream dropped
// without Close leaves the previous file as it was (QSaveFile discards what was not committed).
//
// QSaveFile alone is not enough: a short write (a full disk, a file size limit) is returned as a smaller count
// without an error, and a failed flush in commit() still renames the truncated file over the old one. So writes
// go unbuffered, every count is checked, and any failure cancels the save.
class SaveFileTextOutputStream final : public TextOutputStream
{
public:
    explicit SaveFileTextOutputStream(const QString& path)
        : m_file(path)
    { }

    bool Open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    void WriteLine(const String& text) override
    {
        if (m_failed || !m_file.isOpen())
            return;
        const QByteArray line = QByteArray::fromStdString(text) + '\n';
        if (m_file.write(line) != line.size())
            Fail();
    }

    bool Close() override
    {
        if (!m_file.isOpen())
            return m_committed;
        if (!m_failed && (!m_file.flush() || m_file.error() != QFileDevice::NoError))
            Fail();
        m_committed = m_file.commit();
        return m_committed;
    }

private:
    void Fail()
    {
        m_failed = true;
        m_file.cancelWriting();
    }

    QSaveFile m_file;
    bool m_failed = false;
    bool m_committed = false;
};

} // namespace

std::shared_ptr<FolderItem> FolderItem::Child(const String& name) const
{
    // Only an entry directly inside this folder is its child.
    if (name.empty() || name == "." || name == ".." || name.find('/') != String::npos)
        return nullptr;
    const bool endsWithSeparator = !m_path.empty() && m_path.back() == '/';
    return std::make_shared<FolderItem>(m_path + (endsWithSeparator ? "" : "/") + name);
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile() const
{
    auto stream = std::make_shared<FileTextInputStream>(ToQt(m_path));
    if (!stream->Open())
        return nullptr;
    return stream;
}

std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile() const
{
    auto stream = std::make_shared<SaveFileTextOutputStream>(ToQt(m_path));
    if (!stream->Open())
        return nullptr;
    return stream;
}

namespace SpecialFolder {

std::shared_ptr<FolderItem> Preferences()
{
    // The XDG rule: a relative XDG_CONFIG_HOME is invalid and ignored.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || QDir::isRelativePath(home))
            return nullptr;
        folder = home + QStringLiteral("/.config");
    }
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return nullptr;
    return std::make_shared<FolderItem>(QDir::cleanPath(folder).toStdString());
}

} // namespace SpecialFolder

} // namespace platform
