// The file that a print job writes, seen from its folder while the job runs, and how it takes its target's place
// when the job ends: only where the name still holds the file that was chosen, and with the permissions that file
// has then.
#include "platform/ui/PrintFile.h"

#include "platform/ui/PrintTarget.h"
#include "tests/support/BeforeRename.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

using platform::detail::LookAtPrintTarget;
using platform::detail::PrintFile;
using platform::detail::PrintTarget;
namespace fs = std::filesystem;

// A whole printout as far as its placing can tell: its trailer points at its cross-reference section.
constexpr char kPrintout[] = "%PDF-1.4\nxref\nstartxref\n9\n%%EOF\n";

// Writes the printout as the print engine does: through the name that the file gives it.
bool WritePrintout(const PrintFile& file)
{
    QFile engine(file.DescriptorPath());
    return engine.open(QIODevice::WriteOnly) && engine.write(kPrintout) == qint64(sizeof kPrintout - 1);
}

// The entries of the folder, hidden ones included: a file or folder by its name, type and mode, a link by its
// target, a file's content after a colon.
QStringList Entries(const QString& folder)
{
    QStringList found;
    for (const auto& item : fs::directory_iterator(folder.toStdString())) {
        const QString name = QString::fromStdString(item.path().filename().string());
        const auto mode = static_cast<int>(item.symlink_status().permissions());
        if (item.is_symlink()) {
            found << name + " -> " + QString::fromStdString(fs::read_symlink(item.path()).filename().string());
        } else if (item.is_directory()) {
            found << QStringLiteral("%1/ (%2)").arg(name).arg(mode, 0, 8);
        } else {
            std::ifstream file(item.path());
            const std::string content { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
            found << QStringLiteral("%1 (%2): %3").arg(name).arg(mode, 0, 8).arg(QString::fromStdString(content));
        }
    }
    found.sort();
    return found;
}

void Write(const QString& path, const std::string& content, fs::perms mode = fs::perms(0640))
{
    std::ofstream(path.toStdString()) << content;
    fs::permissions(path.toStdString(), mode);
}

TEST(PrintFile, UntilItIsPlacedNoOneButTheUserReachesTheNewFile)
{
    QTemporaryDir dir;
    const PrintTarget target = LookAtPrintTarget(dir.filePath("new.pdf"));
    ASSERT_EQ(target.kind, PrintTarget::Kind::New);
    QString reason;
    auto file = PrintFile::Create(target, &reason);
    ASSERT_NE(file, nullptr) << reason.toStdString();
    ASSERT_TRUE(WritePrintout(*file));
    // Nothing shows while the job runs, or a folder that the user alone may enter.
    for (const QString& entry : Entries(dir.path()))
        EXPECT_TRUE(entry.startsWith('.') && entry.endsWith("/ (700)")) << entry.toStdString();
    ASSERT_TRUE(file->PutInPlace(&reason)) << reason.toStdString();
    file.reset();
    ASSERT_EQ(Entries(dir.path()).size(), 1);
    EXPECT_TRUE(Entries(dir.path())[0].startsWith("new.pdf (")) << "nothing but the printout is left";
}

TEST(PrintFile, ATargetThatIsNoLongerAtItsNameWhenItIsPlacedIsLeftAsItIs)
{
    struct Way
    {
        const char* what;
        bool secondName; // a file with a second name is written in place, else it is replaced
        bool atTheRename; // the name changes in the instant before the replacement, else while the job runs
    };
    struct Swap
    {
        const char* what;
        std::function<void(const QDir&)> put;
        QStringList found; // at the name afterwards
    };
    const Way ways[] = {
        { "the user's own file, replaced, the name changed while the job runs", false, false },
        { "the user's own file, replaced, the name changed in the instant before", false, true },
        { "a file with a second name, written in place, the name changed while the job runs", true, false },
    };
    const Swap swaps[] = {
        { "a link put at the name",
            [](const QDir& dir) {
                QFile::remove(dir.filePath("mine.pdf"));
                fs::create_symlink("other.pdf", dir.filePath("mine.pdf").toStdString());
            },
            { "mine.pdf -> other.pdf" } },
        { "another file moved onto the name",
            [](const QDir& dir) {
                Write(dir.filePath("fresh.pdf"), "fresh");
                fs::rename(dir.filePath("fresh.pdf").toStdString(), dir.filePath("mine.pdf").toStdString());
            },
            { "mine.pdf (640): fresh" } },
        { "the name removed", [](const QDir& dir) { QFile::remove(dir.filePath("mine.pdf")); }, {} },
    };
    for (const auto& way : ways) {
        for (const auto& swap : swaps) {
            SCOPED_TRACE(std::string(way.what) + ", " + swap.what);
            QTemporaryDir dir;
            Write(dir.filePath("mine.pdf"), "mine");
            Write(dir.filePath("other.pdf"), "other");
            QStringList expected = swap.found;
            expected << "other.pdf (640): other";
            if (way.secondName) {
                fs::create_hard_link(dir.filePath("mine.pdf").toStdString(), dir.filePath("also.pdf").toStdString());
                expected << "also.pdf (640): mine";
            }
            expected.sort();
            const PrintTarget target = LookAtPrintTarget(dir.filePath("mine.pdf"));
            QString reason;
            auto file = PrintFile::Create(target, &reason);
            ASSERT_NE(file, nullptr) << reason.toStdString();
            ASSERT_TRUE(WritePrintout(*file));
            const auto put = [&] { swap.put(QDir(dir.path())); };
            if (way.atTheRename) {
                const BeforeRename meanwhile(put);
                EXPECT_FALSE(file->PutInPlace(&reason));
            } else {
                put();
                EXPECT_FALSE(file->PutInPlace(&reason));
            }
            EXPECT_EQ(reason, "the name no longer holds the file that was chosen");
            file.reset();
            EXPECT_EQ(Entries(dir.path()), expected);
        }
    }
}

TEST(PrintFile, AReplacementTakesThePermissionsThatItsFileHasWhenItIsPlaced)
{
    struct Case
    {
        const char* what;
        int mode; // given to the file while the job runs
    };
    const Case cases[] = {
        { "made private", 0600 },
        { "given the set-group-id bit", 02660 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        Write(dir.filePath("mine.pdf"), "mine");
        const PrintTarget target = LookAtPrintTarget(dir.filePath("mine.pdf"));
        QString reason;
        auto file = PrintFile::Create(target, &reason);
        ASSERT_NE(file, nullptr) << reason.toStdString();
        ASSERT_TRUE(WritePrintout(*file));
        fs::permissions(dir.filePath("mine.pdf").toStdString(), fs::perms(c.mode));
        ASSERT_TRUE(file->PutInPlace(&reason)) << reason.toStdString();
        file.reset();
        EXPECT_EQ(
            Entries(dir.path()), QStringList { QStringLiteral("mine.pdf (%1): %2").arg(c.mode, 0, 8).arg(kPrintout) });
    }
}

} // namespace
