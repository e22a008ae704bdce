#pragma once

#include "platform/core/Types.h"

#include <any>
#include <vector>

namespace platform {

// The plug-in library's parts, each named by its file and number ("MacOSXCF:3"), each publishing its members by
// declaration text. An entry point is a plain function pointer held in a std::any; its caller knows the type.
using PluginEntryPoint = std::any;
using PluginEntrypointsTable = std::vector<PluginEntryPoint>;

// Loads the part of that name; false when no such part exists.
bool RuntimeLoadPlugin(const String& partName);
PluginEntrypointsTable RuntimeAllocatePluginEntrypointsTable(Integer slots);
// The member of a loaded part with that declaration text; empty when none.
PluginEntryPoint RuntimeLookupPluginEntrypoint(const String& declaration);

} // namespace platform
