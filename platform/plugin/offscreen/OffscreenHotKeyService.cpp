/*
 * Keeps hot-key registrations in a plain list for the offscreen platform. Register accepts only
 * keys the shared table maps, ReleaseAll drops every entry of one owner, and Press finds the
 * matching entries and delivers each one.
 */
#include "platform/plugin/offscreen/OffscreenHotKeyService.h"

#include "platform/plugin/HotKeyTable.h"
#include "platform/plugin/HotKeys.h"

namespace platform {

Integer OffscreenHotKeyService::Register(const HotKeyRegistration& registration)
{
    if (!IsMappedHotKey(registration.keycode, registration.modifiers))
        return HotKeyUnknownKey;
    // Duplicates are kept, so a key registered twice is delivered twice per press.
    m_registrations.push_back(registration);
    return 0;
}

void OffscreenHotKeyService::ReleaseAll(const CarbonHotKeyMBS* owner)
{
    std::erase_if(m_registrations, [owner](const HotKeyRegistration& r) { return r.owner == owner; });
}

bool OffscreenHotKeyService::Press(Integer keycode, Integer modifiers) const
{
    // A handler may register or release keys: deliver to the registrations as they were at the press.
    std::vector<HotKeyRegistration> pressed;
    for (const HotKeyRegistration& r : m_registrations)
        if (r.keycode == keycode && r.modifiers == modifiers)
            pressed.push_back(r);
    for (const HotKeyRegistration& r : pressed)
        DeliverHotKeyPress(r.signature, r.id);
    // Modifiers must match exactly; a press with an extra modifier reaches no registration.
    return !pressed.empty();
}

} // namespace platform
