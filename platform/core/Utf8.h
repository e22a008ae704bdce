#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Character counting for the string functions. Text is UTF-8 but comes from files and sockets unchecked, so a
// byte that does not begin a well-formed sequence counts as one character of its own and is kept as it is.
namespace platform::utf8 {

struct Character
{
    std::size_t length; // in bytes, 1 to 4
    char32_t codePoint; // the decoded code point; for an ill-formed byte, the byte's value
    bool wellFormed;
};

// The character that begins at byte `offset` (< text.size()).
Character Decode(std::string_view text, std::size_t offset);

// The byte offset at which each character begins, followed by text.size(): character i (0-based) is the bytes
// [offsets[i], offsets[i + 1]).
std::vector<std::size_t> CharacterOffsets(std::string_view text);

void Append(std::string& text, char32_t codePoint);

// Whether the character is one that is not seen itself but acts on the text around it: a control, a format
// character (zero-width and bidirectional ones among them), the line or the paragraph separator (Unicode general
// categories Cc, Cf, Zl and Zp).
bool IsUnseen(char32_t codePoint);

} // namespace platform::utf8
