// Printing the help: the handler's steps against a printer stand-in, and real prints through the print dialog from
// the help window's own File menu: the whole help to a PDF file, a file that cannot take it all, and names that are
// no regular file.
#include "info/HelpPrinting.h"

#include "info/Help.h"
#include "info/HelpText.h"
#include "platform/core/Dialogs.h"
#include "tests/gui/info/HelpFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MenuAction.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/PrintedPdf.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using platform::Integer;

// What the handler asked of the printing, in order.
std::vector<std::string> gCalls;
bool gCancel = false;
int gBlocks = 0; // how many blocks the stand-in's text takes
bool gEndFails = false;

bool HelpIsOpen()
{
    return platform::RuntimeGetImplicitWindow("Help.Help") != nullptr;
}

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
        gCalls.push_back(HelpIsOpen() ? "EndJob, the help open" : "EndJob, no help open");
        if (gEndFails)
            platform::RuntimeMsgBox("Can't finish printing to the stand-in.");
    }
};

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

struct StandInPrinting
{
    static std::shared_ptr<StandInGraphics> OpenPrinterDialog()
    {
        gCalls.push_back("dialog");
        return gCancel ? nullptr : std::make_shared<StandInGraphics>();
    }
    static std::shared_ptr<StandInPrinter> StyledTextPrinter(
        const platform::TextArea& area, const std::shared_ptr<StandInGraphics>&, Integer width)
    {
        const auto help = platform::RuntimeCheckCast<Help>(platform::RuntimeGetImplicitWindow("Help.Help"));
        const bool helpText = help && help->EditField1().get() == &area && area.Text() == HelpText::kText;
        gCalls.push_back(
            std::string(helpText ? "the open help's text" : "another text") + " at width " + std::to_string(width));
        return std::make_shared<StandInPrinter>(StandInPrinter { gBlocks });
    }
};

TEST_F(HelpTest, PrintingDrawsOneBlockToAPageEndsTheJobAndClosesTheHelpWindowWhateverHappens)
{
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
        if (c.helpOpen) {
            ASSERT_NE(ShowHelp(), nullptr);
        }
        gCalls.clear();
        gCancel = c.cancel;
        gBlocks = c.blocks;
        gEndFails = c.endFails;
        bool helpOpenAtTheMessage = false;
        ModalAnswer message([&](QWidget* box) {
            helpOpenAtTheMessage = HelpIsOpen();
            ModalAnswer::pressButton(box, "OK");
        });
        EXPECT_TRUE(HelpPrinting::PrintHelpWith<StandInPrinting>());
        std::vector<std::string> expected = c.cancel ? std::vector<std::string> { "dialog" } : prepared;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(gCalls, expected);
        // The failure is said while the help is up, and the help closes all the same.
        EXPECT_EQ(
            message.texts(), c.endFails ? QStringList { "Can't finish printing to the stand-in." } : QStringList {});
        EXPECT_EQ(helpOpenAtTheMessage, c.endFails);
        EXPECT_EQ(OpenHelp(), nullptr);
        EXPECT_EQ(HelpWindowsShown(), 0);
    }
}

// Answers the print dialog by printing to the file at `path`, and each message box with OK.
std::function<void(QWidget*)> PrintTo(const QString& path)
{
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
    ModalAnswer answer(PrintTo(pdf), 2);
    MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
    EXPECT_EQ(answer.texts(), QStringList { "Print" }) << "the print dialog alone, no message";
    EXPECT_EQ(OpenHelp(), nullptr);
    EXPECT_EQ(HelpWindowsShown(), 0);

    // The help fits on one page: every heading on a line of its own, and every word of the help in order.
    ASSERT_EQ(PrintedPdf::PageCount(pdf), 1);
    const auto pages = PrintedPdf::PageLines(pdf);
    ASSERT_EQ(pages.size(), 1);
    for (const char* heading : { "Introduction:", "Control Panel:", "Hot Key:", "Notes:", "Icon Credit:" })
        EXPECT_EQ(pages[0].count(heading), 1) << heading;
    EXPECT_EQ(Words(pages[0].join(' ')), Words(QString::fromUtf8(HelpText::kText.data(), HelpText::kText.size())));
}

TEST_F(HelpTest, PrintingToAFileThatCannotTakeTheWholeHelpSaysSoBeforeTheWindowCloses)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("help.pdf");
    const auto help = ShowHelp();
    bool helpOpenAtTheMessage = false;
    ModalAnswer answer(
        [&](QWidget* dialog) {
            if (qobject_cast<QMessageBox*>(dialog))
                helpOpenAtTheMessage = HelpIsOpen();
            PrintTo(pdf)(dialog);
        },
        2);
    {
        // As on a full disk: the printout's first kilobytes are written, the rest is not.
        const FileSizeLimit limit(4096);
        MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
    }
    EXPECT_EQ(answer.texts(), (QStringList { "Print", "Can't finish printing to the file \"" + pdf + "\"." }));
    EXPECT_TRUE(helpOpenAtTheMessage);
    EXPECT_EQ(OpenHelp(), nullptr);
    EXPECT_EQ(HelpWindowsShown(), 0);
}

// Ends the test run, saying why, when a writer still waits for a reader of the FIFO after a minute: a print that
// opened the FIFO would otherwise hang the run instead of failing.
class FifoWatch
{
public:
    explicit FifoWatch(const QString& fifo)
        : m_thread([this, fifo = fifo.toStdString()] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, std::chrono::minutes(1), [this] { return m_done; })) {
                std::fprintf(stderr, "The print opened the FIFO %s and waits for a reader.\n", fifo.c_str());
                std::_Exit(EXIT_FAILURE);
            }
        })
    { }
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
    explicit WorkingFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(m_old); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    const QString m_old = QDir::currentPath();
};

TEST_F(HelpTest, ANameThatIsNoRegularFileIsTurnedDownInThePrintDialogAndNothingOpensIt)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    const QString folder = dir.filePath("folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder));
    const FifoWatch watch(fifo);
    struct Case
    {
        const char* what;
        QString typed;
        bool fromTheWorkingFolder; // typed relative to the folder of the FIFO
    };
    const Case cases[] = {
        { "a FIFO without a reader", fifo, false },
        { "a FIFO named from the working folder", "fifo", true },
        { "a device that takes nothing", "/dev/full", false },
        { "a folder", folder, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<WorkingFolder> working;
        if (c.fromTheWorkingFolder)
            working.emplace(dir.path());
        const auto help = ShowHelp();
        // Print with the name, OK on the message, and the dialog still up for another name: Cancel.
        int answers = 0;
        ModalAnswer answer(
            [&](QWidget* dialog) {
                if (++answers == 3)
                    ModalAnswer::pressButton(dialog, "Cancel");
                else
                    PrintTo(c.typed)(dialog);
            },
            3);
        MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
        EXPECT_EQ(answer.texts(),
            (QStringList { "Print", "Can't print to \"" + c.typed + "\": it is not a regular file.", "Print" }));
        EXPECT_EQ(OpenHelp(), nullptr) << "a cancel closes the help";
    }
}

} // namespace
