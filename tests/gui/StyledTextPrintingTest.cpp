// Printing a text area's styled text through the print dialog, to a PDF file read back as a person reads the
// printout: what is on each page, where, and in which font and colour.
#include "platform/core/Runtime.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/PrinterDialog.h"
#include "platform/ui/StyledTextPrinter.h"
#include "tests/gui/TextWindow.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/PrintedPdf.h"
#include "tests/support/ScopedVariable.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

// The help's layout: a block 492 units wide at 36,36 on each page.
constexpr Integer kWidth = 492;
constexpr Integer kLeft = 36;
constexpr Integer kTop = 36;

class StyledTextPrinting : public ::testing::Test
{
protected:
    void TearDown() override { TextWindow::CloseAll(); }

    // The page graphics of a job that the print dialog, answered as a person would, sends to the PDF file.
    std::shared_ptr<Graphics> OpenJob()
    {
        ModalAnswer answer([this](QWidget* dialog) { PrintedPdf::PrintToFile(dialog, pdf); });
        auto graphics = RuntimeOpenPrinterDialog(nullptr, nullptr);
        if (graphics)
            margin = graphics->Printer().pageLayout().paintRectPoints().topLeft();
        return graphics;
    }

    // Prints the text area one block of `height` to a page, as the help is printed, and ends the job. Returns
    // the number of blocks drawn.
    int Print(const TextArea& area, Integer height)
    {
        auto graphics = OpenJob();
        if (!graphics)
            return -1;
        const auto printer = area.styledTextPrinter(graphics, kWidth);
        int blocks = 0;
        while (!printer->Eof()) {
            printer->DrawBlock(kLeft, kTop, height);
            ++blocks;
            if (!printer->Eof())
                graphics->NextPage();
        }
        graphics->EndJob();
        return blocks;
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    QPointF margin; // where the printable area, the graphics' 0,0, begins on the page
};

TEST_F(StyledTextPrinting, LinesGoWholeOntoThePagesInOrderAtThePrintersOwnScale)
{
    const auto window = TextWindow::Open();
    std::string paragraph;
    for (int word = 1; word <= 120; ++word)
        paragraph += "word" + std::to_string(word) + " ";
    std::string text = paragraph + "\r";
    QStringList expected;
    for (int line = 1; line <= 150; ++line) {
        const std::string numbered = "Line " + std::to_string(line) + " of the printout";
        text += numbered + "\r";
        expected << QString::fromStdString(numbered);
    }
    window->Text()->SetText(text);

    const int blocks = Print(*window->Text(), 692);
    ASSERT_GE(blocks, 2) << "150 lines of 10 units and more need more than one page";
    ASSERT_EQ(PrintedPdf::PageCount(pdf), blocks) << "one block to a page, no page after the last";

    // Every line once, in order, none cut between two pages (a cut line would show on both).
    QStringList printed;
    const auto pages = PrintedPdf::PageLines(pdf);
    for (const auto& page : pages) {
        for (const QString& line : page) {
            if (line.startsWith("Line "))
                printed << line;
        }
    }
    EXPECT_EQ(printed, expected);
    for (int page = 0; page + 1 < pages.size(); ++page)
        EXPECT_EQ(pages[page].size(), pages[0].size()) << "page " << page + 1 << " is full";

    // Laid out in 72 units to the inch for the printer: the paragraph wraps within 492 points of the block's
    // left edge, and every block stays inside its 692 points.
    const double left = margin.x() + kLeft;
    const double top = margin.y() + kTop;
    for (int page = 1; page <= blocks; ++page) {
        for (const auto& word : PrintedPdf::Words(pdf, page)) {
            EXPECT_GE(word.left, left - 1) << word.text.toStdString() << " on page " << page;
            EXPECT_LE(word.right, left + kWidth + 1) << word.text.toStdString() << " on page " << page;
            EXPECT_GE(word.top, top - 1) << word.text.toStdString() << " on page " << page;
            EXPECT_LE(word.bottom, top + 692 + 1) << word.text.toStdString() << " on page " << page;
        }
    }
    const auto first = PrintedPdf::Words(pdf, 1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NEAR(first[0].left, left, 2) << "the block starts at 36 units";
    EXPECT_GT(pages[0].indexOf("Line 1 of the printout"), 1) << "the paragraph took several lines";
}

TEST_F(StyledTextPrinting, ALineTallerThanABlockIsDrawnAloneAndPrintingMovesOn)
{
    const auto window = TextWindow::Open();
    window->Text()->SetText("small one\rHi\rsmall two");
    // "Hi" in 300 points: one line three times as tall as the blocks below.
    QTextCursor tall(window->Edit()->document()->findBlockByNumber(1));
    tall.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat huge;
    huge.setFontPointSize(300);
    tall.mergeCharFormat(huge);

    EXPECT_EQ(Print(*window->Text(), 100), 3);
    EXPECT_EQ(PrintedPdf::PageLines(pdf), (QList<QStringList> { { "small one" }, { "Hi" }, { "small two" } }));
}

TEST_F(StyledTextPrinting, AnEmptyTextIsAtItsEndFromTheStart)
{
    const auto window = TextWindow::Open();
    window->Text()->SetText("");
    auto graphics = OpenJob();
    ASSERT_NE(graphics, nullptr);
    const auto printer = window->Text()->styledTextPrinter(graphics, kWidth);
    EXPECT_TRUE(printer->Eof());
    printer->DrawBlock(kLeft, kTop, 692);
    EXPECT_TRUE(printer->Eof());
}

TEST_F(StyledTextPrinting, HeadingsPrintBoldAndBlueAndTheRestAsTheTextShows)
{
    const auto window = TextWindow::Open();
    const auto area = window->Text();
    area->SetText("Hot Key:\rThe body of the section.");
    area->SetSelStart(0);
    area->SetSelLength(8);
    area->SetSelBold(true);
    area->SetSelTextColor(RuntimeRGBA(0, 0, 255, 0));
    ASSERT_EQ(Print(*area, 692), 1);

    QProcess fonts;
    fonts.start("pdffonts", { pdf });
    fonts.waitForFinished(30000);
    EXPECT_TRUE(fonts.readAllStandardOutput().contains("Bold")) << "the heading's weight is printed";

    // Blue ink lies on the heading's line alone; the body is printed dark.
    constexpr int dpi = 144;
    const QImage page = PrintedPdf::Page(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const auto words = PrintedPdf::Words(pdf, 1);
    ASSERT_GE(words.size(), 3);
    const double headingBottom = words[1].bottom * dpi / 72;
    int blue = 0, blueBelow = 0, dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor ink = page.pixelColor(x, y);
            if (ink.blue() > 200 && ink.red() < 80 && ink.green() < 80)
                ++(y <= headingBottom ? blue : blueBelow);
            else if (y > headingBottom && ink.red() < 80 && ink.green() < 80 && ink.blue() < 80)
                ++dark;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_EQ(blueBelow, 0);
    EXPECT_GT(dark, 20);
}

TEST_F(StyledTextPrinting, AJobDroppedBeforeItsEndLeavesNoFile)
{
    const auto window = TextWindow::Open();
    window->Text()->SetText("An unfinished printout");
    {
        auto graphics = OpenJob();
        ASSERT_NE(graphics, nullptr);
        window->Text()->styledTextPrinter(graphics, kWidth)->DrawBlock(kLeft, kTop, 692);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {});
}

// A program killed at any moment of a print leaves nothing behind, not even after the whole printout is written and
// before it is placed: the printout has no name until then.
TEST(KilledWhilePrinting, AProgramKilledBeforeItsWholePrintoutIsPlacedLeavesNoFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The killed program runs this test anew in a process of its own, and prints into the folder of this one.
    constexpr char kFolder[] = "ORVANE_TEST_KILLED_PRINT_FOLDER";
    std::optional<QTemporaryDir> dir;
    if (!qEnvironmentVariableIsSet(kFolder))
        dir.emplace();
    const QString folder = dir ? dir->path() : qEnvironmentVariable(kFolder);
    const int unnamed = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed < 0)
        GTEST_SKIP() << "the temporary folder's file system makes no file without a name";
    ::close(unnamed);
    const ScopedVariable shared(kFolder, folder.toUtf8().constData());
    EXPECT_EXIT(
        {
            const auto window = TextWindow::Open();
            window->Text()->SetText("A printout that is never placed");
            const ModalAnswer answer(
                [&](QWidget* dialog) { PrintedPdf::PrintToFile(dialog, folder + "/printed.pdf"); });
            const auto graphics = RuntimeOpenPrinterDialog(nullptr, nullptr);
            if (graphics) {
                window->Text()->styledTextPrinter(graphics, kWidth)->DrawBlock(kLeft, kTop, 692);
                // The painter's end writes the rest of the printout; only the job's end would place it.
                graphics->Painter().end();
                std::raise(SIGKILL);
            }
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList {});
}

TEST_F(StyledTextPrinting, ACancelledDialogGivesNoGraphics)
{
    bool offersPageRange = true;
    ModalAnswer answer(
        [&](QWidget* dialog) {
            // Every page is printed: the dialog offers no range that would not be kept to.
            if (const auto* print = qobject_cast<QPrintDialog*>(dialog))
                offersPageRange = print->testOption(QAbstractPrintDialog::PrintPageRange);
            ModalAnswer::pressButton(dialog, "Cancel");
        },
        2);
    EXPECT_EQ(RuntimeOpenPrinterDialog(nullptr, nullptr), nullptr);
    EXPECT_EQ(answer.texts(), QStringList { "Print" }) << "the print dialog alone, no message";
    EXPECT_FALSE(offersPageRange);
}

} // namespace
