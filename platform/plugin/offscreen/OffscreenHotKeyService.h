#pragma once

#include "platform/plugin/HotKeyService.h"

#include <vector>

namespace platform {

// The offscreen test platform has no keyboard: this stand-in accepts every key the X11 service would map and lets
// tests deliver presses (HotKeyInjection.h).
class OffscreenHotKeyService final : public HotKeyService
{
public:
    Integer Register(const HotKeyRegistration& registration) override;
    void ReleaseAll(const CarbonHotKeyMBS* owner) override;

    // Delivers a press of the key to every registration of it; false when none holds it.
    bool Press(Integer keycode, Integer modifiers) const;
    const std::vector<HotKeyRegistration>& Registrations() const { return m_registrations; }

private:
    std::vector<HotKeyRegistration> m_registrations;
};

} // namespace platform
