// Printing the help: the handler's steps against a printer stand-in, and real prints through the print dialog from
// the help window's own File menu: the whole help to a PDF file, a file that cannot take it all, which file a name
// means and when it is replaced, symbolic links, and names that are no regular file.
#include "info/HelpPrinting.h"

#include "info/Help.h"
#include "info/HelpText.h"
#include "platform/core/Dialogs.h"
#include "tests/gui/info/HelpFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MenuAction.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/OrdinaryFileRights.h"
#include "tests/support/PosixAcl.h"
#include "tests/support/PrintedPdf.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::Integer;

// What the handler asked of the printing, in order.
std::vector<std::string> gCalls;
// When set, OpenPrinterDialog answers null, as when the person cancels the print dialog.
bool gCancel = false;
int gBlocks = 0; // how many blocks the stand-in's text takes
// When set, EndJob shows a message box after recording its call.
bool gEndFails = false;

// The help counts as open when the framework has an implicit Help.Help window.
bool HelpIsOpen()
{
    return platform::RuntimeGetImplicitWindow("Help.Help") != nullptr;
}

// The graphics StandInPrinting hands out. Each setter only appends a line to gCalls, so the test
// compares the whole sequence of settings. TextSize truncates to int, so a size of 10.0 is
// recorded as "TextSize 10".
struct StandInGraphics
{
    void SetTextFont(const platform::String& font) { gCalls.push_back("TextFont " + font); }
    void SetTextSize(float size) { gCalls.push_back("TextSize " + std::to_string(static_cast<int>(size))); }
    void SetForeColor(platform::Color color) { gCalls.push_back("ForeColor " + std::to_string(color)); }
    void SetBold(bool bold) { gCalls.push_back(bold ? "Bold on" : "Bold off"); }
    void NextPage() { gCalls.push_back("NextPage"); }
    // As the framework's: a job that did not complete is said in a message box.
    void EndJob()
    {
        // Records whether the help was open at the end of the job. Every expected sequence has
        // "the help open", so the handler ends the job before it closes the help window.
        gCalls.push_back(HelpIsOpen() ? "EndJob, the help open" : "EndJob, no help open");
        if (gEndFails)
            platform::RuntimeMsgBox("Can't finish printing to the stand-in.");
    }
};

// A printer over a set number of blocks: Eof is true once they are all drawn, so with 0 blocks the
// handler draws nothing. DrawBlock records its arguments and never lets the count fall below 0.
struct StandInPrinter
{
    int blocksLeft;
    bool Eof() const { return blocksLeft == 0; }
    void DrawBlock(Integer x, Integer y, Integer height)
    {
        gCalls.push_back("DrawBlock " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(height));
        if (blocksLeft > 0)
            --blocksLeft;
    }
};

// The printing calls PrintHelpWith<StandInPrinting> makes: the print dialog, and a styled-text
// printer for a text area.
struct StandInPrinting
{
    static std::shared_ptr<StandInGraphics> OpenPrinterDialog()
    {
        gCalls.push_back("dialog");
        // gCancel makes the dialog give null.
        return gCancel ? nullptr : std::make_shared<StandInGraphics>();
    }
    static std::shared_ptr<StandInPrinter> StyledTextPrinter(
        const platform::TextArea& area, const std::shared_ptr<StandInGraphics>&, Integer width)
    {
        // Records only whether the area is the open help window's own EditField1 holding
        // HelpText::kText, and the width asked for. Every expected sequence has "the open help's
        // text", even where no help was open before, so the handler opens the help itself when it
        // is not up.
        const auto help = platform::RuntimeCheckCast<Help>(platform::RuntimeGetImplicitWindow("Help.Help"));
        const bool helpText = help && help->EditField1().get() == &area && area.Text() == HelpText::kText;
        gCalls.push_back(
            std::string(helpText ? "the open help's text" : "another text") + " at width " + std::to_string(width));
        // Copies gBlocks into the printer, so each case sets how many blocks the text takes.
        return std::make_shared<StandInPrinter>(StandInPrinter { gBlocks });
    }
};

TEST_F(HelpTest, PrintingDrawsOneBlockToAPageEndsTheJobAndClosesTheHelpWindowWhateverHappens)
{
    // The calls expected before the first block in every case that is not cancelled: the dialog,
    // four settings on the graphics, then the printer made at width 492.
    const std::vector<std::string> prepared = { "dialog", "TextFont Courier", "TextSize 10", "ForeColor 0", "Bold on",
        "the open help's text at width 492" };
    const std::string block = "DrawBlock 36,36,692";
    const std::string end = "EndJob, the help open";
    struct Case
    {
        const char* what;
        bool helpOpen, cancel, endFails;
        int blocks;
        std::vector<std::string> after; // what follows the preparations
    };
    // The blocks and pages follow from the count: three blocks give block, NextPage, block,
    // NextPage, block, with no NextPage after the last. Zero blocks give only EndJob. A cancel
    // records the dialog and nothing after it.
    const Case cases[] = {
        { "a text that fits in one block", false, false, false, 1, { block, end } },
        { "a text of three blocks, the help open before", true, false, false, 3,
            { block, "NextPage", block, "NextPage", block, end } },
        { "an empty text", false, false, false, 0, { end } },
        { "a job whose end fails, the help open before", true, false, true, 1, { block, end } },
        { "cancelled with the help open", true, true, false, 0, {} },
        { "cancelled with no help open", false, true, false, 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only for the cases that start with the help up. The others start with none, because the
        // previous case closed it.
        if (c.helpOpen) {
            ASSERT_NE(ShowHelp(), nullptr);
        }
        // The globals are set per case before the handler runs, and gCalls is cleared so only this
        // run's calls are compared.
        gCalls.clear();
        gCancel = c.cancel;
        gBlocks = c.blocks;
        gEndFails = c.endFails;
        bool helpOpenAtTheMessage = false;
        // Answers any message box with OK and notes whether the help was open while it was up.
        ModalAnswer message([&](QWidget* box) {
            helpOpenAtTheMessage = HelpIsOpen();
            ModalAnswer::pressButton(box, "OK");
        });
        // The handler answers true in every case, including a cancel and a failed end.
        EXPECT_TRUE(HelpPrinting::PrintHelpWith<StandInPrinting>());
        // A cancel stops after "dialog". Otherwise the preparations come first, followed by the
        // case's own calls.
        std::vector<std::string> expected = c.cancel ? std::vector<std::string> { "dialog" } : prepared;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(gCalls, expected);
        // The failure is said while the help is up, and the help closes all the same.
        EXPECT_EQ(
            message.texts(), c.endFails ? QStringList { "Can't finish printing to the stand-in." } : QStringList {});
        // The message comes only when the end fails, and then while the help is still open.
        EXPECT_EQ(helpOpenAtTheMessage, c.endFails);
        // The help is closed afterwards in every case, cancels included, and HelpWindowsShown
        // checks that no help window is left on screen either.
        EXPECT_EQ(OpenHelp(), nullptr);
        EXPECT_EQ(HelpWindowsShown(), 0);
    }
}

// Answers the print dialog by printing to the file at `path`, and each message box with OK.
std::function<void(QWidget*)> AnswerByPrintingTo(const QString& path)
{
    // Any dialog that is not a QMessageBox is taken to be the print dialog and answered by
    // printing to path.
    return [path](QWidget* dialog) {
        if (qobject_cast<QMessageBox*>(dialog))
            ModalAnswer::pressButton(dialog, "OK");
        else
            PrintedPdf::PrintToFile(dialog, path);
    };
}

// The words as a reader takes them in, one space between each two, whatever the lines and the typesetting (the
// printout sets "fi" as one ligature).
std::string Words(const QString& text)
{
    // NFKC turns a ligature such as the single "fi" glyph back into its two letters. The split
    // then drops every run of white space, and join puts one space between words. Example: "Hot\n
    // Key:" and "Hot Key:" both give "Hot Key:".
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts)
        .join(' ')
        .toStdString();
}

TEST_F(HelpTest, PrintHelpInTheHelpsOwnMenuPrintsTheWholeHelpToAPdfAndClosesTheWindow)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("help.pdf");
    const auto help = ShowHelp();
    // Leaves room for two boxes although only the print dialog is expected, so a message that came
    // up would show in texts() instead of being left unanswered.
    ModalAnswer answer(AnswerByPrintingTo(pdf), 2);
    // The command is taken from the help window's own File menu. The checks after it rely on the
    // handler, its modal boxes included, having run to its end.
    MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
    EXPECT_EQ(answer.texts(), QStringList { "Print" }) << "the print dialog alone, no message";
    EXPECT_EQ(OpenHelp(), nullptr);
    EXPECT_EQ(HelpWindowsShown(), 0);

    // The help fits on one page: every heading on a line of its own, and every word of the help in order.
    ASSERT_EQ(PrintedPdf::PageCount(pdf), 1);
    // One list of text lines per page; the single page's lines are checked below.
    const auto pages = PrintedPdf::PageLines(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Each heading must appear exactly once, so none is lost or repeated.
    for (const char* heading : { "Introduction:", "Control Panel:", "Hot Key:", "Notes:", "Icon Credit:" })
        EXPECT_EQ(pages[0].count(heading), 1) << heading;
    // Both sides pass through Words, so line breaks and ligatures do not count, but a missing,
    // extra or reordered word does.
    EXPECT_EQ(Words(pages[0].join(' ')), Words(QString::fromUtf8(HelpText::kText.data(), HelpText::kText.size())));
}

TEST_F(HelpTest, PrintingToAFileThatCannotTakeTheWholeHelpSaysSoBeforeTheWindowCloses)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("help.pdf");
    const auto help = ShowHelp();
    bool helpOpenAtTheMessage = false;
    // For a message box, records whether the help was still open, then answers every box as
    // AnswerByPrintingTo does.
    ModalAnswer answer(
        [&](QWidget* dialog) {
            if (qobject_cast<QMessageBox*>(dialog))
                helpOpenAtTheMessage = HelpIsOpen();
            AnswerByPrintingTo(pdf)(dialog);
        },
        2);
    {
        // As on a full disk: the printout's first kilobytes are written, the rest is not.
        const FileSizeLimit limit(4096);
        // Triggered inside the scope, so the limit is lifted again before the checks.
        MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
    }
    // The message names the file and gives the system's text for a write that went past the
    // file-size limit.
    EXPECT_EQ(answer.texts(),
        (QStringList { "Print", "Can't finish printing to the file \"" + pdf + "\": File too large." }));
    EXPECT_TRUE(helpOpenAtTheMessage);
    EXPECT_EQ(OpenHelp(), nullptr);
    EXPECT_EQ(HelpWindowsShown(), 0);
}

// Ends the test run, saying why, when a writer still waits for a reader of the FIFO after a minute: a print that
// opened the FIFO would otherwise hang the run instead of failing.
class FifoWatch
{
public:
    // The thread waits up to one minute for m_done. On time-out it ends the whole process with
    // _Exit, which runs no destructors or exit handlers, because the main thread may be blocked
    // opening the FIFO and would never return.
    explicit FifoWatch(const QString& fifo)
        : m_thread([this, fifo = fifo.toStdString()] {
            std::unique_lock lock(m_mutex);
            // The predicate form copes with spurious wake-ups, and with a destructor that set
            // m_done before the wait began.
            if (!m_ended.wait_for(lock, std::chrono::minutes(1), [this] { return m_done; })) {
                std::fprintf(stderr, "The print opened the FIFO %s and waits for a reader.\n", fifo.c_str());
                std::_Exit(EXIT_FAILURE);
            }
        })
    { }
    // m_done is set under the lock, then the thread is woken and joined, so the watch never
    // outlives its thread.
    ~FifoWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread; // last: it starts once the rest is there
};

// The working folder, changed for the object's lifetime.
class WorkingFolder
{
public:
    // m_old has a default member initializer, which runs before this body, so the old working
    // folder is saved before it is changed.
    explicit WorkingFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(m_old); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    const QString m_old = QDir::currentPath();
};

TEST_F(HelpTest, ANameThatIsNoRegularFileIsTurnedDownInThePrintDialogAndNothingOpensIt)
{
    // Both paths lie in the fixture's home folder, so the relative name "fifo" below leads to the
    // same FIFO.
    const QString fifo = QDir::homePath() + "/fifo";
    const QString folder = QDir::homePath() + "/folder";
    // A FIFO no process reads: opening it for writing blocks until a reader comes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder));
    // Started once the FIFO exists and kept through all cases, so a print that opens it ends the
    // run within a minute.
    const FifoWatch watch(fifo);
    const QString notAFile = "Can't print to \"%1\": it is not a regular file.";
    struct Case
    {
        const char* what;
        QString typed;
        QString message;
    };
    // The first three cases share one message and the folder has its own. "/dev/full" is a device
    // that refuses every write.
    const Case cases[] = {
        { "a FIFO without a reader", fifo, notAFile.arg(fifo) },
        { "a FIFO named from the home folder", "fifo", notAFile.arg(fifo) },
        { "a device that takes nothing", "/dev/full", notAFile.arg("/dev/full") },
        { "a folder", folder, folder + " is a directory.\nPlease choose a different file name." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto help = ShowHelp();
        // Print with the name, OK on the message, and the dialog still up for another name: Cancel.
        int answers = 0;
        ModalAnswer answer(
            [&](QWidget* dialog) {
                // The print dialog is answered with the name, then the message with OK. The third
                // box is the print dialog again, still asking for a name, and is cancelled.
                if (++answers == 3)
                    ModalAnswer::pressButton(dialog, "Cancel");
                else
                    AnswerByPrintingTo(c.typed)(dialog);
            },
            3);
        MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
        EXPECT_EQ(answer.texts(), (QStringList { "Print", c.message, "Print" }));
        EXPECT_EQ(OpenHelp(), nullptr) << "a cancel closes the help";
    }
}

// Who a file or folder belongs to; -1 for the test's own user or group.
struct Owner
{
    // -1 reaches chown and lchown in Make unchanged, and there it leaves that id as it is, which
    // is the test's own.
    int user = -1;
    int group = -1;
};

// Other users: a colleague, and the owner of a folder that everyone shares.
constexpr int kColleague = 1234;
// Owns the shared folders in the tests below, apart from kColleague, who owns the files and links
// placed in them.
constexpr int kSomeoneElse = 1235;

// A disk with room for a few pages, fewer than the help's printout takes.
constexpr long kSmallDisk = 16 * 1024;

// A file, a symbolic link or a second name of a file in a test's own folder, as made before a print and as found
// after it; or a folder, made before.
struct Entry
{
    QString path {}; // from the test's folder
    QString content {}; // a file's text
    // Permission bits including the set-id and sticky bits, as st_mode & 07777 gives them. Entries
    // made by rename or hard link leave it at 0, and Make does not apply it to them.
    int mode = 0;
    QString link {}; // a symbolic link's target
    bool folder = false;
    Owner owner {};
    QString acl {}; // a file's own ACL, or a folder's default ACL; empty for none
    QString sameFileAs {}; // for a second name: the path of the file it names
    QString movedFrom {}; // for a file or folder moved to the path: where it was
    // Describe writes out any count other than 1, so the default keeps the description short.
    int links = 1; // how many names the file has, as found
    QString attribute {}; // a file's attribute of its users' own, "user.name=value"; empty for none
    long disk = 0; // for a folder that is a disk of its own: its size in bytes
    SmallDisk::Kind diskKind = SmallDisk::Kind::Memory;
    long diskFree = -1; // where the disk is filled up: the bytes left free on it
};

// What a printed file holds when it is the whole help.
const QString kHelp = "the help";

// Designated initializers leave every other field at its default, so a file has no link target, no
// ACL and one link.
Entry File(const QString& path, const QString& content, int mode = 0644, Owner owner = {})
{
    return { .path = path, .content = content, .mode = mode, .owner = owner };
}
// kHelp is what Snapshot reports for a whole one-page printout, so this expected entry compares
// with what a successful print leaves.
Entry Printout(const QString& path, int mode, Owner owner = {})
{
    return File(path, kHelp, mode, owner);
}
// No mode is given, since Describe tells a link only by its path, its target and its owner.
Entry Link(const QString& path, const QString& target, Owner owner = {})
{
    return { .path = path, .link = target, .owner = owner };
}
Entry Folder(const QString& path, int mode = 0755, Owner owner = {}, const QString& defaultAcl = {})
{
    // For a folder, acl is the default ACL that Make sets on it.
    return { .path = path, .mode = mode, .folder = true, .owner = owner, .acl = defaultAcl };
}
// Make renames `from` to `to` and sets nothing else on it.
Entry Moved(const QString& from, const QString& to)
{
    return { .path = to, .movedFrom = from };
}
// Make makes this a hard link to `of`, so both paths name one file.
Entry SecondName(const QString& path, const QString& of)
{
    return { .path = path, .sameFileAs = of };
}
// Each With function takes the entry by value and returns the changed copy, so calls nest, as in
// WithLinks(Printout(...), 2).
Entry WithAcl(Entry entry, const QString& acl)
{
    entry.acl = acl;
    return entry;
}
Entry WithLinks(Entry entry, int links)
{
    entry.links = links;
    return entry;
}
Entry WithAttribute(Entry entry, const QString& attribute)
{
    entry.attribute = attribute;
    return entry;
}
// A folder of the default mode on which Make then mounts a disk of `bytes`. A `free` of -1 leaves
// the disk as mounted; any other value fills it until that many bytes are left.
Entry Disk(const QString& path, long bytes, SmallDisk::Kind kind = SmallDisk::Kind::Memory, long free = -1)
{
    Entry entry = Folder(path);
    entry.disk = bytes;
    entry.diskKind = kind;
    entry.diskFree = free;
    return entry;
}

QString OwnerText(const Owner& owner)
{
    // -1 is replaced by the effective ids, so the text always shows numbers. Example: with euid 0
    // and egid 0, Owner {1234, -1} gives "owner 1234:0".
    const int user = owner.user >= 0 ? owner.user : static_cast<int>(::geteuid());
    const int group = owner.group >= 0 ? owner.group : static_cast<int>(::getegid());
    return QStringLiteral("owner %1:%2").arg(user).arg(group);
}

bool IsOwned(const Owner& owner)
{
    // Only entries owned by another user or group have their owner shown, so the test's own files
    // describe alike whether made or found.
    return owner.user >= 0 || owner.group >= 0;
}
// The expected entries and the folder's snapshot both pass through this text, and they are
// compared as sorted lists of strings.
QString Describe(const Entry& entry)
{
    if (!entry.link.isEmpty())
        return entry.path + " -> " + entry.link + (IsOwned(entry.owner) ? " (" + OwnerText(entry.owner) + ")" : "");
    // The mode is written in octal without the leading 0: 0644 shows as 644 and 02664 as 2664.
    QStringList about { QString::number(entry.mode, 8) };
    if (IsOwned(entry.owner))
        about << OwnerText(entry.owner);
    if (entry.links != 1)
        about << QStringLiteral("%1 links").arg(entry.links);
    if (!entry.acl.isEmpty())
        about << "acl " + entry.acl;
    if (!entry.attribute.isEmpty())
        about << entry.attribute;
    // A long content is told by its start and its size.
    const QString content = entry.content.size() <= 60
        ? entry.content
        : QStringLiteral("%1… (%2 bytes)").arg(entry.content.left(20)).arg(entry.content.size());
    // Example: File("work/a.pdf", "old") gives "work/a.pdf (644): old".
    return QStringLiteral("%1 (%2): %3").arg(entry.path, about.join(", "), content);
}

using Disks = std::vector<std::unique_ptr<SmallDisk>>;

// Makes the entry in the test's folder; a disk's folder is mounted, and kept in `disks`. Returns what this machine
// lacks where it cannot make it (a disk of its own, attributes), else empty.
QString Make(const QString& root, const Entry& entry, Disks& disks)
{
    namespace fs = std::filesystem;
    // An entry's path is relative to root; only link targets may be absolute.
    const QString where = root + '/' + entry.path;
    const fs::path path = where.toStdString();
    // A move renames what is there and keeps its mode and owner; nothing else in the entry is
    // applied.
    if (!entry.movedFrom.isEmpty()) {
        fs::rename((root + '/' + entry.movedFrom).toStdString(), path);
        return {};
    }
    if (!entry.sameFileAs.isEmpty()) {
        // Another name for the same file, whose mode and owner stay as they are.
        fs::create_hard_link((root + '/' + entry.sameFileAs).toStdString(), path);
        return {};
    }
    if (!entry.link.isEmpty()) {
        fs::create_symlink(entry.link.toStdString(), path);
        // lchown sets the owner of the link itself, not of its target, and the shared-folder cases
        // turn on that owner.
        EXPECT_EQ(::lchown(path.c_str(), entry.owner.user, entry.owner.group), 0) << "the tests run as root";
        return {};
    }
    // Parents are made too, and an existing folder is no error, so an entry can name a folder
    // again to change its mode or ACL. The file stream is a temporary, closed at the end of its
    // statement, before the mode is set.
    if (entry.folder)
        fs::create_directories(path);
    else
        std::ofstream(path) << entry.content.toStdString();
    if (entry.disk > 0) {
        // The disk is mounted on the folder just made, so chown and chmod below reach the root of
        // the mounted disk through the same path.
        auto disk = SmallDisk::Mount(where, entry.disk, entry.diskKind);
        if (!disk)
            return "a disk of a test's own";
        // Kept in disks so the disk stays for the rest of the case.
        disks.push_back(std::move(disk));
        // The filler goes where the file system keeps its own, which no snapshot lists.
        if (entry.diskFree >= 0 && !SmallDisk::Fill(where + "/lost+found/filler", entry.diskFree))
            return "a disk that can be filled";
    }
    // The owner first: a change of owner takes a file's set-id bits away.
    EXPECT_EQ(::chown(path.c_str(), entry.owner.user, entry.owner.group), 0) << "the tests run as root";
    // Sets the bits exactly as given, replacing whatever the umask left.
    fs::permissions(path, static_cast<fs::perms>(entry.mode));
    if (!entry.acl.isEmpty()) {
        EXPECT_TRUE(PosixAcl::Set(where, entry.acl, entry.folder)) << "the file system keeps ACLs";
    }
    if (!entry.attribute.isEmpty()) {
        // The text before '=' is the name and the rest is the value: "user.k=v" gives name
        // "user.k" and value "v". With no '=', the value is empty.
        const QStringList attribute = entry.attribute.split('=');
        const QByteArray value = attribute.value(1).toUtf8();
        // A failure here is taken to mean the file system keeps no attributes of users' own, and
        // the case is skipped.
        if (::setxattr(path.c_str(), attribute[0].toUtf8().constData(), value.constData(), value.size(), 0) != 0)
            return "attributes of users' own";
    }
    return {};
}

// A file's attributes of its users' own, as an Entry tells them.
QString AttributesOf(const std::string& path)
{
    // listxattr writes the names one after another, each ending in a NUL byte, and returns the
    // bytes used, or -1, in which case the loop does not run.
    std::vector<char> names(4096);
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    QStringList found;
    // Steps past each name and its NUL: names "user.a" and "security.b" start at offsets 0 and 7.
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names.data() + at)) + 1) {
        const QString name = QString::fromUtf8(names.data() + at);
        // Only the user namespace is told, as that is the only kind an Entry's attribute holds.
        if (!name.startsWith("user."))
            continue;
        std::vector<char> value(4096);
        // A failed read gives -1, which is clamped to 0 below, so the attribute shows with an
        // empty value.
        const ssize_t length = ::getxattr(path.c_str(), names.data() + at, value.data(), value.size());
        found << name + '=' + QString::fromUtf8(value.data(), std::max<ssize_t>(length, 0));
    }
    // Joined with commas. An expected entry holds at most one attribute, so a second one on the
    // file makes the comparison fail.
    return found.join(',');
}

// Who the file at the path belongs to, as an Entry tells it: the test's own user and group as -1.
Owner OwnerOf(const struct stat& status)
{
    // The reverse of OwnerText's rule: the test's own ids become -1, so they match entries made
    // with the default Owner.
    return { status.st_uid == ::geteuid() ? -1 : static_cast<int>(status.st_uid),
        status.st_gid == ::getegid() ? -1 : static_cast<int>(status.st_gid) };
}

// The files and links under the folder, whatever their modes, hidden ones included; not those that a disk's file
// system keeps for itself.
QStringList Snapshot(const QString& root)
{
    namespace fs = std::filesystem;
    QStringList found;
    // The iterator does not follow symbolic links to folders by default. A folder link is
    // therefore told as a link, and what it leads to is listed once, under its real path.
    for (const auto& item : fs::recursive_directory_iterator(root.toStdString())) {
        const QString path = QString::fromStdString(item.path().lexically_relative(root.toStdString()).string());
        // Everything under lost+found is left out, including the filler of a nearly full disk.
        if (path.split('/').contains("lost+found"))
            continue;
        // is_symlink looks at the entry itself, so a link is told as a link whatever its target
        // is, even a missing one or a loop.
        if (item.is_symlink()) {
            struct stat status
            { };
            ::lstat(item.path().c_str(), &status);
            found << Describe(
                Link(path, QString::fromStdString(fs::read_symlink(item.path()).string()), OwnerOf(status)));
        } else if (!item.is_directory()) {
            // Reached for everything that is neither a link nor a folder. Folders are not listed
            // themselves, only their contents.
            struct stat status
            { };
            ::stat(item.path().c_str(), &status);
            // Adds the owner's read bit so that a write-only printout, such as one of mode 0200,
            // can be read; the chmod further down restores the mode stat saved.
            fs::permissions(item.path(), fs::perms::owner_read, fs::perm_options::add);
            std::ifstream file(item.path());
            QString content = QString::fromStdString(
                std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
            const QString full = QString::fromStdString(item.path().string());
            // The help, whole, is one page that ends where the printout ends; anything else of it is damaged.
            static const QRegularExpression pdfEnd(R"(%%EOF\s*$)");
            // A file that starts as a PDF counts as the whole help only if it has one page and
            // ends with %%EOF. A cut or overlong one reads "damaged", so no partial printout
            // passes.
            if (content.startsWith("%PDF"))
                content = PrintedPdf::PageCount(full) == 1 && pdfEnd.match(content).hasMatch() ? kHelp : "damaged";
            ::chmod(item.path().c_str(), status.st_mode & 07777);
            // The mode recorded is the one stat saw before the read bit was added, and the chmod
            // above has already restored it, set-id bits included.
            Entry entry = File(path, content, static_cast<int>(status.st_mode & 07777), OwnerOf(status));
            entry.acl = PosixAcl::Of(full);
            entry.attribute = AttributesOf(item.path().string());
            found << Describe(WithLinks(entry, static_cast<int>(status.st_nlink)));
        }
    }
    // Sorted, as the expected list is, so the iterator's order plays no part.
    found.sort();
    return found;
}

// The usual mode of a new file, as the umask leaves it.
int NewFileMode()
{
    // umask can be read only by setting it, so it is set to 0 and restored at once. Example: a
    // umask of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The process's umask, changed for the object's lifetime.
class Umask
{
public:
    // umask returns the mask it replaces, which is kept for the destructor. With no mask given,
    // the process keeps its own and the destructor does nothing.
    explicit Umask(std::optional<mode_t> mask)
        : m_old(mask ? ::umask(*mask) : std::optional<mode_t>())
    { }
    ~Umask()
    {
        if (m_old)
            ::umask(*m_old);
    }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    const std::optional<mode_t> m_old;
};

// Prints the help from a folder of the test's own: the files of `before` made there, its "home" the home folder,
// its "work" the working folder, `typed` (where "@" stands for the folder) given in the print dialog, an overwrite
// question answered as told, and each message answered with OK. Everything runs as an ordinary user would run it,
// with no temporary folder: printing needs none.
class PrintingToAFile : public HelpTest
{
protected:
    enum class Answer
    {
        Yes,
        Unanswered, // the question is closed without an answer, as the run's end closes it
    };
    // The paths in before, after and meanwhile are relative to the case's folder. typed, texts and
    // link targets may hold "@" in its place.
    struct Case
    {
        const char* what = "";
        std::vector<Entry> before {};
        QString typed {};
        Answer answer = Answer::Yes;
        QStringList texts {}; // of the dialog and of each box, in order
        std::vector<Entry> after {}; // the files and links there afterwards
        rlim_t fileSizeLimit = 0; // none
        // An empty value keeps the process's umask.
        std::optional<mode_t> umask {};
        // Put in the place of what their paths hold once the question is answered; a folder keeps what it holds.
        std::vector<Entry> meanwhile {};
    };

    // Builds the case's folder, sets HOME and the working folder, opens the help, and triggers
    // Print Help with each box answered as the case says. It then compares the boxes' texts and a
    // snapshot of the folder with the case.
    void Print(const Case& c)
    {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString root = dir.path();
        Disks disks;
        // Replaces every "@" with the folder's path: "@/work/old.pdf" becomes root +
        // "/work/old.pdf".
        const auto withRoot = [&root](QString text) { return text.replace('@', root); };
        // Only link targets need the replacement, since Make joins paths to root itself.
        const auto make = [&](Entry entry) {
            entry.link = withRoot(entry.link);
            return Make(root, entry, disks);
        };
        // home and work are made first, so every case's entries can lie under them.
        std::vector<Entry> before = { Folder("home"), Folder("work") };
        before.insert(before.end(), c.before.begin(), c.before.end());
        for (const Entry& entry : before) {
            // A case this machine cannot build is left after a printed note and counts as passed.
            if (const QString lacking = make(entry); !lacking.isEmpty()) {
                std::printf("Skipped \"%s\": this machine gives no %s.\n", c.what, qPrintable(lacking));
                return;
            }
        }
        // Set after the entries exist and before the help opens, so relative names typed in the
        // print dialog resolve against this home.
        const ScopedVariable home("HOME", (root + "/home").toUtf8().constData());
        const WorkingFolder working(root + "/work");
        const auto help = ShowHelp();
        int dialogs = 0;
        ModalAnswer answer(
            [&](QWidget* dialog) {
                if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                    // A box that is not a question, such as a refusal or a failure, gets OK. An
                    // unanswered question is only hidden.
                    if (box->icon() != QMessageBox::Question)
                        ModalAnswer::pressButton(box, "OK");
                    else if (c.answer == Answer::Yes) {
                        ModalAnswer::pressButton(box, "Yes");
                        // Applied right after the Yes, between the question and the write, so the
                        // handler finds the name changed since it asked.
                        for (const Entry& entry : c.meanwhile) {
                            // A file or link at the path is removed first, since Make cannot make
                            // one over it. A folder is left in place, and its entry only changes
                            // its mode or ACL.
                            if (!entry.folder)
                                std::filesystem::remove((root + '/' + entry.path).toStdString());
                            make(entry);
                        }
                    } else
                        box->hide();
                } else if (++dialogs == 1) {
                    // The first print dialog gets the typed name. Any later one, which comes back
                    // after a refusal, is cancelled.
                    PrintedPdf::PrintToFile(dialog, withRoot(c.typed));
                } else {
                    ModalAnswer::pressButton(dialog, "Cancel");
                }
            },
            // A box more than told, or two, fails the comparison below instead of hanging the test.
            static_cast<int>(c.texts.size()) + 2);
        {
            // Points at a folder that does not exist, so printing that needs a temporary folder
            // fails.
            const ScopedVariable noTemporaryFolder("TMPDIR", (root + "/no-temporary-folder").toUtf8().constData());
            const Umask umask(c.umask);
            const OrdinaryFileRights ordinary;
            std::optional<FileSizeLimit> limit;
            // A value of 0 means no limit.
            if (c.fileSizeLimit > 0)
                limit.emplace(c.fileSizeLimit);
            // The scope ends right after the print, so the umask, the limit and TMPDIR are back to
            // the test's own before the snapshot.
            MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
        }
        QStringList texts;
        for (const QString& text : c.texts)
            texts << withRoot(text);
        EXPECT_EQ(answer.texts(), texts);
        QStringList after;
        // Describe runs before withRoot, so "@" is replaced in both the path and a link's target.
        for (const auto& entry : c.after)
            after << withRoot(Describe(entry));
        after.sort();
        EXPECT_EQ(Snapshot(root), after);
        // After every case the help window is closed, whatever the print did.
        EXPECT_EQ(OpenHelp(), nullptr);
    }

    static QString Overwrite(const QString& name, const QString& linked = {})
    {
        // Example: Overwrite("@/home/current.pdf", "@/work/old.pdf") gives "@/home/current.pdf
        // (which is @/work/old.pdf) already exists.", with the question on the next line.
        return name + (linked.isEmpty() ? "" : " (which is " + linked + ")")
            + " already exists.\nDo you want to overwrite it?";
    }
    static QString NotWritable(const QString& name)
    {
        return "File " + name + " is not writable.\nPlease choose a different file name.";
    }
    static QString NotThere(const QString& name, const QString& folder)
    {
        return "Can't print to \"" + name + "\": the folder \"" + folder + "\" is not there.";
    }
};

TEST_F(PrintingToAFile, ARelativeNameIsTakenFromTheHomeFolderAndOnlyAYesReplacesAFile)
{
    // Read once, before any Umask of a case, so it reflects the process's own umask.
    const int created = NewFileMode();
    // The first two cases type the same relative name. A file only in the working folder is not
    // asked about and stays, and the printout is made in home with the umask's mode. Under a umask
    // of 0277, a new file gets 0666 & ~0277 = 0400, while an existing file keeps its 0600. A link
    // put in place after the Yes ends in the message, and other.pdf keeps its text.
    const Case cases[] = {
        { .what = "a relative name of a file in the working folder alone",
            .before = { File("work/report.pdf", "the working folder's") },
            .typed = "report.pdf",
            .texts = { "Print" },
            .after = { File("work/report.pdf", "the working folder's"), Printout("home/report.pdf", created) } },
        { .what = "a relative name of a file in the home folder alone",
            .before = { File("home/report.pdf", "old") },
            .typed = "report.pdf",
            .texts = { "Print", Overwrite("@/home/report.pdf") },
            .after = { Printout("home/report.pdf", 0644) } },
        { .what = "an existing file, the question closed without an answer",
            .before = { File("work/old.pdf", "old") },
            .typed = "@/work/old.pdf",
            .answer = Answer::Unanswered,
            .texts = { "Print", Overwrite("@/work/old.pdf"), "Print" },
            .after = { File("work/old.pdf", "old") } },
        { .what = "a write-only file of the user's",
            .before = { File("work/drop.pdf", "old", 0200) },
            .typed = "@/work/drop.pdf",
            .texts = { "Print", Overwrite("@/work/drop.pdf") },
            .after = { Printout("work/drop.pdf", 0200) } },
        { .what = "a read-only file of the user's",
            .before = { File("work/kept.pdf", "kept", 0444) },
            .typed = "@/work/kept.pdf",
            .texts = { "Print", NotWritable("@/work/kept.pdf"), "Print" },
            .after = { File("work/kept.pdf", "kept", 0444) } },
        { .what = "the user's own file with the set-group-id bit",
            .before = { File("work/team.pdf", "old", 02664) },
            .typed = "@/work/team.pdf",
            .texts = { "Print", Overwrite("@/work/team.pdf") },
            .after = { Printout("work/team.pdf", 02664) } },
        { .what = "a new file under a umask that leaves new files read-only to their owner too",
            .typed = "strict.pdf",
            .texts = { "Print" },
            .after = { Printout("home/strict.pdf", 0400) },
            .umask = 0277 },
        { .what = "the user's own file under that umask",
            .before = { File("home/own.pdf", "old", 0600) },
            .typed = "own.pdf",
            .texts = { "Print", Overwrite("@/home/own.pdf") },
            .after = { Printout("home/own.pdf", 0600) },
            .umask = 0277 },
        { .what = "the file asked about, put aside for a link once the Yes is given",
            .before = { File("work/mine.pdf", "mine"), File("work/other.pdf", "other") },
            .typed = "@/work/mine.pdf",
            .texts = { "Print", Overwrite("@/work/mine.pdf"),
                "Can't print to the file \"@/work/mine.pdf\": the name no longer holds the file that was chosen." },
            .after = { Link("work/mine.pdf", "@/work/other.pdf"), File("work/other.pdf", "other") },
            .meanwhile = { Link("work/mine.pdf", "@/work/other.pdf") } },
        { .what = "the folder moved away once the Yes is given, and a link to another put in its place",
            .before = { Folder("work/docs"), File("work/docs/mine.pdf", "mine"), Folder("work/other"),
                File("work/other/mine.pdf", "other's") },
            .typed = "@/work/docs/mine.pdf",
            .texts = { "Print", Overwrite("@/work/docs/mine.pdf") },
            .after = { Printout("work/moved/mine.pdf", 0644), File("work/other/mine.pdf", "other's"),
                Link("work/docs", "@/work/other") },
            .meanwhile = { Moved("work/docs", "work/moved"), Link("work/docs", "@/work/other") } },
    };
    for (const auto& c : cases)
        Print(c);
}

TEST_F(PrintingToAFile, ASymbolicLinkIsPrintedThroughAndStays)
{
    // A relative target is resolved from the link's folder. In "x/../thesis.pdf", x leads to
    // docs/sub, so ".." from it is docs: the file written is home/docs/thesis.pdf, not the
    // home/thesis.pdf the text alone suggests.
    const Case cases[] = {
        { .what = "a link whose target is not there yet, relative to the link's folder",
            .before = { Folder("home/printouts"), Link("home/help.pdf", "printouts/help.pdf") },
            .typed = "@/home/help.pdf",
            .texts = { "Print" },
            .after
            = { Link("home/help.pdf", "printouts/help.pdf"), Printout("home/printouts/help.pdf", NewFileMode()) } },
        { .what = "a link to an existing file",
            .before = { File("work/old.pdf", "old", 0640), Link("home/current.pdf", "@/work/old.pdf") },
            .typed = "current.pdf",
            .texts = { "Print", Overwrite("@/home/current.pdf", "@/work/old.pdf") },
            .after = { Link("home/current.pdf", "@/work/old.pdf"), Printout("work/old.pdf", 0640) } },
        { .what = "a link whose target steps back out of a folder link, named by the file it leads to",
            .before = { Folder("home/docs/sub"), File("home/docs/thesis.pdf", "thesis"), Link("home/x", "docs/sub"),
                Link("home/current.pdf", "x/../thesis.pdf") },
            .typed = "current.pdf",
            .texts = { "Print", Overwrite("@/home/current.pdf", "@/home/docs/thesis.pdf") },
            .after = { Printout("home/docs/thesis.pdf", 0644), Link("home/x", "docs/sub"),
                Link("home/current.pdf", "x/../thesis.pdf") } },
        { .what = "a name that steps back out of a folder link on its way, named by the file it leads to",
            .before = { Folder("home/docs/sub"), File("home/docs/thesis.pdf", "thesis"), Link("home/x", "docs/sub") },
            .typed = "x/../thesis.pdf",
            .texts = { "Print", Overwrite("@/home/x/../thesis.pdf", "@/home/docs/thesis.pdf") },
            .after = { Printout("home/docs/thesis.pdf", 0644), Link("home/x", "docs/sub") } },
        { .what = "a link whose target's folder is missing",
            .before = { Link("home/lost.pdf", "gone/help.pdf") },
            .typed = "lost.pdf",
            .texts = { "Print", NotThere("@/home/lost.pdf", "@/home/gone"), "Print" },
            .after = { Link("home/lost.pdf", "gone/help.pdf") } },
        { .what = "a loop of links",
            .before = { Link("home/loop.pdf", "loop.pdf") },
            .typed = "loop.pdf",
            .texts = { "Print", "Can't print to \"@/home/loop.pdf\": Too many levels of symbolic links.", "Print" },
            .after = { Link("home/loop.pdf", "loop.pdf") } },
    };
    for (const auto& c : cases)
        Print(c);
}

TEST_F(PrintingToAFile, APrintoutThatFailsLeavesWhatWasThereAndSaysWhy)
{
    // As on a full disk: the printout's first kilobytes are written, the rest is not.
    const QString tooLarge = "Can't finish printing to the file \"@/home/help.pdf\": File too large.";
    // A new file under the limit leaves nothing behind, not even a partial file. Over an existing
    // file, the old text stays.
    const Case cases[] = {
        { .what = "a new file", .typed = "help.pdf", .texts = { "Print", tooLarge }, .fileSizeLimit = 4096 },
        { .what = "over an existing file",
            .before = { File("home/help.pdf", "old") },
            .typed = "help.pdf",
            .texts = { "Print", Overwrite("@/home/help.pdf"), tooLarge },
            .after = { File("home/help.pdf", "old") },
            .fileSizeLimit = 4096 },
    };
    for (const auto& c : cases)
        Print(c);
}

TEST_F(PrintingToAFile, AFileThatAReplacementWouldChangeIsWrittenInPlaceAndStaysWhatItWas)
{
    // Skipped unless running as root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users' files are made as root";
    // -1 keeps the test's own id: colleagues are in the user's group, and anotherGroup is the
    // user's own file under another group.
    const Owner colleagues { kColleague, -1 }; // in the user's group
    const Owner theirs { kColleague, kColleague };
    const Owner anotherGroup { -1, kColleague };
    const QString team = "@/work/team.pdf";
    // The file must keep its owner, group, mode, attribute and second name. Where it has two
    // names, both must show the printout with 2 links, so the write went into the one file. An old
    // file longer than the printout must not leave text past its end, which would read "damaged".
    // Where the write fails, "old" stays under both names.
    const Case cases[] = {
        // One thing each that a replacement would change.
        { .what = "a colleague's file, in the user's own group",
            .before = { File("work/team.pdf", "old", 0664, colleagues) },
            .typed = team,
            .texts = { "Print", Overwrite(team) },
            .after = { Printout("work/team.pdf", 0664, colleagues) } },
        { .what = "the user's own file, of another group",
            .before = { File("work/team.pdf", "old", 0664, anotherGroup) },
            .typed = team,
            .texts = { "Print", Overwrite(team) },
            .after = { Printout("work/team.pdf", 0664, anotherGroup) } },
        { .what = "the user's own file, with a second name",
            .before = { File("work/team.pdf", "old"), SecondName("home/team.pdf", "work/team.pdf") },
            .typed = team,
            .texts = { "Print", Overwrite(team) },
            .after = { WithLinks(Printout("work/team.pdf", 0644), 2), WithLinks(Printout("home/team.pdf", 0644), 2) } },
        { .what = "the user's own file, with an attribute of its users' own",
            .before = { WithAttribute(File("work/team.pdf", "old"), "user.project=orvane") },
            .typed = team,
            .texts = { "Print", Overwrite(team) },
            .after = { WithAttribute(Printout("work/team.pdf", 0644), "user.project=orvane") } },
        { .what = "the user's own file with a second name, its set-group-id bit, which writing takes away",
            .before = { File("work/team.pdf", "old", 02775), SecondName("home/team.pdf", "work/team.pdf") },
            .typed = team,
            .texts = { "Print", Overwrite(team) },
            .after
            = { WithLinks(Printout("work/team.pdf", 02775), 2), WithLinks(Printout("home/team.pdf", 02775), 2) } },
        // What writing in place must take care of.
        { .what = "an old file longer than the printout, written in place",
            .before = { File("work/team.pdf", QString(200000, 'o'), 0664, colleagues) },
            .typed = team,
            .texts = { "Print", Overwrite(team) },
            .after = { Printout("work/team.pdf", 0664, colleagues) } },
        { .what = "a disk too full for the printout, under a file written in place",
            .before = { Disk("disk", kSmallDisk), File("disk/team.pdf", "old", 0664, colleagues) },
            .typed = "@/disk/team.pdf",
            .texts = { "Print", Overwrite("@/disk/team.pdf"),
                "Can't finish printing to the file \"@/disk/team.pdf\": No space left on device." },
            .after = { File("disk/team.pdf", "old", 0664, colleagues) } },
        { .what = "another user's file that all may write, in a sticky folder that everyone shares",
            .before = { Folder("shared", 01777, { kSomeoneElse, kSomeoneElse }),
                File("shared/theirs.pdf", "theirs", 0666, theirs) },
            .typed = "@/shared/theirs.pdf",
            .texts = { "Print", Overwrite("@/shared/theirs.pdf") },
            .after = { Printout("shared/theirs.pdf", 0666, theirs) } },
        { .what = "a colleague's file that the group may write, with a second name",
            .before = { File("work/team.pdf", "old", 0664, colleagues), SecondName("home/team.pdf", "work/team.pdf") },
            .typed = team,
            .texts = { "Print", Overwrite(team) },
            .after = { WithLinks(Printout("work/team.pdf", 0664, colleagues), 2),
                WithLinks(Printout("home/team.pdf", 0664, colleagues), 2) } },
        { .what = "the user's own file in a folder that takes no new file",
            .before = { Folder("closed", 0555), File("closed/mine.pdf", "mine", 0640) },
            .typed = "@/closed/mine.pdf",
            .texts = { "Print", Overwrite("@/closed/mine.pdf") },
            .after = { Printout("closed/mine.pdf", 0640) } },
        { .what = "a new name in a folder that takes no new file",
            .before = { Folder("closed", 0555) },
            .typed = "@/closed/new.pdf",
            .texts = { "Print",
                "Can't print to \"@/closed/new.pdf\": no new file can be made in the folder \"@/closed\".", "Print" } },
        { .what = "the file-size limit, as on a full disk, over a file written in place",
            .before = { File("work/team.pdf", "old", 0664, colleagues), SecondName("home/team.pdf", "work/team.pdf") },
            .typed = team,
            .texts
            = { "Print", Overwrite(team), "Can't finish printing to the file \"" + team + "\": File too large." },
            .after = { WithLinks(File("work/team.pdf", "old", 0664, colleagues), 2),
                WithLinks(File("home/team.pdf", "old", 0664, colleagues), 2) },
            .fileSizeLimit = 4096 },
    };
    for (const auto& c : cases)
        Print(c);
}

TEST_F(PrintingToAFile, ALinkThatAnotherUserMadeInASharedFolderIsFollowedOnlyAsTheSystemWouldFollowIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "other users' links are made as root";
    const Owner theirs { kColleague, kColleague };
    const Owner sharedFoldersOwner { kSomeoneElse, kSomeoneElse };
    // A sticky folder that everyone may write, as /tmp.
    const Entry shared = Folder("shared", 01777, sharedFoldersOwner);
    const Entry thesis = File("home/thesis.pdf", "thesis");
    const Entry docs = Folder("home/docs");
    const Entry docsThesis = File("home/docs/thesis.pdf", "thesis");
    const Entry theirDocsLink = Link("shared/share", "@/home/docs", theirs);
    // Says "it" when the typed name is itself the link, and otherwise quotes the link found on the
    // way. Example: planted("@/home/mine.pdf", "@/shared/theirs.pdf") blames
    // "@/shared/theirs.pdf".
    const auto planted = [](const QString& typed, const QString& link) {
        return "Can't print to \"" + typed + "\": " + (link == typed ? "it" : '"' + link + '"')
            + " is a link that another user made in the shared folder \"@/shared\".";
    };
    // The cases draw the line: a link is refused only when it lies in a folder that is both sticky
    // and writable by all, and belongs neither to the user nor to the folder's owner. Another
    // user's link in the 0777 folder without the sticky bit, or in the 01775 folder that only a
    // group may write, is followed.
    const Case cases[] = {
        { .what = "another user's link there to the user's own file",
            .before = { shared, thesis, Link("shared/report.pdf", "@/home/thesis.pdf", theirs) },
            .typed = "@/shared/report.pdf",
            .texts = { "Print", planted("@/shared/report.pdf", "@/shared/report.pdf"), "Print" },
            .after = { thesis, Link("shared/report.pdf", "@/home/thesis.pdf", theirs) } },
        { .what = "another user's link there to where no file is yet",
            .before = { shared, Folder("home/printouts"), Link("shared/new.pdf", "@/home/printouts/new.pdf", theirs) },
            .typed = "@/shared/new.pdf",
            .texts = { "Print", planted("@/shared/new.pdf", "@/shared/new.pdf"), "Print" },
            .after = { Link("shared/new.pdf", "@/home/printouts/new.pdf", theirs) } },
        { .what = "the user's own link to another user's link there",
            .before = { shared, thesis, Link("shared/theirs.pdf", "@/home/thesis.pdf", theirs),
                Link("home/mine.pdf", "@/shared/theirs.pdf") },
            .typed = "mine.pdf",
            .texts = { "Print", planted("@/home/mine.pdf", "@/shared/theirs.pdf"), "Print" },
            .after = { thesis, Link("shared/theirs.pdf", "@/home/thesis.pdf", theirs),
                Link("home/mine.pdf", "@/shared/theirs.pdf") } },
        { .what = "the user's own link there",
            .before = { shared, thesis, Link("shared/mine.pdf", "@/home/thesis.pdf") },
            .typed = "@/shared/mine.pdf",
            .texts = { "Print", Overwrite("@/shared/mine.pdf", "@/home/thesis.pdf") },
            .after = { Printout("home/thesis.pdf", 0644), Link("shared/mine.pdf", "@/home/thesis.pdf") } },
        { .what = "a link there of the shared folder's owner",
            .before = { shared, thesis, Link("shared/theirs.pdf", "@/home/thesis.pdf", sharedFoldersOwner) },
            .typed = "@/shared/theirs.pdf",
            .texts = { "Print", Overwrite("@/shared/theirs.pdf", "@/home/thesis.pdf") },
            .after = { Printout("home/thesis.pdf", 0644),
                Link("shared/theirs.pdf", "@/home/thesis.pdf", sharedFoldersOwner) } },
        { .what = "another user's folder link there, on the way to an existing file",
            .before = { shared, docs, docsThesis, theirDocsLink },
            .typed = "@/shared/share/thesis.pdf",
            .texts = { "Print", planted("@/shared/share/thesis.pdf", "@/shared/share"), "Print" },
            .after = { docsThesis, theirDocsLink } },
        { .what = "another user's folder link there, on the way to a new name",
            .before = { shared, docs, theirDocsLink },
            .typed = "@/shared/share/new.pdf",
            .texts = { "Print", planted("@/shared/share/new.pdf", "@/shared/share"), "Print" },
            .after = { theirDocsLink } },
        { .what = "the user's own link whose target runs through another user's folder link there",
            .before = { shared, docs, Folder("home/docs/sub"), File("home/docs/sub/thesis.pdf", "thesis"),
                theirDocsLink, Link("home/go", "@/shared/share/sub") },
            .typed = "go/thesis.pdf",
            .texts = { "Print", planted("@/home/go/thesis.pdf", "@/shared/share"), "Print" },
            .after
            = { File("home/docs/sub/thesis.pdf", "thesis"), theirDocsLink, Link("home/go", "@/shared/share/sub") } },
        { .what = "the user's own folder link there",
            .before = { shared, docs, docsThesis, Link("shared/mine", "@/home/docs") },
            .typed = "@/shared/mine/thesis.pdf",
            .texts = { "Print", Overwrite("@/shared/mine/thesis.pdf", "@/home/docs/thesis.pdf") },
            .after = { Printout("home/docs/thesis.pdf", 0644), Link("shared/mine", "@/home/docs") } },
        { .what = "a folder link there of the shared folder's owner",
            .before = { shared, docs, docsThesis, Link("shared/owners", "@/home/docs", sharedFoldersOwner) },
            .typed = "@/shared/owners/thesis.pdf",
            .texts = { "Print", Overwrite("@/shared/owners/thesis.pdf", "@/home/docs/thesis.pdf") },
            .after
            = { Printout("home/docs/thesis.pdf", 0644), Link("shared/owners", "@/home/docs", sharedFoldersOwner) } },
        { .what = "another user's folder link in a folder that everyone may write, not sticky",
            .before
            = { Folder("open", 0777, sharedFoldersOwner), docs, docsThesis, Link("open/docs", "@/home/docs", theirs) },
            .typed = "@/open/docs/thesis.pdf",
            .texts = { "Print", Overwrite("@/open/docs/thesis.pdf", "@/home/docs/thesis.pdf") },
            .after = { Printout("home/docs/thesis.pdf", 0644), Link("open/docs", "@/home/docs", theirs) } },
        { .what = "another user's link in a sticky folder that a group alone may write, of a third user",
            .before = { Folder("team", 01775, sharedFoldersOwner), thesis,
                Link("team/report.pdf", "@/home/thesis.pdf", theirs) },
            .typed = "@/team/report.pdf",
            .texts = { "Print", Overwrite("@/team/report.pdf", "@/home/thesis.pdf") },
            .after = { Printout("home/thesis.pdf", 0644), Link("team/report.pdf", "@/home/thesis.pdf", theirs) } },
    };
    for (const auto& c : cases)
        Print(c);
}

TEST_F(PrintingToAFile, ANameThatLeadsToNoFileSaysWhy)
{
    // One name of 304 characters, longer than a single file name may be on common file systems.
    const QString longName = QString(300, 'x') + ".pdf";
    // The tilde is not expanded, so "~" is an ordinary folder name under home, which does not
    // exist.
    const Case cases[] = {
        { .what = "a folder on the way that is not there",
            .typed = "no-such/help.pdf",
            .texts = { "Print", NotThere("@/home/no-such/help.pdf", "@/home/no-such"), "Print" } },
        { .what = "a tilde typed for the home folder, which names a folder of its own",
            .typed = "~/help.pdf",
            .texts = { "Print", NotThere("@/home/~/help.pdf", "@/home/~"), "Print" } },
        { .what = "a name longer than the file system takes",
            .typed = longName,
            .texts = { "Print", "Can't print to \"@/home/" + longName + "\": File name too long.", "Print" } },
    };
    for (const auto& c : cases)
        Print(c);
}

TEST_F(PrintingToAFile, AJobThatTheDiskOrTheFolderTurnsDownSaysWhy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "disks of a test's own are mounted, and a folder closed behind the user, as root";
    // A disk of 1 KiB blocks with four left free: room for a hidden folder where the file system makes no file
    // without a name, and for the printout's first kilobytes, not for all of it.
    constexpr long kBlocksDisk = 1024 * 1024;
    // A 1 MiB disk filled until 4 KiB remain free.
    const Entry nearlyFull = Disk("disk", kBlocksDisk, SmallDisk::Kind::Blocks, 4 * 1024);
    const QString noSpace = "Can't finish printing to the file \"@/disk/help.pdf\": No space left on device.";
    // In the last case the folder is made mode 0 after the Yes, so the write that follows finds it
    // closed, and the old file stays as it was.
    const Case cases[] = {
        { .what = "a new file on a nearly full disk",
            .before = { nearlyFull },
            .typed = "@/disk/help.pdf",
            .texts = { "Print", noSpace } },
        { .what = "the user's own file on a nearly full disk",
            .before = { nearlyFull, File("disk/help.pdf", "old") },
            .typed = "@/disk/help.pdf",
            .texts = { "Print", Overwrite("@/disk/help.pdf"), noSpace },
            .after = { File("disk/help.pdf", "old") } },
        { .what = "a new file on a disk of memory too small for it",
            .before = { Disk("disk", kSmallDisk) },
            .typed = "@/disk/help.pdf",
            .texts = { "Print", noSpace } },
        { .what = "a folder that can no longer be searched once the Yes is given",
            .before = { Folder("work/locked"), File("work/locked/mine.pdf", "mine") },
            .typed = "@/work/locked/mine.pdf",
            .texts = { "Print", Overwrite("@/work/locked/mine.pdf"),
                "Can't print to the file \"@/work/locked/mine.pdf\": Permission denied." },
            .after = { File("work/locked/mine.pdf", "mine") },
            .meanwhile = { Folder("work/locked", 0) } },
    };
    for (const auto& c : cases)
        Print(c);
}

bool TheTemporaryFolderKeepsAcls()
{
    QTemporaryDir dir;
    const QString probe = dir.filePath("probe");
    std::ofstream(probe.toStdString()) << "probe";
    // A named user entry with a mask, which only a file system that keeps POSIX ACLs accepts. The
    // probe lies where the cases' folders lie, under QTemporaryDir.
    return PosixAcl::Set(probe, "user::rw-,user:1234:r--,group::r--,mask::r--,other::---");
}

TEST_F(PrintingToAFile, AnAclStaysWithItsFileAndANewFileTakesItsFoldersDefault)
{
    if (!TheTemporaryFolderKeepsAcls())
        GTEST_SKIP() << "the temporary folder's file system keeps no ACL";
    const QString sharedWithAColleague = "user::rw-,user:1234:rw-,group::r--,mask::rw-,other::---";
    const QString aTeamMayWrite = "user::rw-,group::r--,group:1234:rw-,mask::rw-,other::---";
    // The second case names "team" twice: the file is made before the folder's default ACL is set,
    // so it has none, and the printout must not give it one. The new file's 0660 follows from the
    // default ACL's user rw-, mask rw- and other ---.
    const Case cases[] = {
        { .what = "the user's file shared with a colleague by an ACL",
            .before = { WithAcl(File("work/shared.pdf", "old", 0660), sharedWithAColleague) },
            .typed = "@/work/shared.pdf",
            .texts = { "Print", Overwrite("@/work/shared.pdf") },
            .after = { WithAcl(Printout("work/shared.pdf", 0660), sharedWithAColleague) } },
        { .what = "the user's own file without an ACL, made before its folder's default ACL was set",
            .before = { Folder("team"), File("team/mine.pdf", "old", 0640), Folder("team", 0755, {}, aTeamMayWrite) },
            .typed = "@/team/mine.pdf",
            .texts = { "Print", Overwrite("@/team/mine.pdf") },
            .after = { Printout("team/mine.pdf", 0640) } },
        { .what = "a new file in a folder whose default ACL lets a team write",
            .before = { Folder("team", 0755, {}, aTeamMayWrite) },
            .typed = "@/team/new.pdf",
            .texts = { "Print" },
            .after = { WithAcl(Printout("team/new.pdf", 0660), aTeamMayWrite) } },
    };
    for (const auto& c : cases)
        Print(c);
}

TEST_F(PrintingToAFile, ANameAsLongAsAPathMayBeIsPrinted)
{
    // A few bytes short of the longest path the system takes, so that nothing the printing makes may be longer
    // than the name typed.
    constexpr int kLength = PATH_MAX - 6;
    // A QTemporaryDir path has the same length as the folder Print makes, as both come from the
    // default template; the 1 is the slash after it.
    const int fixed = static_cast<int>(QTemporaryDir().path().size()) + 1; // the test's folder and a slash
    const QString name = "help.pdf";
    // The characters left for the last folder name once the folders so far, a slash and the file
    // name are counted.
    const auto rest = [&](const QString& folder) { return kLength - fixed - folder.size() - 1 - name.size(); };
    QString folder = "long";
    // Folder names of 200 characters are added while more than 250 remain, so no single name
    // exceeds 250. The last name then takes rest - 1 characters and its slash the final one,
    // making root + "/" + file exactly kLength long: 4090 where PATH_MAX is 4096.
    while (rest(folder) > 250)
        folder += '/' + QString(200, 'd');
    folder += '/' + QString(rest(folder) - 1, 'd');
    const QString file = folder + '/' + name;
    const Case cases[] = {
        { .what = "a new file",
            .before = { Folder(folder) },
            .typed = "@/" + file,
            .texts = { "Print" },
            .after = { Printout(file, NewFileMode()) } },
        { .what = "over an existing file",
            .before = { Folder(folder), File(file, "old", 0640) },
            .typed = "@/" + file,
            .texts = { "Print", Overwrite("@/" + file) },
            .after = { Printout(file, 0640) } },
    };
    for (const auto& c : cases)
        Print(c);
}

} // namespace
