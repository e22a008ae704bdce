/*
 * Keeps a process-wide list of listening events objects and hands each hot key press to every one
 * of them. CarbonHotKeyMBS passes its keys to the platform's hot key service and releases them
 * when it is destroyed. Listen adds an object once, the destructor removes it, and
 * DeliverHotKeyPress walks a copy of the list.
 */
#include "platform/plugin/HotKeys.h"

#include "platform/core/Exceptions.h"
#include "platform/plugin/HotKeyService.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The events objects that listen, in the order they started.
std::vector<CarbonApplicationEventsMBS*>& Listeners()
{
    static std::vector<CarbonApplicationEventsMBS*> listeners;
    return listeners;
}

bool IsListening(const CarbonApplicationEventsMBS* events)
{
    const auto& listeners = Listeners();
    return std::find(listeners.begin(), listeners.end(), events) != listeners.end();
}

} // namespace

CarbonApplicationEventsMBS::~CarbonApplicationEventsMBS()
{
    // This removes the one entry Listen could have added, so a press never reaches a destroyed
    // object.
    std::erase(Listeners(), this);
}

void CarbonApplicationEventsMBS::Listen()
{
    // A second Listen call keeps the single entry, so each press reaches the object once.
    if (!IsListening(this))
        Listeners().push_back(this);
}

void CarbonApplicationEventsMBS::RaiseHotKeyPressed(Integer first, Integer id)
{
    RunGuarded([this, first, id] { Event_HotKeyPressed(first, id); });
}

void CarbonApplicationEventsMBS::Event_HotKeyPressed(Integer, Integer) { }

void DeliverHotKeyPress(Integer first, Integer id)
{
    // A handler may release an events object, its own included; each is asked afresh whether it still listens.
    const std::vector<CarbonApplicationEventsMBS*> listeners = Listeners();
    for (CarbonApplicationEventsMBS* events : listeners)
        if (IsListening(events))
            events->RaiseHotKeyPressed(first, id);
}

CarbonHotKeyMBS::~CarbonHotKeyMBS()
{
    // RunningHotKeyService is used rather than CurrentHotKeyService, so destroying an object never
    // makes a service just to release nothing.
    if (HotKeyService* service = RunningHotKeyService())
        service->ReleaseAll(this);
}

void CarbonHotKeyMBS::AddKey(Integer keycode, Integer keymodifier, Integer hotkeysignature, Integer hotkeyid)
{
    HotKeyService* const service = CurrentHotKeyService();
    const Integer error = service ? service->Register({ this, keycode, keymodifier, hotkeysignature, hotkeyid })
                                  : HotKeyUnsupportedPlatform;
    if (error != 0)
        m_lastError = error;
}

Integer OSTypeFromStringMBS(const String& text)
{
    uint32_t code = 0;
    // For "AB", the bytes 0x41, 0x42, 0 and 0 give 0x41420000; characters after the fourth are
    // never read.
    for (std::size_t i = 0; i < 4; ++i)
        code = (code << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return static_cast<Integer>(code);
}

} // namespace platform
