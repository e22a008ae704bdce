#pragma once

#include "platform/core/Types.h"

#include <vector>

namespace platform {

// Test support for the offscreen platform, which has no keyboard of its own.

// Presses the key (macOS key code and Carbon modifier mask) as a person would: every listening events object
// receives HotKeyPressed for each registration of exactly that key, before this returns. False when no
// registration holds the key or the offscreen hot key service does not run.
bool InjectHotKeyPress(Integer keycode, Integer modifiers);

struct RegisteredHotKey
{
    Integer keycode = 0;
    Integer modifiers = 0;
    Integer signature = 0;
    Integer id = 0;

    bool operator==(const RegisteredHotKey&) const = default;
};

// The keys registered now, in the order of their registration; empty off the offscreen platform.
std::vector<RegisteredHotKey> CurrentHotKeyRegistrations();

} // namespace platform
