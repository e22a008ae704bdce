#pragma once

#include <functional>

// Start-up opens this stand-in for the control panel in these tests: the panel has tests of its own, and a test
// needs to look around at the moment the default window opens. Each test says what the stand-in does.
inline std::function<void()> controlPanelStandIn;
