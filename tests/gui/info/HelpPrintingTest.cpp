// Printing the help: the handler's steps against a printer stand-in, and a real print to a PDF file through the
// print dialog, from the help window's own File menu.
#include "info/HelpPrinting.h"

#include "info/Help.h"
#include "info/HelpText.h"
#include "tests/gui/info/HelpFixture.h"
#include "tests/support/MenuAction.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/PrintedPdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Integer;

// What the handler asked of the printing, in order.
std::vector<std::string> gCalls;
bool gCancel = false;
int gBlocks = 0; // how many blocks the stand-in's text takes

struct StandInGraphics
{
    void SetTextFont(const platform::String& font) { gCalls.push_back("TextFont " + font); }
    void SetTextSize(float size) { gCalls.push_back("TextSize " + std::to_string(static_cast<int>(size))); }
    void SetForeColor(platform::Color color) { gCalls.push_back("ForeColor " + std::to_string(color)); }
    void SetBold(bool bold) { gCalls.push_back(bold ? "Bold on" : "Bold off"); }
    void NextPage() { gCalls.push_back("NextPage"); }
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

TEST_F(HelpTest, PrintingDrawsOneBlockToAPageAndClosesTheHelpWindowWhateverHappens)
{
    const std::vector<std::string> prepared = { "dialog", "TextFont Courier", "TextSize 10", "ForeColor 0", "Bold on",
        "the open help's text at width 492" };
    const std::string block = "DrawBlock 36,36,692";
    struct Case
    {
        const char* what;
        bool helpOpen, cancel;
        int blocks;
        std::vector<std::string> after; // what follows the preparations
    };
    const Case cases[] = {
        { "a text that fits in one block", false, false, 1, { block } },
        { "a text of three blocks, the help open before", true, false, 3,
            { block, "NextPage", block, "NextPage", block } },
        { "an empty text", false, false, 0, {} },
        { "cancelled with the help open", true, true, 0, {} },
        { "cancelled with no help open", false, true, 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.helpOpen) {
            ASSERT_NE(ShowHelp(), nullptr);
        }
        gCalls.clear();
        gCancel = c.cancel;
        gBlocks = c.blocks;
        EXPECT_TRUE(HelpPrinting::PrintHelpWith<StandInPrinting>());
        std::vector<std::string> expected = c.cancel ? std::vector<std::string> { "dialog" } : prepared;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(gCalls, expected);
        EXPECT_EQ(OpenHelp(), nullptr);
        EXPECT_EQ(HelpWindowsShown(), 0);
    }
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
    ModalAnswer answer([&](QWidget* dialog) { PrintedPdf::PrintToFile(dialog, pdf); });
    MenuAction(help->NativeWindow(), "&File", "Print Help")->trigger();
    EXPECT_EQ(answer.texts(), QStringList { "Print" });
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

} // namespace
