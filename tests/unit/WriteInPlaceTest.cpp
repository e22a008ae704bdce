// Writing new content over a file in place, where the disk cannot take all of it: the file is left as it was, on a
// copy-on-write file system too, where overwritten blocks need room of their own that no reservation covers.
#include "platform/core/Descriptor.h"
#include "platform/ui/FilePlacing.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SmallDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using platform::detail::Descriptor;
namespace placing = platform::detail;

constexpr long kMiB = 1024 * 1024;

bool WriteAll(int descriptor, const QByteArray& bytes)
{
    return ::write(descriptor, bytes.constData(), bytes.size()) == bytes.size();
}

TEST(WriteInPlace, ADiskWithoutRoomForTheWholeContentLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    // Room for what is new beyond the old file's end, but not for all of the content written anew.
    const QByteArray old(kMiB, 'o');
    const QByteArray content(2 * kMiB, 'n');
    const auto disk = SmallDisk::Mount(dir.path(), 128 * kMiB, SmallDisk::Kind::CopyOnWrite);
    if (!disk)
        GTEST_SKIP() << "no copy-on-write disk can be made here (root, loop devices and mkfs.btrfs are needed)";
    const QString path = dir.filePath("shared.pdf");
    {
        const Descriptor file(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644));
        ASSERT_TRUE(file.valid() && WriteAll(file.get(), old));
    }
    ASSERT_TRUE(SmallDisk::Fill(dir.filePath("filler"), 3 * kMiB / 2));
    const Descriptor source(::memfd_create("content", MFD_CLOEXEC));
    ASSERT_TRUE(WriteAll(source.get(), content));
    const Descriptor folder(::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status
    { };
    ASSERT_EQ(::fstatat(folder.get(), "shared.pdf", &status, 0), 0);

    QString reason;
    EXPECT_FALSE(placing::WriteInPlace(
        folder.get(), "shared.pdf", placing::IdentityOf(status), source.get(), content.size(), &reason));
    EXPECT_EQ(reason, "No space left on device");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == old) << "the old content, whole";
}

} // namespace
