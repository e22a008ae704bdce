#pragma once

#include "platform/core/Types.h"

namespace platform {

class CarbonHotKeyMBS;

struct HotKeyRegistration
{
    const CarbonHotKeyMBS* owner = nullptr;
    Integer keycode = 0;
    Integer modifiers = 0;
    Integer signature = 0;
    Integer id = 0;
};

// The system-wide hot keys of one windowing system. A press of a registered key is handed to DeliverHotKeyPress
// from the event loop, once per press.
class HotKeyService
{
public:
    virtual ~HotKeyService() = default;
    // Registers the key for its owner: 0, or the HotKeyError that says why not; a refused key leaves nothing of
    // itself registered.
    virtual Integer Register(const HotKeyRegistration& registration) = 0;
    // Ends every registration of the owner.
    virtual void ReleaseAll(const CarbonHotKeyMBS* owner) = 0;
};

// The running platform's service, made on first use and kept with the application; null where no system-wide
// hot keys can be had or no application runs.
HotKeyService* CurrentHotKeyService();
// The service if one was made already; never makes one.
HotKeyService* RunningHotKeyService();

// Raises HotKeyPressed(first, id) on every events object that listens now.
void DeliverHotKeyPress(Integer first, Integer id);

} // namespace platform
