/*
 * Lets tests press keys and read registrations through the shared hot key service; both functions
 * do nothing unless that service is the offscreen one.
 */
#include "platform/plugin/HotKeyInjection.h"

#include "platform/plugin/offscreen/OffscreenHotKeyService.h"

namespace platform {

namespace {

const OffscreenHotKeyService* OffscreenService()
{
    // This may make the service on first use; the cast gives null for the X11 service or when
    // there is none.
    return dynamic_cast<const OffscreenHotKeyService*>(CurrentHotKeyService());
}

} // namespace

bool InjectHotKeyPress(Integer keycode, Integer modifiers)
{
    const OffscreenHotKeyService* service = OffscreenService();
    return service && service->Press(keycode, modifiers);
}

std::vector<RegisteredHotKey> CurrentHotKeyRegistrations()
{
    std::vector<RegisteredHotKey> keys;
    if (const OffscreenHotKeyService* service = OffscreenService())
        for (const HotKeyRegistration& r : service->Registrations())
            keys.push_back({ r.keycode, r.modifiers, r.signature, r.id });
    return keys;
}

} // namespace platform
