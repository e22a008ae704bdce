#pragma once

#include "platform/core/Types.h"

#include <cstdint>
#include <optional>

namespace platform {

// The keys and modifiers the program registers, from macOS terms into X11 terms. Nothing else is mapped.

// The X keysym of a macOS virtual key code; nothing for a key code that is not mapped.
std::optional<uint32_t> KeysymForKeyCode(Integer keycode);

// The X modifier mask of a Carbon modifier mask; nothing when the mask holds a modifier that is not mapped.
std::optional<uint16_t> X11ModifiersFor(Integer carbonModifiers);

bool IsMappedHotKey(Integer keycode, Integer carbonModifiers);

} // namespace platform
