/*
 * Parses a property blob and applies its entries one by one to a PropertyObject, and supplies the
 * helpers that the property tables in PropertyTable.h call. RuntimeMassPropertySetter drives a
 * BlobReader that walks the blob with a single position. For each entry, Name reads letters up to
 * a space, the object's PropertyTypeOf decides how wide the value is, Value reads that many bytes,
 * and SetProperty applies the value before the next entry is read. Entries applied before a throw
 * stay applied. SameName, TypeOfValue and the Raise functions back the table lookups and type
 * checks.
 */
#include "platform/ui/PropertyBlob.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/PropertyTable.h"

#include <cstddef>

namespace platform {

namespace {

bool IsLetter(char c)
{
    // Only ASCII letters count, so a digit, underscore or UTF-8 byte ends a name.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads one blob from its first byte to its last. Every read is checked against the end first: a blob that ends
// early is refused, never read past.
class BlobReader
{
public:
    explicit BlobReader(std::string_view blob)
        : m_blob(blob)
    { }

    bool AtEnd() const { return m_position == m_blob.size(); }

    String Name()
    {
        const std::size_t start = m_position;
        while (m_position < m_blob.size() && IsLetter(m_blob[m_position]))
            ++m_position;
        const String name(m_blob.substr(start, m_position - start));
        // The loop calls Name only while bytes remain, so reaching the end here means the blob
        // ends in the letters of a name.
        if (m_position == m_blob.size())
            throw RuntimeException("property blob ends inside the name of property \"" + name + "\"");
        // An empty name means the entry's first byte is not a letter; a name followed by anything
        // but a space, as in "Left1 ", is refused too.
        if (name.empty() || m_blob[m_position] != ' ')
            throw RuntimeException("property blob holds a malformed name after property \"" + name + "\"");
        ++m_position;
        return name;
    }

    PropertyValue Value(PropertyType type, const String& name)
    {
        switch (type) {
        case PropertyType::Boolean:
            // Any nonzero byte reads as true.
            return Bytes(1, name)[0] != 0;
        case PropertyType::Integer:
            return static_cast<Integer>(BigEndian32(name));
        case PropertyType::Color: {
            const std::string_view rgb = Bytes(3, name);
            // Bytes 0x12 0x34 0x56 give the Color 0x123456, with red in the high byte.
            return (Color(static_cast<unsigned char>(rgb[0])) << 16) | (Color(static_cast<unsigned char>(rgb[1])) << 8)
                | Color(static_cast<unsigned char>(rgb[2]));
        }
        case PropertyType::String: {
            // The count is read first, and Bytes then checks that it fits in what remains; a count
            // of 0 gives an empty string.
            const std::uint32_t count = BigEndian32(name);
            return String(Bytes(count, name));
        }
        }
        // Reached only for a type outside the four enumerators.
        throw RuntimeException("property \"" + name + "\" has an unknown type");
    }

private:
    std::string_view Bytes(std::size_t count, const String& name)
    {
        // Comparing against the bytes that remain, rather than adding count to the position,
        // cannot wrap for a huge count such as 0xFFFFFFFF, because the position never passes the
        // size.
        if (count > m_blob.size() - m_position)
            throw RuntimeException("property blob ends inside the value of property \"" + name + "\"");
        const std::string_view bytes = m_blob.substr(m_position, count);
        m_position += count;
        return bytes;
    }

    std::uint32_t BigEndian32(const String& name)
    {
        std::uint32_t value = 0;
        // The first byte is the most significant: 00 00 01 02 reads as 258.
        for (const char byte : Bytes(4, name))
            value = (value << 8) | static_cast<unsigned char>(byte);
        return value;
    }

    std::string_view m_blob;
    std::size_t m_position = 0;
};

} // namespace

void RuntimeMassPropertySetter(PropertyObject& object, std::string_view blob)
{
    BlobReader reader(blob);
    while (!reader.AtEnd()) {
        const String name = reader.Name();
        const auto type = object.PropertyTypeOf(name);
        // RaiseNoProperty never returns, so the value is read only for a known type.
        if (!type)
            detail::RaiseNoProperty(name);
        const PropertyValue value = reader.Value(*type, name);
        object.SetProperty(name, value);
    }
}

namespace detail {

// Only ASCII letters are folded; every other byte must match exactly.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

PropertyType TypeOfValue(const PropertyValue& value)
{
    static constexpr PropertyType kTypes[]
        = { PropertyType::Boolean, PropertyType::Integer, PropertyType::Color, PropertyType::String };
    // The index of the variant's alternative (bool 0, Integer 1, Color 2, String 3) selects the
    // enumerator, so the two lists must keep the same order.
    return kTypes[value.index()];
}

void RaiseNoProperty(std::string_view name)
{
    throw RuntimeException("no property \"" + String(name) + "\" in this class");
}

void RaiseWrongType(std::string_view name)
{
    throw RuntimeException("wrong type of value for property \"" + String(name) + "\"");
}

} // namespace detail

} // namespace platform
