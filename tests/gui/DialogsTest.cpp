/*
 * Tests the platform's message box and colour picker by answering each modal dialog from inside
 * it. ModalAnswer hands the callback the dialog widget while it is up; the callback records what
 * the dialog shows and then presses a button, so the call under test can return and its result be
 * checked.
 */
#include "platform/core/Dialogs.h"

#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(DialogsTest, MsgBoxShowsItsTextAsPlainTextWithOneButton)
{
    // Tags and an ampersand would change under rich-text display, so an exact match of the shown
    // text, together with the PlainText check, proves the text went through unchanged.
    const String text = "<b>Start: 3</b> & <i>more</i>";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    qsizetype buttons = 0;
    // The callback only records values; the EXPECTs after RuntimeMsgBox returns check them, and
    // answered() proves the callback ran exactly once.
    const ModalAnswer answer([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        modality = box->windowModality();
        buttons = box->buttons().size();
        ModalAnswer::pressButton(dialog, "OK");
    });
    RuntimeMsgBox(text);
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(shown.toStdString(), text);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(buttons, 1);
}

TEST(DialogsTest, SelectColorWritesTheChosenColourOnlyWhenConfirmed)
{
    struct Case
    {
        const char* name;
        const char* button;
        Color before;
        bool result;
        Color after;
    };
    // Each case gives the stored colour before and after; only a confirmed dialog overwrites it,
    // and the result carries no alpha byte even when the colour passed in had one (0xFF7D7D5D).
    const Case cases[] = {
        { "confirmed", "OK", 0x007D7D5D, true, 0x000A141E },
        { "confirmed, alpha dropped", "OK", 0xFF7D7D5D, true, 0x000A141E },
        { "cancelled", "Cancel", 0x007D7D5D, false, 0x007D7D5D },
    };
    for (const auto& c : cases) {
        QColor startedAt;
        const ModalAnswer answer([&](QWidget* dialog) {
            auto* picker = qobject_cast<QColorDialog*>(dialog);
            ASSERT_NE(picker, nullptr);
            startedAt = picker->currentColor();
            // The colour picked is R 10, G 20, B 30, which as 0x00RRGGBB is 0x000A141E, the after
            // value of both confirmed cases.
            picker->setCurrentColor(QColor(10, 20, 30));
            ModalAnswer::pressButton(dialog, c.button);
        });
        Color color = c.before;
        EXPECT_EQ(selectColor(color, "Select a Color"), c.result) << c.name;
        EXPECT_EQ(color, c.after) << c.name;
        EXPECT_EQ(answer.texts(), QStringList { "Select a Color" }) << c.name;
        // The picker must open at the caller's colour with any top byte masked off, so 0xFF7D7D5D
        // starts it at 0x7D7D5D.
        EXPECT_EQ(startedAt, QColor::fromRgb(c.before & 0xFFFFFF)) << c.name;
    }
}

} // namespace
