// Runs on a real X server (tests/support/with-xserver). Presses are typed with xdotool, as a person would.
#include "X11TestClient.h"
#include "tests/support/HotKeyRecorder.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>
#include <xcb/xproto.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr uint32_t KeysymX = 0x78;
constexpr uint32_t KeysymZ = 0x7a;

bool Type(const char* keys)
{
    return RunTool("xdotool", { "key", keys });
}

class X11HotKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under tests/support/with-xserver";
        ASSERT_TRUE(other.IsConnected());
        events.Listen();
    }

    // Types the keys and waits for the one press they should raise, or a while for none.
    Presses PressesFrom(const char* keys, bool expectOne = true)
    {
        events.presses.clear();
        EXPECT_TRUE(Type(keys));
        if (expectOne)
            WaitUntil([this] { return !events.presses.empty(); }, 3s);
        // Anything more that would come, comes now.
        ProcessEventsFor(150ms);
        return events.presses;
    }

    HotKeyRecorder events;
    X11TestClient other;
};

} // namespace

TEST_F(X11HotKeys, EachPressReachesTheListenerWithItsKeysId)
{
    const auto keys = RegisterProgramKeys();
    ASSERT_EQ(keys->LastError(), 0);

    const struct
    {
        const char* keys;
        Integer id;
    } cases[] = { { "alt+x", 21 }, { "alt+z", 20 }, { "ctrl+alt+z", 9 } };
    for (const auto& c : cases)
        EXPECT_EQ(PressesFrom(c.keys), (Presses { { Signature, c.id } })) << c.keys;
    EXPECT_EQ(PressesFrom("ctrl+alt+x", false), Presses {});
    EXPECT_EQ(PressesFrom("z", false), Presses {});
}

TEST_F(X11HotKeys, CapsLockAndNumLockDoNotHideAPress)
{
    CarbonHotKeyMBS keys;
    keys.AddKey(KeyZ, OptionKey, Signature, 20);
    ASSERT_TRUE(Type("Caps_Lock"));
    ASSERT_TRUE(Type("Num_Lock"));
    EXPECT_EQ(PressesFrom("alt+z"), (Presses { { Signature, 20 } }));
    ASSERT_TRUE(Type("Caps_Lock"));
    EXPECT_EQ(PressesFrom("alt+z"), (Presses { { Signature, 20 } }));
    ASSERT_TRUE(Type("Num_Lock"));
}

TEST_F(X11HotKeys, AKeyHeldDownIsOnePressWhileTheKeyboardRepeatsIt)
{
    CarbonHotKeyMBS keys;
    keys.AddKey(KeyX, OptionKey, Signature, 21);
    // Held past the keyboard's repeat delay: the server sends the key again and again.
    ASSERT_TRUE(RunTool("xdotool", { "keydown", "alt+x", "sleep", "1.5", "keyup", "alt+x" }));
    WaitUntil([this] { return !events.presses.empty(); }, 3s);
    ProcessEventsFor(300ms);
    EXPECT_EQ(events.presses, (Presses { { Signature, 21 } }));
    // And a new press after the release counts again.
    EXPECT_EQ(PressesFrom("alt+x"), (Presses { { Signature, 21 } }));
}

TEST_F(X11HotKeys, AKeyHeldByAnotherProgramFailsAndTheOthersStillWork)
{
    // The other program holds Alt+X, but only without lock keys: our grabs of its lock variants succeed before
    // the refusal and must be given back.
    ASSERT_TRUE(other.GrabKey(KeysymX, XCB_MOD_MASK_1));
    CarbonHotKeyMBS keys;
    keys.AddKey(KeyX, OptionKey, Signature, 21);
    EXPECT_EQ(keys.LastError(), HotKeyTaken);
    keys.AddKey(KeyZ, OptionKey, Signature, 20);
    EXPECT_NE(keys.LastError(), 0);

    EXPECT_TRUE(other.GrabKey(KeysymX, XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK));
    EXPECT_TRUE(other.GrabKey(KeysymX, XCB_MOD_MASK_1 | XCB_MOD_MASK_2));
    EXPECT_EQ(PressesFrom("alt+z"), (Presses { { Signature, 20 } }));
    EXPECT_EQ(PressesFrom("alt+x", false), Presses {});
}

TEST_F(X11HotKeys, ReleasingTheObjectUngrabsItsKeys)
{
    auto keys = std::make_unique<CarbonHotKeyMBS>();
    keys->AddKey(KeyZ, OptionKey, Signature, 20);
    ASSERT_EQ(keys->LastError(), 0);
    EXPECT_FALSE(other.GrabKey(KeysymZ, XCB_MOD_MASK_1)) << "held by us while the object lives";

    keys.reset();
    EXPECT_TRUE(other.GrabKey(KeysymZ, XCB_MOD_MASK_1));
    EXPECT_TRUE(other.GrabKey(KeysymZ, XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2));
    EXPECT_EQ(PressesFrom("alt+z", false), Presses {});
}

TEST_F(X11HotKeys, TwoObjectsHoldingOneKeyKeepItUntilBothAreGone)
{
    CarbonHotKeyMBS staying;
    staying.AddKey(KeyZ, OptionKey, Signature, 20);
    {
        CarbonHotKeyMBS leaving;
        leaving.AddKey(KeyZ, OptionKey, Signature, 20);
        EXPECT_EQ(leaving.LastError(), 0);
    }
    EXPECT_FALSE(other.GrabKey(KeysymZ, XCB_MOD_MASK_1));
    EXPECT_EQ(PressesFrom("alt+z"), (Presses { { Signature, 20 } }));
}
