/*
 * Loading and lookup go to one registry, built on first use from the published parts and kept for
 * the whole process.
 */
#include "platform/plugin/PluginParts.h"

#include "platform/plugin/PluginRegistry.h"

namespace platform {

namespace {

PluginRegistry& Registry()
{
    static PluginRegistry registry(PublishedPluginParts());
    return registry;
}

} // namespace

bool RuntimeLoadPlugin(const String& partName)
{
    return Registry().Load(partName);
}

PluginEntrypointsTable RuntimeAllocatePluginEntrypointsTable(Integer slots)
{
    // A negative count becomes 0 before the size_t conversion could make it huge.
    return PluginEntrypointsTable(slots > 0 ? static_cast<std::size_t>(slots) : 0);
}

PluginEntryPoint RuntimeLookupPluginEntrypoint(const String& declaration)
{
    return Registry().Lookup(declaration);
}

} // namespace platform
