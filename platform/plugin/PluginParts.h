#pragma once

#include "platform/core/Types.h"

#include <any>
#include <vector>

namespace platform {

// The plug-in library's parts, each named by its file and number ("MacOSXCF:3"), each publishing its members by
// declaration text ("OverlayWindowMBS.Show", "OverlayWindowMBS.Width.Get"). An entry point is a plain function
// pointer held in a std::any; its caller knows the type (the object, if any, comes first, by reference).
using PluginEntryPoint = std::any;
using PluginEntrypointsTable = std::vector<PluginEntryPoint>;

// Loads the part of that name; false when no such part exists. Loading a part twice does no harm.
bool RuntimeLoadPlugin(const String& partName);
// A table of that many empty slots (none for a negative number).
PluginEntrypointsTable RuntimeAllocatePluginEntrypointsTable(Integer slots);
// The member with exactly that declaration text in a part loaded so far; empty when none.
PluginEntryPoint RuntimeLookupPluginEntrypoint(const String& declaration);

} // namespace platform
