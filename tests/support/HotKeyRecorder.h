#pragma once

#include "platform/plugin/HotKeys.h"

#include <memory>
#include <utility>
#include <vector>

// The codes the program registers its hot keys with: the framework's Carbon modifier masks and macOS key codes.
inline constexpr platform::Integer Signature = 0x4D425347;
inline constexpr platform::Integer OptionKey = 2048;
inline constexpr platform::Integer CmdKey = 256;
inline constexpr platform::Integer KeyZ = 6;
inline constexpr platform::Integer KeyX = 7;

// The presses an events object received, each as (signature, id).
using Presses = std::vector<std::pair<platform::Integer, platform::Integer>>;

// An events object that keeps every hot key press it receives (once it listens).
class HotKeyRecorder : public platform::CarbonApplicationEventsMBS
{
public:
    Presses presses;

protected:
    void Event_HotKeyPressed(platform::Integer first, platform::Integer id) override
    {
        presses.emplace_back(first, id);
    }
};

// The three hot keys as the program registers them: Ctrl+Alt+Z (id 9), Alt+Z (20) and Alt+X (21).
inline std::unique_ptr<platform::CarbonHotKeyMBS> RegisterProgramKeys()
{
    auto keys = std::make_unique<platform::CarbonHotKeyMBS>();
    keys->AddKey(KeyZ, CmdKey + OptionKey, Signature, 9);
    keys->AddKey(KeyZ, OptionKey, Signature, 20);
    keys->AddKey(KeyX, OptionKey, Signature, 21);
    return keys;
}
