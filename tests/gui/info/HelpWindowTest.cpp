// The help window as a person meets it: opened from the main menu bar, its text with bold blue headings, its own
// menu bar, and closed again when the minimised control panel is restored.
#include "info/Help.h"
#include "info/HelpText.h"
#include "info/MenuBar2.h"
#include "tests/gui/info/HelpFixture.h"
#include "tests/support/MenuAction.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::Integer;

// The five headings in the order they stand in the help text; the range test and the styling test
// both compare against this list, so adding a heading to the text needs an entry here and in
// Help::kHeadingRanges.
const std::vector<std::string> kHeadings = { "Introduction:", "Control Panel:", "Hot Key:", "Notes:", "Icon Credit:" };

// The text the user sees in the help, with its lines as the widget breaks them.
QString Shown(std::string_view text)
{
    // Converts the stored UTF-8 text and turns each carriage return into a line feed, which is the
    // form the copy test expects on the clipboard; for example "Notes:\rX" becomes "Notes:\nX".
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace('\r', '\n');
}

// Each (start, length) pair in Help::kHeadingRanges must select exactly its heading, stand alone
// on its line between carriage returns, and lie after the pair before it.
TEST(HelpText, EachHeadingRangeCoversExactlyItsHeadingAloneOnItsLine)
{
    const std::string_view text = HelpText::kText;
    ASSERT_EQ(Help::kHeadingRanges.size(), kHeadings.size());
    // Starts at -1 so that the first heading, at offset 0, passes the strictly-greater check.
    Integer previousEnd = -1;
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        const auto [start, length] = Help::kHeadingRanges[i];
        SCOPED_TRACE(kHeadings[i]);
        // This bound is asserted before the reads below, so a failing range stops the test instead
        // of indexing past the text.
        ASSERT_LE(static_cast<std::size_t>(start + length), text.size());
        EXPECT_EQ(text.substr(start, length), kHeadings[i]);
        EXPECT_TRUE(start == 0 || text[start - 1] == '\r') << "the heading begins its line";
        EXPECT_EQ(text[start + length], '\r') << "the heading ends its line, its section follows on the next";
        EXPECT_GT(start, previousEnd) << "the headings stand in order";
        previousEnd = start + length;
    }
    EXPECT_EQ(Help::kHeadingRanges[0].start, 0) << "the text begins with its first heading";
    EXPECT_EQ(text.find('\n'), std::string_view::npos) << "lines are separated by a carriage return alone";
    EXPECT_NE(text.back(), '\r') << "the text ends without a line break";
    // "Hot Key:" stands a second time inside its section, not at a line's start.
    const auto again = text.find("Hot Key:", Help::kHeadingRanges[2].start + 1);
    ASSERT_NE(again, std::string_view::npos);
    EXPECT_NE(text[again - 1], '\r');
    // Character offsets are byte offsets up to the last heading.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Help::kHeadingRanges[4].start); ++i)
        ASSERT_LT(static_cast<unsigned char>(text[i]), 0x80u) << "at " << i;
}

// Calling ShowHelp twice must return the same window with only one shown. It then checks the fixed
// frame, the shared menu bar, the text field's geometry and scroll policies, and where the button
// sits.
TEST_F(HelpTest, ShowHelpTwiceShowsOneWindowAsDesigned)
{
    OpenPanel();
    const auto help = ShowHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(ShowHelp(), help) << "the open window is shown again";
    EXPECT_EQ(HelpWindowsShown(), 1);

    QMainWindow* native = help->NativeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(native));
    EXPECT_EQ(native->windowTitle(), "Orvane Help");
    EXPECT_EQ(help->ContentArea()->size(), QSize(350, 316));
    // Equal minimum and maximum sizes make the window fixed.
    EXPECT_EQ(native->minimumSize(), native->maximumSize()) << "it cannot be resized";
    const Qt::WindowFlags flags = native->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(help->MenuBar(), MenuBar2::SharedInstance());
    QStringList menus;
    for (const QAction* menu : native->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList { "&File", "&Edit" }));

    const auto text = help->EditField1();
    EXPECT_EQ(text->Text(), HelpText::kText);
    const auto* edit = text->Widget<QTextEdit>();
    EXPECT_EQ(edit->geometry(), QRect(20, 19, 310, 277));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QRect button = help->PushButton1()->Widget<QPushButton>()->geometry();
    EXPECT_EQ(button, QRect(372, 296, 20, 20));
    // rect() starts at the origin and is 350 by 316, so it spans x 0 to 349 and y 0 to 315; the
    // button spans x 372 to 391, right of the content area, so the two do not overlap.
    EXPECT_FALSE(help->ContentArea()->rect().intersects(button)) << "the button lies out of the mouse's reach";
}

// Walks every text fragment the widget shows. A fragment must be bold exactly when it is blue, and
// adjacent bold fragments are joined into one run, so a heading split into several fragments still
// counts once.
TEST_F(HelpTest, TheHeadingsAreBoldAndBlueAndTheInsertionPointWaitsAtIconCredit)
{
    const auto help = ShowHelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help->NativeWindow()));
    const auto* edit = help->EditField1()->Widget<QTextEdit>();

    // The runs of bold blue text, read from what the widget shows; everything else is plain black.
    std::vector<std::string> styled;
    int previousEnd = -1;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool bold = format.fontWeight() == QFont::Bold;
            // The brush style is checked so that blue counts only when a foreground brush is
            // actually set.
            const bool blue = format.foreground().style() != Qt::NoBrush && format.foreground().color() == Qt::blue;
            EXPECT_EQ(bold, blue) << fragment.text().toStdString();
            if (!bold)
                continue;
            // Fragments join only when one starts where the last ended. For example, "Hot " at 100
            // with length 4 and then "Key:" at 104 give "Hot Key:". The block separator counts as
            // a position, so a bold fragment in the next block starts one further on and begins a
            // new run.
            if (fragment.position() == previousEnd)
                styled.back() += fragment.text().toStdString();
            else
                styled.push_back(fragment.text().toStdString());
            previousEnd = fragment.position() + fragment.length();
        }
    }
    EXPECT_EQ(styled, kHeadings);

    const auto text = help->EditField1();
    // The insertion point waits just after the carriage return before the last heading, which is
    // that heading's start. Searching with the carriage returns on both sides finds only the
    // heading line, and the first test's ASCII check makes this byte offset equal the widget's
    // character offset.
    EXPECT_EQ(text->SelStart(), static_cast<Integer>(HelpText::kText.find("\rIcon Credit:\r") + 1));
    EXPECT_EQ(text->SelLength(), 0);
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << "the help opens at its beginning";
}

// Clicking the button shows a modal box with the selection. ModalAnswer presses its OK button and
// records its texts; the second case selects the 13 characters of "Introduction:".
TEST_F(HelpTest, TheOutOfReachButtonReportsTheSelectionAsStartAndLength)
{
    const auto help = ShowHelp();
    struct Case
    {
        Integer start, length;
        QString shown;
    };
    const Case cases[] = {
        { 5, 0, "Start: 5 Length: 0" },
        { 0, 13, "Start: 0 Length: 13" },
    };
    for (const auto& c : cases) {
        help->EditField1()->SetSelStart(c.start);
        help->EditField1()->SetSelLength(c.length);
        // Built before the click, so the answer is in place when the box appears.
        ModalAnswer answer([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
        help->PushButton1()->Widget<QPushButton>()->click();
        EXPECT_EQ(answer.texts(), QStringList { c.shown });
    }
}

// Runs once with a help window open and once with none. Each round restores the minimised panel,
// then expects no help window and the panel still registered. Each round closes the panel before
// the next opens another.
TEST_F(HelpTest, RestoringTheMinimisedPanelClosesTheHelpWindow)
{
    for (const bool helpOpen : { true, false }) {
        SCOPED_TRACE(helpOpen ? "a help window open" : "no help window open");
        const auto panel = OpenPanel();
        if (helpOpen) {
            ASSERT_NE(ShowHelp(), nullptr);
        }
        QMainWindow* native = panel->NativeWindow();
        // Minimising and then restoring the panel is the step that must close the help window.
        native->setWindowState(Qt::WindowMinimized);
        native->setWindowState(Qt::WindowNoState);
        EXPECT_EQ(OpenHelp(), nullptr);
        EXPECT_EQ(HelpWindowsShown(), 0);
        EXPECT_EQ(platform::RuntimeGetImplicitWindow("Window1.Window1"), panel) << "the panel stays";
        panel->Close();
    }
}

// Clears the shared MenuBar2 pointer so the first ShowHelp builds the bar. Closing that window and
// showing help again must reuse the same bar.
TEST_F(HelpTest, ItsMenuBarIsBuiltOnceWithTheHelpsFileAndEditMenus)
{
    MenuBar2::sharedInstance = nullptr;
    const auto first = ShowHelp();
    const auto bar = MenuBar2::sharedInstance;
    ASSERT_NE(bar, nullptr) << "the first help window builds it";
    first->Close();
    EXPECT_EQ(ShowHelp()->MenuBar(), bar) << "the next help window gets the same bar";
    EXPECT_EQ(MenuBar2::sharedInstance, bar);

    // Item by item, depth first: where it stands, its name and caption, and its shortcut as the window takes it.
    std::vector<std::string> items;
    // The lambda takes itself as `self` because a lambda cannot name itself. Each call lists one
    // item's children and then recurses with the child's name as `where`, which gives the
    // depth-first order of the expected list.
    const auto describe = [&](const platform::MenuItem& parent, const std::string& where, auto& self) -> void {
        for (Integer i = 0; i < parent.Count(); ++i) {
            const auto item = parent.Item(i);
            std::string line = where + " " + item->Name() + " '" + item->Text() + "'";
            const QAction* action = item->NativeAction();
            if (action->isSeparator())
                line += " separator";
            if (!action->shortcut().isEmpty())
                line += " " + action->shortcut().toString(QKeySequence::PortableText).toStdString();
            // No expected line carries this note, so every item must be visible and auto-enabled.
            if (!item->AutoEnable() || !item->Visible())
                line += " hidden or not auto-enabled";
            items.push_back(line);
            self(*item, item->Name(), self);
        }
    };
    describe(*bar, "bar", describe);
    const std::vector<std::string> expected = {
        "bar FileMenu '&File'",
        "FileMenu FilePrintHelp 'Print Help'",
        "bar EditMenu '&Edit'",
        "EditMenu EditUndo '&Undo' Ctrl+Z",
        "EditMenu EditSeparator1 '-' separator",
        "EditMenu EditCut 'Cu&t' Ctrl+X",
        "EditMenu EditCopy '&Copy' Ctrl+C",
        "EditMenu EditPaste '&Paste' Ctrl+V",
        "EditMenu EditClear '&Delete'",
        "EditMenu EditSeparator2 '-' separator",
        "EditMenu EditSelectAll 'Select &All' Ctrl+A",
    };
    EXPECT_EQ(items, expected);

    // The window's getters find the items by their names.
    const auto help = OpenHelp();
    // A table of pointers to member functions: each getter must return the same item that a lookup
    // by its name returns from the bar.
    const struct
    {
        std::shared_ptr<platform::MenuItem> (Help::*getter)() const;
        const char* name;
    } getters[] = { { &Help::EditMenu, "EditMenu" }, { &Help::EditSelectAll, "EditSelectAll" },
        { &Help::EditSeparator2, "EditSeparator2" }, { &Help::EditClear, "EditClear" },
        { &Help::EditPaste, "EditPaste" }, { &Help::EditCopy, "EditCopy" }, { &Help::EditCut, "EditCut" },
        { &Help::EditSeparator1, "EditSeparator1" }, { &Help::EditUndo, "EditUndo" }, { &Help::FileMenu, "FileMenu" },
        { &Help::FilePrintHelp, "FilePrintHelp" } };
    for (const auto& g : getters)
        EXPECT_EQ(((*help).*g.getter)(), bar->_Lookup(g.name)) << g.name;
}

TEST_F(HelpTest, ItsTextCanBeCopiedButNotChanged)
{
    const auto help = ShowHelp();
    // Waits until the window is active rather than just exposed, because the key click below goes
    // to the focused widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(help->NativeWindow()));
    const auto text = help->EditField1();
    auto* edit = text->Widget<QTextEdit>();
    edit->setFocus();
    QClipboard* clipboard = QApplication::clipboard();

    // Ctrl+C in the text copies, although the Edit menu's Copy has that shortcut.
    text->SetSelStart(0);
    text->SetSelLength(13);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "Introduction:");

    // The items that would change the text leave it, and its headings, as they are.
    clipboard->setText("pasted");
    for (const char* item : { "Cu&t", "&Paste", "&Delete", "&Undo" }) {
        SCOPED_TRACE(item);
        // The same 13 characters are selected before each item, since an item may move the
        // selection.
        text->SetSelStart(0);
        text->SetSelLength(13);
        MenuAction(help->NativeWindow(), "&Edit", item)->trigger();
        EXPECT_EQ(text->Text(), HelpText::kText);
        text->SetSelStart(0);
        text->SetSelLength(13);
        // Reselecting "Introduction:" and finding it still bold shows the heading format survived.
        // The clipboard still reading "pasted" shows Cut copied nothing.
        EXPECT_TRUE(text->SelBold());
        EXPECT_EQ(clipboard->text(), "pasted");
    }

    // Select All, then Copy, from the menu: the whole help on the clipboard.
    MenuAction(help->NativeWindow(), "&Edit", "Select &All")->trigger();
    EXPECT_EQ(text->SelLength(), static_cast<Integer>(HelpText::kText.size()));
    MenuAction(help->NativeWindow(), "&Edit", "&Copy")->trigger();
    // Compared through Shown because the clipboard holds line feeds where the stored text has
    // carriage returns.
    EXPECT_EQ(clipboard->text(), Shown(HelpText::kText));
}

} // namespace
