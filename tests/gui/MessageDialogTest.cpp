#include "platform/ui/MessageDialog.h"

#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// The label of the box that shows that text, or null.
QLabel* LabelShowing(QWidget* box, const QString& text)
{
    for (auto* label : box->findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QStringList VisibleButtons(QWidget* box)
{
    QStringList captions;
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
    EXPECT_EQ(dialog.ActionButton()->Caption(), "OK");
    EXPECT_TRUE(dialog.ActionButton()->Visible());
    EXPECT_EQ(dialog.CancelButton()->Caption(), "Cancel");
    EXPECT_FALSE(dialog.CancelButton()->Visible());
    EXPECT_FALSE(dialog.AlternateActionButton()->Visible());

    dialog.SetTitle("New version available!");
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
        const std::shared_ptr<MessageDialogButton> buttons[]
            = { dialog.ActionButton(), dialog.CancelButton(), dialog.AlternateActionButton() };
        const ModalAnswer answer(c.press);
        EXPECT_EQ(dialog.ShowModal(), buttons[c.expected]) << c.name;
        EXPECT_EQ(answer.answered(), 1) << c.name;
    }
}

} // namespace
