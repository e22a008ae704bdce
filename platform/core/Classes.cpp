#include "platform/core/Classes.h"

#include <algorithm>
#include <deque>

namespace platform {

namespace {

// A deque keeps every record where it is, so the references handed out stay valid as classes are added.
std::deque<ClassRecord>& DefinedClasses()
{
    static std::deque<ClassRecord> classes;
    return classes;
}

} // namespace

const ClassRecord& RuntimeDefineClass(const String& name, const String& base)
{
    auto& classes = DefinedClasses();
    const auto defined = std::find_if(
        classes.begin(), classes.end(), [&name](const ClassRecord& record) { return record.name == name; });
    if (defined != classes.end())
        return *defined;
    return classes.emplace_back(ClassRecord { name, base });
}

std::vector<String> RuntimeDefinedClassNames()
{
    std::vector<String> names;
    for (const auto& record : DefinedClasses())
        names.push_back(record.name);
    return names;
}

} // namespace platform
