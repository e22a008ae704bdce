#pragma once

#include "platform/core/Types.h"

// Where the control panel stands at this moment, read from the open panel each time. The settings writer records
// this, not the position loaded at start, so the panel reopens where the user left it.
namespace SettingsModule {
platform::Integer LivePanelTop();
platform::Integer LivePanelLeft();
} // namespace SettingsModule
