// A text area's selection and its styles, and the standard Edit items acting on the text area in front.
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"
#include "tests/gui/TextWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

const Color kBlue = RuntimeRGBA(0, 0, 255, 0);
const Color kBlack = RuntimeRGBA(0, 0, 0, 0);

class StyledText : public ::testing::Test
{
protected:
    void TearDown() override
    {
        TextWindow::CloseAll();
        RuntimeRegisterAppObject(nullptr);
    }
};

// The selected characters as the framework would read them.
std::string Selected(const TextArea& area)
{
    return StringDBCSMid3(area.Text(), area.SelStart() + 1, area.SelLength());
}

TEST_F(StyledText, TheSelectionCountsCharactersAndStaysInsideTheText)
{
    const auto window = TextWindow::Open();
    const auto area = window->Text();
    // "é" is one character of two bytes; the emoji one character that Qt counts as two.
    area->SetText("A\xC3\xA9\xF0\x9F\x98\x80"
                  "B\rCD");
    struct Case
    {
        Integer start, length;
        Integer selStart, selLength;
        std::string selected;
    };
    const Case cases[] = {
        { 1, 1, 1, 1, "\xC3\xA9" },
        { 2, 2, 2, 2,
            "\xF0\x9F\x98\x80"
            "B" },
        { 3, 3, 3, 3, "B\rC" },
        { 6, 0, 6, 0, "" },
        { 4, 100, 4, 3, "\rCD" },
        { -3, 2, 0, 2, "A\xC3\xA9" },
        { 99, 1, 7, 0, "" },
        { 2, -1, 2, 0, "" },
    };
    for (const auto& c : cases) {
        area->SetSelStart(c.start);
        EXPECT_EQ(area->SelLength(), 0) << "setting the start leaves an insertion point, at " << c.start;
        area->SetSelLength(c.length);
        EXPECT_EQ(area->SelStart(), c.selStart) << c.start << "," << c.length;
        EXPECT_EQ(area->SelLength(), c.selLength) << c.start << "," << c.length;
        EXPECT_EQ(Selected(*area), c.selected) << c.start << "," << c.length;
    }
}

TEST_F(StyledText, StylesGoToTheSelectedCharactersAloneAndReadBack)
{
    const auto window = TextWindow::Open();
    const auto area = window->Text();
    window->SetReadOnly(true);
    area->SetText("Hot Key:\rPress the Hot Key: it acts.");
    area->SetSelStart(0);
    area->SetSelLength(8);
    area->SetSelBold(true);
    area->SetSelTextColor(kBlue);

    // What the widget shows, character by character: the heading bold and blue, nothing else.
    const QTextDocument* document = window->Edit()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool heading = fragment.position() < 8;
            EXPECT_EQ(fragment.charFormat().fontWeight() == QFont::Bold, heading) << fragment.text().toStdString();
            EXPECT_EQ(fragment.charFormat().foreground().color() == Qt::blue, heading) << fragment.text().toStdString();
        }
    }

    struct Case
    {
        Integer start, length;
        bool bold;
        Color color;
    };
    const Case cases[] = {
        { 0, 8, true, kBlue }, // the heading
        { 2, 3, true, kBlue }, // inside it
        { 0, 9, true, kBlue }, // with the line break, which takes no weight of its own
        { 4, 10, false, kBlue }, // into the text after it
        { 9, 5, false, kBlack },
        { 8, 0, true, kBlue }, // an insertion point: the character before it
        { 0, 0, true, kBlue }, // ... but at a line's start the one after it
        { 9, 0, false, kBlack },
    };
    for (const auto& c : cases) {
        area->SetSelStart(c.start);
        area->SetSelLength(c.length);
        EXPECT_EQ(area->SelBold(), c.bold) << c.start << "," << c.length;
        EXPECT_EQ(area->SelTextColor(), c.color) << c.start << "," << c.length;
    }
    EXPECT_EQ(area->Text(), "Hot Key:\rPress the Hot Key: it acts.") << "styling leaves the text as it was";
}

TEST_F(StyledText, ASelectionSetByCodeLeavesTheViewWhereItIs)
{
    const auto window = TextWindow::Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->NativeWindow()));
    const auto area = window->Text();
    std::string text;
    for (int line = 0; line < 200; ++line)
        text += "Line " + std::to_string(line) + "\r";
    area->SetText(text);
    QScrollBar* bar = window->Edit()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    area->SetSelStart(static_cast<Integer>(text.size()) - 10);
    area->SetSelLength(5);
    area->SetSelBold(true);
    EXPECT_EQ(bar->value(), 0);
}

// A bar with the six standard Edit items, as a window's Edit menu has them.
std::shared_ptr<MenuBar> EditBar()
{
    auto bar = std::make_shared<MenuBar>();
    auto menu = std::make_shared<MenuItem>();
    menu->SetName("EditMenu");
    menu->SetText("&Edit");
    bar->Append(menu);
    const struct
    {
        const char* name;
        const char* shortcut;
    } items[] = { { "EditUndo", "Cmd+Z" }, { "EditCut", "Cmd+X" }, { "EditCopy", "Cmd+C" }, { "EditPaste", "Cmd+V" },
        { "EditClear", "" }, { "EditSelectAll", "Cmd+A" } };
    for (const auto& item : items) {
        auto made = std::make_shared<MenuItem>();
        made->SetName(item.name);
        made->SetText(item.name);
        made->SetKeyboardShortcut(item.shortcut);
        menu->Append(made);
    }
    return bar;
}

TEST_F(StyledText, StandardEditItemsActOnTheTextInFrontAndLeaveAReadOnlyTextAsItIs)
{
    const auto bar = EditBar();
    const auto window = TextWindow::Open(bar);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->NativeWindow()));
    const auto area = window->Text();
    window->Edit()->setFocus();
    QClipboard* clipboard = QApplication::clipboard();

    struct Case
    {
        const char* item;
        bool readOnly;
        std::string text; // afterwards
        std::string clipboard; // afterwards
        Integer selStart, selLength; // afterwards
    };
    // Each case starts from "one two" with "two" selected, in bold, and "pasted" on the clipboard.
    const Case cases[] = {
        { "EditCopy", true, "one two", "two", 4, 3 },
        { "EditSelectAll", true, "one two", "pasted", 0, 7 },
        { "EditCut", true, "one two", "pasted", 4, 3 },
        { "EditPaste", true, "one two", "pasted", 4, 3 },
        { "EditClear", true, "one two", "pasted", 4, 3 },
        { "EditUndo", true, "one two", "pasted", 4, 3 },
        { "EditCopy", false, "one two", "two", 4, 3 },
        { "EditCut", false, "one ", "two", 4, 0 },
        { "EditPaste", false, "one pasted", "pasted", 10, 0 },
        { "EditClear", false, "one ", "pasted", 4, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.readOnly ? " read-only" : " editable"));
        window->SetReadOnly(c.readOnly);
        area->SetText("one two");
        area->SetSelStart(4);
        area->SetSelLength(3);
        area->SetSelBold(true);
        clipboard->setText("pasted");
        bar->_Lookup(c.item)->Choose();
        EXPECT_EQ(area->Text(), c.text);
        EXPECT_EQ(clipboard->text().toStdString(), c.clipboard);
        EXPECT_EQ(area->SelStart(), c.selStart);
        EXPECT_EQ(area->SelLength(), c.selLength);
        if (c.readOnly) {
            area->SetSelStart(4);
            area->SetSelLength(3);
            EXPECT_TRUE(area->SelBold()) << "the styling stays";
        }
    }

    // The shortcut reaches the menu item before the text: it copies all the same, in a read-only text too.
    window->SetReadOnly(true);
    area->SetSelStart(0);
    area->SetSelLength(3);
    clipboard->setText("before");
    QTest::keyClick(window->Edit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "one");

    // An item the application takes a command for runs that command alone.
    auto app = std::make_shared<Application>();
    bool ran = false;
    app->_AddMenuHandler("EditCopy", [&ran] { return ran = true; });
    RuntimeRegisterAppObject(app);
    clipboard->setText("before");
    bar->_Lookup("EditCopy")->Choose();
    EXPECT_TRUE(ran);
    EXPECT_EQ(clipboard->text().toStdString(), "before");
}

} // namespace
