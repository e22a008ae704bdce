// The system-wide hot keys, pressed through the offscreen stand-in: all three registered when the panel opens,
// only the one HotKeyMode names switching the tint, as a click on the check box would.
#include "app/PluginEntryTable.h"
#include "hotkeys/HotKeyModule.h"
#include "platform/plugin/HotKeyInjection.h"
#include "settings/SettingsModule.h"
#include "tests/gui/panel/PanelFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tint/TintModule.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::Integer;

constexpr Integer OptionKey = 2048;
constexpr Integer CmdKey = 256;
constexpr Integer KeyZ = 6;
constexpr Integer KeyX = 7;
constexpr Integer MBSG = 0x4D425347;

struct Key
{
    const char* name;
    Integer keycode, modifiers;
    Integer mode; // the HotKeyMode under which it acts
};

constexpr Key Keys[] = {
    { "Command-Option-z", KeyZ, CmdKey + OptionKey, 3 },
    { "Option-z", KeyZ, OptionKey, 2 },
    { "Option-x", KeyX, OptionKey, 1 },
};

using HotKeys = PanelTest;

TEST_F(HotKeys, OpeningThePanelRegistersAllThreeKeysOnce)
{
    const ModalAnswer boxes([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); });
    OpenPanel();
    const std::vector<platform::RegisteredHotKey> expected {
        { KeyZ, CmdKey + OptionKey, MBSG, 9 },
        { KeyZ, OptionKey, MBSG, 20 },
        { KeyX, OptionKey, MBSG, 21 },
    };
    EXPECT_EQ(platform::CurrentHotKeyRegistrations(), expected);
    EXPECT_EQ(boxes.answered(), 0);
}

// Each mode's key toggles the tint and a second press brings it back; the other keys do nothing. A mode outside
// 1 to 3 leaves every key without effect.
TEST_F(HotKeys, OnlyTheKeyOfTheModeSwitchesTheTint)
{
    SettingsModule::TintName = "Gray";
    OpenPanel();
    for (const Integer mode : { 1, 2, 3, 0 }) {
        SettingsModule::HotKeyMode = mode;
        for (const Key& key : Keys) {
            SCOPED_TRACE(std::string(key.name) + " in mode " + std::to_string(mode));
            const bool acts = key.mode == mode;
            ASSERT_TRUE(platform::InjectHotKeyPress(key.keycode, key.modifiers));
            EXPECT_EQ(Window1::ImplicitInstance()->Checkbox1()->Value(), acts);
            EXPECT_EQ(SettingsModule::TintState, acts ? "On" : "Off");
            EXPECT_EQ(Shown(TintModule::OverlayMain), acts);
            if (acts) {
                EXPECT_TRUE(AllPixelsAre(Surface(TintModule::OverlayMain), Tinted(127, 127, 127, 85)));
            }
            ASSERT_TRUE(platform::InjectHotKeyPress(key.keycode, key.modifiers));
            EXPECT_FALSE(Window1::ImplicitInstance()->Checkbox1()->Value());
            EXPECT_EQ(SettingsModule::TintState, "Off");
            EXPECT_FALSE(Shown(TintModule::OverlayMain));
        }
        SettingsModule::TintState = "Off";
    }
}

// A key the system refuses: one message after all three registrations, and the keys that did register work.
using AddKeyFunction = void (*)(platform::CarbonHotKeyMBS&, Integer, Integer, Integer, Integer);
AddKeyFunction realAddKey = nullptr;

void AddKeyRefusingOptionX(
    platform::CarbonHotKeyMBS& keys, Integer keycode, Integer modifiers, Integer signature, Integer id)
{
    // An unknown key code stands for a key that another program holds.
    realAddKey(keys, keycode == KeyX ? 0x7F : keycode, modifiers, signature, id);
}

TEST_F(HotKeys, AFailedRegistrationIsReportedOnceAndTheOtherKeysWork)
{
    auto& slot = PluginEntries::PluginEntryTable[PluginEntries::CarbonHotKeyMBS_AddKey];
    realAddKey = std::any_cast<AddKeyFunction>(slot);
    slot = AddKeyRefusingOptionX;
    const ModalAnswer boxes([](QWidget* box) { ModalAnswer::pressButton(box, "OK"); }, 3);
    OpenPanel();
    EXPECT_EQ(boxes.texts(), QStringList { "The Hotkey could not be registered!" });
    EXPECT_EQ(platform::CurrentHotKeyRegistrations().size(), 2u);
    SettingsModule::HotKeyMode = 2;
    ASSERT_TRUE(platform::InjectHotKeyPress(KeyZ, OptionKey));
    EXPECT_EQ(SettingsModule::TintState, "On");
}

} // namespace
