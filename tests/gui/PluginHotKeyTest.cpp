/*
 * Exercises hot key delivery without a real keyboard. RegisterProgramKeys returns an owner of
 * three registrations: KeyZ with CmdKey+OptionKey as id 9, KeyZ with OptionKey as id 20, and KeyX
 * with OptionKey as id 21. HotKeyRecorder objects receive presses only after Listen() and record
 * them as (signature, id) pairs. InjectHotKeyPress reports whether any registration matched.
 * Registrations last as long as their CarbonHotKeyMBS owner, and listeners stop receiving once
 * destroyed, even when a handler destroys them in the middle of a delivery.
 */
#include "platform/plugin/HotKeyInjection.h"
#include "tests/support/HotKeyRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace platform;

TEST(OffscreenHotKeys, APressReachesEveryListeningObjectWithItsIdAndNoOther)
{
    HotKeyRecorder listening;
    HotKeyRecorder silent;
    HotKeyRecorder alsoListening;
    listening.Listen();
    listening.Listen(); // listening twice still delivers once
    alsoListening.Listen();
    // The returned owner keeps all three registrations alive for the rest of the test; resetting
    // it removes them, as the next test shows.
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
        // Cleared for each case so the expectations see only the delivery from this one injection.
        listening.presses.clear();
        alsoListening.presses.clear();
        // True means the key and modifier pair matched a registration.
        EXPECT_TRUE(InjectHotKeyPress(c.keycode, c.modifiers));
        EXPECT_EQ(listening.presses, (Presses { { Signature, c.id } }));
        EXPECT_EQ(alsoListening.presses, (Presses { { Signature, c.id } }));
    }
    // Checked once after all three cases: a recorder that never called Listen() got none of them.
    EXPECT_TRUE(silent.presses.empty());

    // Keys and modifier combinations nobody registered reach nobody.
    listening.presses.clear();
    // KeyX is registered only with OptionKey, so a superset of its modifiers must not match.
    EXPECT_FALSE(InjectHotKeyPress(KeyX, CmdKey + OptionKey));
    EXPECT_FALSE(InjectHotKeyPress(KeyZ, 0));
    EXPECT_TRUE(listening.presses.empty());
}

TEST(OffscreenHotKeys, RegistrationsEndWithTheirObject)
{
    HotKeyRecorder events;
    events.Listen();
    auto keys = RegisterProgramKeys();
    EXPECT_EQ(CurrentHotKeyRegistrations(),
        (std::vector<RegisteredHotKey> { { KeyZ, CmdKey + OptionKey, Signature, 9 }, { KeyZ, OptionKey, Signature, 20 },
            { KeyX, OptionKey, Signature, 21 } }));

    // Dropping the only owner must unregister every key it added.
    keys.reset();
    EXPECT_TRUE(CurrentHotKeyRegistrations().empty());
    // With nothing registered, the injection reports false and nothing is delivered.
    EXPECT_FALSE(InjectHotKeyPress(KeyX, OptionKey));
    EXPECT_TRUE(events.presses.empty());
}

TEST(OffscreenHotKeys, AReleasedEventsObjectNoLongerReceives)
{
    const auto keys = RegisterProgramKeys();
    HotKeyRecorder staying;
    staying.Listen();
    {
        // Destroyed at the end of this block, before the press, so delivery must skip it rather
        // than reach a freed listener.
        HotKeyRecorder leaving;
        leaving.Listen();
    }
    EXPECT_TRUE(InjectHotKeyPress(KeyX, OptionKey));
    EXPECT_EQ(staying.presses, (Presses { { Signature, 21 } }));
}

TEST(OffscreenHotKeys, AKeyThatIsNotMappedFailsAndLeavesTheOthersWorking)
{
    HotKeyRecorder events;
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
    // Only the two calls that left LastError unchanged registered anything (ids 21 and 20); the
    // failed ones add nothing.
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
        // Pointers to the test's own owners, so the handler can destroy them while a delivery is
        // still running.
        std::shared_ptr<CarbonHotKeyMBS>* keys = nullptr;
        std::unique_ptr<HotKeyRecorder>* other = nullptr;
        int calls = 0;

    protected:
        void Event_HotKeyPressed(Integer, Integer) override
        {
            ++calls;
            // Drops the last owner of the registration whose press is being delivered right now.
            keys->reset();
            // The other recorder is also listening; destroying it here must not leave it in the
            // delivery that is under way.
            other->reset();
        }
    };
    Releasing releasing;
    auto other = std::make_unique<HotKeyRecorder>();
    releasing.keys = &keys;
    releasing.other = &other;
    releasing.Listen();
    other->Listen();

    EXPECT_TRUE(InjectHotKeyPress(KeyX, OptionKey));
    // The handler ran exactly once, whatever order the two listeners were reached in.
    EXPECT_EQ(releasing.calls, 1);
    // False because the handler's reset removed the only registration.
    EXPECT_FALSE(InjectHotKeyPress(KeyX, OptionKey));
}
