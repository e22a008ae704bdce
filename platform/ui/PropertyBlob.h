#pragma once

#include "platform/core/Types.h"

#include <optional>
#include <string_view>
#include <variant>

namespace platform {

enum class PropertyType
{
    Boolean,
    Integer,
    Color,
    String
};

using PropertyValue = std::variant<bool, Integer, Color, String>;

// An object whose design properties a property blob can set. Names are matched ignoring case, through the class
// and its bases; the property's type decides the width of the stored value.
class PropertyObject
{
public:
    virtual ~PropertyObject() = default;
    // The type of the property of that name (any case), or nothing when the class has no such property.
    virtual std::optional<PropertyType> PropertyTypeOf(const String& name) const = 0;
    // Sets the property; the value holds the alternative of PropertyTypeOf(name).
    virtual void SetProperty(const String& name, const PropertyValue& value) = 0;
};

// Applies a blob: entries back to back, each a name of ASCII letters, one space, and a value whose width follows
// from the property's type (Boolean 1 byte; Integer 4 bytes big-endian; Color 3 bytes red, green, blue; String a
// 4-byte big-endian byte count and the UTF-8 bytes). A blob that names a property the class lacks, or ends
// inside a name or a value, raises RuntimeException naming the property; nothing is read past its end.
void RuntimeMassPropertySetter(PropertyObject& object, std::string_view blob);

} // namespace platform
