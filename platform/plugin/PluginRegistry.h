#pragma once

#include "platform/plugin/PluginParts.h"

#include <vector>

namespace platform {

struct PluginMember
{
    String declaration;
    PluginEntryPoint entry;
};

struct PluginPart
{
    String name;
    std::vector<PluginMember> members;
};

// Parts by name; their members can be looked up once their part is loaded.
class PluginRegistry
{
public:
    explicit PluginRegistry(std::vector<PluginPart> parts);

    // False when no part has that name.
    bool Load(const String& name);
    // Empty when no loaded part publishes that declaration.
    PluginEntryPoint Lookup(const String& declaration) const;

private:
    struct Entry
    {
        PluginPart part;
        bool loaded = false;
    };
    std::vector<Entry> m_entries;
};

// The parts this platform publishes, with their members.
std::vector<PluginPart> PublishedPluginParts();

} // namespace platform
