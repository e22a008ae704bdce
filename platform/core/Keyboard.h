#pragma once

#include "platform/core/Types.h"

#include <memory>

namespace platform {

class _Keyboard
{
public:
    // True while the key with that macOS virtual key code is held at this moment. Only the modifier keys the
    // program asks about are known: 0x38 Shift, 0x3A Option (Alt), 0x37 Command (Control).
    bool AsyncKeyDown(Integer keyCode) const;
};

std::shared_ptr<_Keyboard> getKeyboardObject();

} // namespace platform
