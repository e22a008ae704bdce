/*
 * Tests MessageDialog against the QMessageBox it shows. The tests cover the default buttons, texts
 * shown as plain text with line endings turned into LF, long texts cut to fit the screen, and
 * ShowModal returning the button object that was pressed. Every box is answered from inside
 * through ModalAnswer.
 */
#include "platform/ui/MessageDialog.h"

#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace platform;

namespace {

// The label of the box that shows that text, or null.
QLabel* LabelShowing(QWidget* box, const QString& text)
{
    // Labels are matched by exact text, so a label whose text was changed in any way, such as line
    // endings, is not found and the test fails.
    for (auto* label : box->findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QStringList VisibleButtons(QWidget* box)
{
    QStringList captions;
    // Only visible buttons are listed, since hidden ones are still children of the box; sorting
    // makes the comparison independent of layout order.
    for (auto* button : box->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            captions << button->text();
    }
    captions.sort();
    return captions;
}

TEST(MessageDialogTest, ShowsEveryTextAsPlainTextWithTheButtonsAsked)
{
    MessageDialog dialog;
    // A new dialog shows only OK; Cancel and the alternate button exist but are hidden until made
    // visible.
    EXPECT_EQ(dialog.ActionButton()->Caption(), "OK");
    EXPECT_TRUE(dialog.ActionButton()->Visible());
    EXPECT_EQ(dialog.CancelButton()->Caption(), "Cancel");
    EXPECT_FALSE(dialog.CancelButton()->Visible());
    EXPECT_FALSE(dialog.AlternateActionButton()->Visible());

    dialog.SetTitle("New version available!");
    // The message holds markup that rich text would turn into bold and a link; the label must
    // still show every character.
    dialog.SetMessage("Version <b>2.0</b> is <a href=\"http://x\">here</a>.");
    // Lines from the network may end in CR LF; the framework's own end in CR.
    dialog.SetExplanation("<img src=\"http://x/y.png\">\r\nsecond line\rthird");
    dialog.SetIcon(MessageDialog::kQuestionIcon);
    dialog.CancelButton()->SetVisible(true);
    dialog.AlternateActionButton()->SetCaption("Go to Website");
    dialog.AlternateActionButton()->SetVisible(true);

    QLabel* message = nullptr;
    QLabel* explanation = nullptr;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    const ModalAnswer answer([&](QWidget* box) {
        title = box->windowTitle();
        icon = qobject_cast<QMessageBox*>(box)->icon();
        message = LabelShowing(box, "Version <b>2.0</b> is <a href=\"http://x\">here</a>.");
        // CR LF and bare CR both arrive as a single LF, so the three lines are joined by "\n".
        explanation = LabelShowing(box, "<img src=\"http://x/y.png\">\nsecond line\nthird");
        if (message && explanation) {
            // Formats are read while the box is up: the labels go with it.
            EXPECT_EQ(message->textFormat(), Qt::PlainText);
            EXPECT_EQ(explanation->textFormat(), Qt::PlainText);
        }
        buttons = VisibleButtons(box);
        ModalAnswer::pressButton(box, "OK");
    });
    dialog.ShowModal();
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_NE(message, nullptr);
    EXPECT_NE(explanation, nullptr);
    EXPECT_EQ(title, "New version available!");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, (QStringList { "Cancel", "Go to Website", "OK" }));
}

TEST(MessageDialogTest, TextsTooLongForTheScreenAreCutSoTheBoxAndItsButtonsFitOnIt)
{
    QString lines;
    // 300 lines of about 48 characters each, joined by LF, make a text far taller than any screen.
    for (int i = 1; i <= 300; ++i)
        lines += QStringLiteral("Line %1 of a text far too long for any screen.\n").arg(i);
    // The loop leaves a newline after the last line, and this drops it so the text ends in a line.
    lines.chop(1);
    // U+2026 is the single-character ellipsis that marks a cut text.
    const QString ellipsis(QChar(0x2026));
    struct Case
    {
        const char* name;
        QString message;
        QString explanation;
    };
    const Case cases[] = {
        { "a long explanation", "A short message.", lines },
        { "a long message", lines, "" },
        { "both long", lines, lines },
    };
    for (const auto& c : cases) {
        MessageDialog dialog;
        dialog.SetMessage(c.message.toStdString());
        dialog.SetExplanation(c.explanation.toStdString());
        dialog.CancelButton()->SetVisible(true);
        dialog.AlternateActionButton()->SetCaption("Go to Website");
        dialog.AlternateActionButton()->SetVisible(true);
        bool within = false;
        QString message;
        QString explanation;
        const ModalAnswer answer([&](QWidget* box) {
            // The box's fit on its screen is measured while it is showing, and the box is then
            // answered with Cancel.
            within = ModalAnswer::withinItsScreen(box);
            message = qobject_cast<QMessageBox*>(box)->text();
            explanation = qobject_cast<QMessageBox*>(box)->informativeText();
            ModalAnswer::pressButton(box, "Cancel");
        });
        EXPECT_EQ(dialog.ShowModal(), dialog.CancelButton()) << c.name;
        EXPECT_TRUE(within) << c.name;
        // Each text is whole, or a beginning of it followed by "…"; the explanation is cut before the message.
        for (const auto& [shown, whole] :
            { std::pair { message, c.message }, std::pair { explanation, c.explanation } }) {
            // A cut text must be a prefix of the whole one, followed by one ellipsis character;
            // chopped(1) removes that ellipsis before the prefix check.
            if (shown != whole) {
                EXPECT_TRUE(shown.endsWith(ellipsis)) << c.name;
                EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << c.name;
            }
        }
        // Once the message itself has to be cut, the explanation shrinks to a lone ellipsis, or
        // stays empty if it was empty.
        if (message != c.message) {
            EXPECT_EQ(explanation, c.explanation.isEmpty() ? "" : ellipsis) << c.name;
        }
        // More than 200 characters in all must still be shown, so a cut to almost nothing fails
        // the test.
        EXPECT_GT(message.size() + explanation.size(), 200) << c.name << ": the screen has room for more";
    }
}

TEST(MessageDialogTest, ShowModalReturnsTheVeryButtonPressed)
{
    enum Expected
    {
        Action,
        Cancel,
        Alternate
    };
    struct Case
    {
        const char* name;
        bool cancelShown;
        std::function<void(QWidget*)> press;
        Expected expected;
    };
    // click and key build the ModalAnswer callbacks: one presses the button with that caption, the
    // other sends that key to the box.
    const auto click
        = [](const char* caption) { return [caption](QWidget* box) { ModalAnswer::pressButton(box, caption); }; };
    const auto key = [](Qt::Key pressed) { return [pressed](QWidget* box) { QTest::keyClick(box, pressed); }; };
    const Case cases[] = {
        { "action", true, click("OK"), Action },
        { "alternate", true, click("Go to Website"), Alternate },
        { "cancel", true, click("Cancel"), Cancel },
        { "Return", true, key(Qt::Key_Return), Action },
        { "Escape", true, key(Qt::Key_Escape), Cancel },
        { "Escape without a cancel button", false, key(Qt::Key_Escape), Action },
    };
    for (const auto& c : cases) {
        MessageDialog dialog;
        dialog.CancelButton()->SetVisible(c.cancelShown);
        dialog.AlternateActionButton()->SetCaption("Go to Website");
        dialog.AlternateActionButton()->SetVisible(true);
        // The array is indexed by Expected, so the order Action, Cancel, Alternate has to match
        // the enum.
        const std::shared_ptr<MessageDialogButton> buttons[]
            = { dialog.ActionButton(), dialog.CancelButton(), dialog.AlternateActionButton() };
        const ModalAnswer answer(c.press);
        // Compares shared pointers, so ShowModal must return the dialog's own button object, not
        // an equal copy.
        EXPECT_EQ(dialog.ShowModal(), buttons[c.expected]) << c.name;
        EXPECT_EQ(answer.answered(), 1) << c.name;
    }
}

} // namespace
