#pragma once

#include "platform/core/Exceptions.h"
#include "platform/ui/PropertyBlob.h"

#include <iterator>
#include <optional>
#include <string_view>

// How a class lists its design properties: one row per property, its name as the class spells it, its type, and
// what setting it does. Names are matched ignoring case (blobs spell some of them differently).
namespace platform::detail {

bool SameName(std::string_view a, std::string_view b);

template<class T> struct PropertyDef
{
    std::string_view name;
    PropertyType type;
    void (*set)(T& object, const PropertyValue& value);
};

template<class Table> auto FindProperty(const Table& table, std::string_view name) -> decltype(&*std::begin(table))
{
    for (const auto& def : table) {
        if (SameName(def.name, name))
            return &def;
    }
    return nullptr;
}

// A property kept by the framework but with nothing to show here (data binding, locks, control arrays...).
template<class T> constexpr PropertyDef<T> Kept(std::string_view name, PropertyType type)
{
    return { name, type, [](T&, const PropertyValue&) {} };
}

PropertyType TypeOfValue(const PropertyValue& value);
[[noreturn]] void RaiseNoProperty(std::string_view name);
[[noreturn]] void RaiseWrongType(std::string_view name);

// The property's type from the table, or nothing when the table has no property of that name.
template<class Table> std::optional<PropertyType> TypeIn(const Table& table, std::string_view name)
{
    if (const auto* def = FindProperty(table, name))
        return def->type;
    return std::nullopt;
}

// Sets the property from the table and answers true; false when the table has no property of that name. A value
// whose type is not the property's raises RuntimeException.
template<class T, class Table>
bool TrySetIn(T& object, const Table& table, std::string_view name, const PropertyValue& value)
{
    const auto* def = FindProperty(table, name);
    if (!def)
        return false;
    if (TypeOfValue(value) != def->type)
        RaiseWrongType(name);
    def->set(object, value);
    return true;
}

// Sets the property from the table of a class with no base to pass a name on to: a name it lacks raises
// RuntimeException.
template<class T, class Table>
void SetIn(T& object, const Table& table, std::string_view name, const PropertyValue& value)
{
    if (!TrySetIn(object, table, name, value))
        RaiseNoProperty(name);
}

inline bool AsBool(const PropertyValue& value)
{
    return std::get<bool>(value);
}
inline Integer AsInteger(const PropertyValue& value)
{
    return std::get<Integer>(value);
}
inline Color AsColor(const PropertyValue& value)
{
    return std::get<Color>(value);
}
inline const String& AsString(const PropertyValue& value)
{
    return std::get<String>(value);
}

} // namespace platform::detail
