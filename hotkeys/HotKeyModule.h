#pragma once

#include "platform/plugin/HotKeys.h"

#include <memory>

namespace HotKeyModule {

// Receives the hot key presses; exactly one exists, AppEvents.
class MyEvents : public platform::CarbonApplicationEventsMBS
{
protected:
    void Event_HotKeyPressed(platform::Integer first, platform::Integer id) override;
};

inline std::shared_ptr<MyEvents> AppEvents;
inline std::shared_ptr<platform::CarbonHotKeyMBS> HotKeys;

void SetupHotKeys();

} // namespace HotKeyModule
