#pragma once

#include "platform/core/Types.h"

#include <vector>

namespace platform {

// The framework's record of a class: its name and its base. Every class is defined once, before any object
// exists; a class asked for before its turn is defined on the spot by its accessor.
struct ClassRecord
{
    String name;
    String base;
};

// Defines the class, or returns the record of the class already defined under that name (its base unchanged).
// The record stays valid for the rest of the process.
const ClassRecord& RuntimeDefineClass(const String& name, const String& base);
// The defined classes, in the order in which they were defined.
std::vector<String> RuntimeDefinedClassNames();

} // namespace platform
