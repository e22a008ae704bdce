/*
 * Holds the published parts in their given order, each with a loaded flag. Load sets that flag by
 * part name, and Lookup searches only the loaded parts for a declaration.
 */
#include "platform/plugin/PluginRegistry.h"

#include <algorithm>

namespace platform {

PluginRegistry::PluginRegistry(std::vector<PluginPart> parts)
{
    for (PluginPart& part : parts)
        m_entries.push_back({ std::move(part), false });
}

bool PluginRegistry::Load(const String& name)
{
    const auto entry
        = std::find_if(m_entries.begin(), m_entries.end(), [&name](const Entry& e) { return e.part.name == name; });
    if (entry == m_entries.end())
        return false;
    // Loading twice does no harm, and no member here clears the flag again.
    entry->loaded = true;
    return true;
}

PluginEntryPoint PluginRegistry::Lookup(const String& declaration) const
{
    for (const Entry& entry : m_entries) {
        if (!entry.loaded)
            continue;
        // Parts are searched in order, so if two loaded parts publish one declaration, the earlier
        // part's entry is returned.
        for (const PluginMember& member : entry.part.members)
            if (member.declaration == declaration)
                return member.entry;
    }
    return {};
}

} // namespace platform
