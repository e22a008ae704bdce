#include "platform/plugin/HotKeyInjection.h"
#include "platform/plugin/HotKeys.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace platform;

namespace {

constexpr Integer Signature = 0x4D425347;
constexpr Integer OptionKey = 2048;
constexpr Integer CmdKey = 256;
constexpr Integer KeyZ = 6;
constexpr Integer KeyX = 7;

class Recorder : public CarbonApplicationEventsMBS
{
public:
    std::vector<std::pair<Integer, Integer>> presses;

protected:
    void Event_HotKeyPressed(Integer first, Integer id) override { presses.emplace_back(first, id); }
};

using Presses = std::vector<std::pair<Integer, Integer>>;

// The three hot keys as the program registers them.
std::unique_ptr<CarbonHotKeyMBS> RegisterProgramKeys()
{
    auto keys = std::make_unique<CarbonHotKeyMBS>();
    keys->AddKey(KeyZ, CmdKey + OptionKey, Signature, 9);
    keys->AddKey(KeyZ, OptionKey, Signature, 20);
    keys->AddKey(KeyX, OptionKey, Signature, 21);
    return keys;
}

} // namespace

TEST(OffscreenHotKeys, APressReachesEveryListeningObjectWithItsIdAndNoOther)
{
    Recorder listening;
    Recorder silent;
    Recorder alsoListening;
    listening.Listen();
    listening.Listen(); // listening twice still delivers once
    alsoListening.Listen();
    const auto keys = RegisterProgramKeys();
    EXPECT_EQ(keys->LastError(), 0);

    const struct
    {
        Integer keycode;
        Integer modifiers;
        Integer id;
    } cases[] = { { KeyZ, CmdKey + OptionKey, 9 }, { KeyZ, OptionKey, 20 }, { KeyX, OptionKey, 21 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        listening.presses.clear();
        alsoListening.presses.clear();
        EXPECT_TRUE(InjectHotKeyPress(c.keycode, c.modifiers));
        EXPECT_EQ(listening.presses, (Presses { { Signature, c.id } }));
        EXPECT_EQ(alsoListening.presses, (Presses { { Signature, c.id } }));
    }
    EXPECT_TRUE(silent.presses.empty());

    // Keys and modifier combinations nobody registered reach nobody.
    listening.presses.clear();
    EXPECT_FALSE(InjectHotKeyPress(KeyX, CmdKey + OptionKey));
    EXPECT_FALSE(InjectHotKeyPress(KeyZ, 0));
    EXPECT_TRUE(listening.presses.empty());
}

TEST(OffscreenHotKeys, RegistrationsEndWithTheirObject)
{
    Recorder events;
    events.Listen();
    auto keys = RegisterProgramKeys();
    EXPECT_EQ(CurrentHotKeyRegistrations(),
        (std::vector<RegisteredHotKey> { { KeyZ, CmdKey + OptionKey, Signature, 9 }, { KeyZ, OptionKey, Signature, 20 },
            { KeyX, OptionKey, Signature, 21 } }));

    keys.reset();
    EXPECT_TRUE(CurrentHotKeyRegistrations().empty());
    EXPECT_FALSE(InjectHotKeyPress(KeyX, OptionKey));
    EXPECT_TRUE(events.presses.empty());
}

TEST(OffscreenHotKeys, AReleasedEventsObjectNoLongerReceives)
{
    const auto keys = RegisterProgramKeys();
    Recorder staying;
    staying.Listen();
    {
        Recorder leaving;
        leaving.Listen();
    }
    EXPECT_TRUE(InjectHotKeyPress(KeyX, OptionKey));
    EXPECT_EQ(staying.presses, (Presses { { Signature, 21 } }));
}

TEST(OffscreenHotKeys, AKeyThatIsNotMappedFailsAndLeavesTheOthersWorking)
{
    Recorder events;
    events.Listen();
    CarbonHotKeyMBS keys;
    keys.AddKey(KeyX, OptionKey, Signature, 21);
    EXPECT_EQ(keys.LastError(), 0);
    keys.AddKey(0, OptionKey, Signature, 1); // macOS A: not a key the platform maps
    EXPECT_EQ(keys.LastError(), HotKeyUnknownKey);
    keys.AddKey(KeyZ, 4096, Signature, 2); // controlKey: not mapped either
    keys.AddKey(KeyZ, OptionKey, Signature, 20);
    // Once a registration failed, LastError stays non-zero.
    EXPECT_NE(keys.LastError(), 0);
    EXPECT_EQ(CurrentHotKeyRegistrations().size(), 2u);

    EXPECT_TRUE(InjectHotKeyPress(KeyZ, OptionKey));
    EXPECT_EQ(events.presses, (Presses { { Signature, 20 } }));
}

TEST(OffscreenHotKeys, AHandlerMayReleaseTheObjectsThatDeliverToIt)
{
    auto keys = std::make_shared<CarbonHotKeyMBS>();
    keys->AddKey(KeyX, OptionKey, Signature, 21);

    class Releasing : public CarbonApplicationEventsMBS
    {
    public:
        std::shared_ptr<CarbonHotKeyMBS>* keys = nullptr;
        std::unique_ptr<Recorder>* other = nullptr;
        int calls = 0;

    protected:
        void Event_HotKeyPressed(Integer, Integer) override
        {
            ++calls;
            keys->reset();
            other->reset();
        }
    };
    Releasing releasing;
    auto other = std::make_unique<Recorder>();
    releasing.keys = &keys;
    releasing.other = &other;
    releasing.Listen();
    other->Listen();

    EXPECT_TRUE(InjectHotKeyPress(KeyX, OptionKey));
    EXPECT_EQ(releasing.calls, 1);
    EXPECT_FALSE(InjectHotKeyPress(KeyX, OptionKey));
}
