#include "platform/plugin/HotKeyTable.h"

#include <xcb/xproto.h>

namespace platform {

namespace {

struct KeyRow
{
    Integer macKeyCode;
    uint32_t keysym;
};

// macOS virtual key codes; keysyms as in X11/keysymdef.h (XK_z, XK_x).
constexpr KeyRow Keys[] = {
    { 6, 0x007a },
    { 7, 0x0078 },
};

struct ModifierRow
{
    Integer carbonBit;
    uint16_t x11Mask;
};

// Command is Control on a PC keyboard, Option is Alt.
constexpr ModifierRow Modifiers[] = {
    { 256, XCB_MOD_MASK_CONTROL },
    { 2048, XCB_MOD_MASK_1 },
};

} // namespace

std::optional<uint32_t> KeysymForKeyCode(Integer keycode)
{
    for (const KeyRow& row : Keys)
        if (row.macKeyCode == keycode)
            return row.keysym;
    return std::nullopt;
}

std::optional<uint16_t> X11ModifiersFor(Integer carbonModifiers)
{
    uint16_t mask = 0;
    Integer unmapped = carbonModifiers;
    for (const ModifierRow& row : Modifiers) {
        if (carbonModifiers & row.carbonBit) {
            mask |= row.x11Mask;
            unmapped &= ~row.carbonBit;
        }
    }
    if (unmapped != 0)
        return std::nullopt;
    return mask;
}

bool IsMappedHotKey(Integer keycode, Integer carbonModifiers)
{
    return KeysymForKeyCode(keycode) && X11ModifiersFor(carbonModifiers);
}

} // namespace platform
