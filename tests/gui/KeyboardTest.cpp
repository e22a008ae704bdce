/*
 * Checks that AsyncKeyDown reports which modifier key is held. Each modifier is pressed in turn in
 * a real window, every code is queried, and the key is then released and checked again.
 */
#include "platform/core/Keyboard.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(KeyboardTest, AsyncKeyDownReadsTheHeldModifier)
{
    // kUnmapped is one of the codes queried but not one of the keys pressed, so it must read false
    // in every case.
    constexpr Integer kShift = 0x38, kOption = 0x3A, kCommand = 0x37, kUnmapped = 0x06;
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        Integer down;
    };
    const Case cases[] = {
        { Qt::Key_Shift, Qt::ShiftModifier, kShift },
        { Qt::Key_Alt, Qt::AltModifier, kOption },
        { Qt::Key_Control, Qt::ControlModifier, kCommand },
    };
    QWindow window;
    window.show();
    // Key events are sent to this window, so it has to be exposed before the first press.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto keyboard = getKeyboardObject();
    for (const auto& c : cases) {
        QTest::keyPress(&window, c.key, c.modifier);
        // While one modifier is held, only its own code may read true; the other two modifiers and
        // kUnmapped must read false.
        for (const Integer code : { kShift, kOption, kCommand, kUnmapped })
            EXPECT_EQ(keyboard->AsyncKeyDown(code), code == c.down) << "held " << c.down << ", asked " << code;
        QTest::keyRelease(&window, c.key, Qt::NoModifier);
        // Release must clear the state, or the next case would see two keys down.
        EXPECT_FALSE(keyboard->AsyncKeyDown(c.down)) << "released " << c.down;
    }
}

} // namespace
