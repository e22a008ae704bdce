#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Writes the constant property blobs of the window classes as typed entries, one per property, so that a blob
// reads like its table of design values:
//
//     constexpr auto kWindowBlob = PropertyBlobBuilder::Freeze([] {
//         using namespace PropertyBlobBuilder;
//         return Blob(Int("Width", 300), Bool("Visible", true), Color("BackColor", 0xFF, 0xFF, 0xFF),
//             Str("Title", "Orvane"));
//     });
//     platform::RuntimeMassPropertySetter(window, kWindowBlob);
//
// The writer picks each value's type, so it must be the type the receiving class gives the property ("Value" is
// Bool in a CheckBox blob, Int in a Slider blob). Entries are written in the order given. Freeze computes the bytes
// at compile time; Blob(...).bytes() gives them as a std::string. A name that is not all ASCII letters is refused (at
// compile time under Freeze). Where platform's names are in scope too, write PropertyBlobBuilder::Color: the name
// would otherwise also mean platform::Color.
namespace PropertyBlobBuilder {

struct Entry
{
    enum class Kind
    {
        Boolean,
        Integer,
        Color,
        String
    };
    std::string_view name;
    Kind kind = Kind::Integer;
    std::int32_t integer = 0; // Boolean (0 or 1) and Integer
    std::array<std::uint8_t, 3> rgb {}; // Color: red, green, blue
    std::string_view text; // String: UTF-8
};

// Boolean: 1 byte, 0 or 1.
constexpr Entry Bool(std::string_view name, bool value)
{
    return Entry { name, Entry::Kind::Boolean, value ? 1 : 0, {}, {} };
}

// Integer (also the enumerated codes): 4 bytes, signed, big-endian.
constexpr Entry Int(std::string_view name, std::int32_t value)
{
    return Entry { name, Entry::Kind::Integer, value, {}, {} };
}

// Color: 3 bytes, red, green, blue.
constexpr Entry Color(std::string_view name, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Entry { name, Entry::Kind::Color, 0, { red, green, blue }, {} };
}

// String: a 4-byte big-endian byte count, then the UTF-8 bytes. Lines inside are separated by "\r".
constexpr Entry Str(std::string_view name, std::string_view value)
{
    return Entry { name, Entry::Kind::String, 0, {}, value };
}

namespace detail {

constexpr bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr std::size_t ValueSize(const Entry& entry)
{
    switch (entry.kind) {
    case Entry::Kind::Boolean:
        return 1;
    case Entry::Kind::Integer:
        return 4;
    case Entry::Kind::Color:
        return 3;
    case Entry::Kind::String:
        return 4 + entry.text.size();
    }
    return 0;
}

constexpr std::size_t EntrySize(const Entry& entry)
{
    if (entry.name.empty())
        throw std::invalid_argument("property name is empty");
    for (const char c : entry.name) {
        if (!IsLetter(c))
            throw std::invalid_argument("property name is not all ASCII letters");
    }
    if (entry.kind == Entry::Kind::String && entry.text.size() > 0x7FFFFFFFu)
        throw std::invalid_argument("string value too long");
    return entry.name.size() + 1 + ValueSize(entry);
}

constexpr char* PutBigEndian32(char* out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        *out++ = static_cast<char>((value >> shift) & 0xFFu);
    return out;
}

constexpr char* PutText(char* out, std::string_view text)
{
    for (const char c : text)
        *out++ = c;
    return out;
}

// Writes the entry at `out` (EntrySize(entry) bytes) and returns the position after it.
constexpr char* Put(char* out, const Entry& entry)
{
    out = PutText(out, entry.name);
    *out++ = ' ';
    switch (entry.kind) {
    case Entry::Kind::Boolean:
        *out++ = static_cast<char>(entry.integer);
        break;
    case Entry::Kind::Integer:
        out = PutBigEndian32(out, static_cast<std::uint32_t>(entry.integer));
        break;
    case Entry::Kind::Color:
        for (const std::uint8_t component : entry.rgb)
            *out++ = static_cast<char>(component);
        break;
    case Entry::Kind::String:
        out = PutBigEndian32(out, static_cast<std::uint32_t>(entry.text.size()));
        out = PutText(out, entry.text);
        break;
    }
    return out;
}

} // namespace detail

// A blob's entries in their order. size() is its byte count; bytes() its bytes.
template<std::size_t Count> struct Entries
{
    std::array<Entry, Count> entries;

    constexpr std::size_t size() const
    {
        std::size_t total = 0;
        for (const Entry& entry : entries)
            total += detail::EntrySize(entry);
        return total;
    }
    constexpr void WriteTo(char* out) const
    {
        for (const Entry& entry : entries)
            out = detail::Put(out, entry);
    }
    std::string bytes() const
    {
        std::string out(size(), '\0');
        WriteTo(out.data());
        return out;
    }
};

// The blob: the entries back to back, in the order given.
template<std::same_as<Entry>... E> constexpr Entries<sizeof...(E)> Blob(const E&... entries)
{
    return Entries<sizeof...(E)> { { entries... } };
}

// Entries of several parts, back to back in the order given: runs that several blobs share are written once.
template<std::size_t... N> constexpr Entries<(N + ...)> Join(const Entries<N>&... parts)
{
    Entries<(N + ...)> joined {};
    std::size_t at = 0;
    ((std::ranges::copy(parts.entries, joined.entries.begin() + at), at += N), ...);
    return joined;
}

// A blob's bytes held in the program image; passes wherever a std::string_view is taken.
template<std::size_t N> struct FrozenBlob
{
    std::array<char, N> bytes {};
    constexpr std::string_view view() const { return { bytes.data(), bytes.size() }; }
    constexpr operator std::string_view() const { return view(); }
    constexpr std::size_t size() const { return N; }
};

// The bytes of `make()` (a lambda without captures that returns Blob(...)), computed at compile time.
template<class Make> consteval auto Freeze(Make make)
{
    constexpr std::size_t size = make().size();
    FrozenBlob<size> frozen;
    make().WriteTo(frozen.bytes.data());
    return frozen;
}

} // namespace PropertyBlobBuilder
