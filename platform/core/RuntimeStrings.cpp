/*
 * Implements the runtime's string operations on UTF-8 text, with positions and lengths in
 * characters. Comparison walks both strings one decoded character at a time. The mid and length
 * functions map character indexes to byte offsets through CharacterOffsets. StringInStr searches
 * bytes but keeps only matches that fall on character boundaries. Ill-formed bytes count as single
 * characters throughout.
 */
#include "platform/core/Runtime.h"
#include "platform/core/Utf8.h"

#include <QChar>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

// Case folding is done character by character, so positions and lengths never change with case. An ill-formed
// byte folds to a key beyond every code point, so two different bytes never compare equal.
std::uint32_t FoldedKey(const utf8::Character& character)
{
    constexpr std::uint32_t kBeyondUnicode = 0x110000;
    // An ill-formed byte is always 0x80 or above, so its key falls in 0x110080..0x1100FF: above
    // every folded code point, and different for each byte.
    return character.wellFormed ? QChar::toCaseFolded(character.codePoint) : kBeyondUnicode + character.codePoint;
}

// The bytes of the characters [first, last) (0-based, clamped to the text).
String Characters(const String& text, std::int64_t first, std::int64_t last)
{
    const auto offsets = utf8::CharacterOffsets(text);
    const auto count = static_cast<std::int64_t>(offsets.size()) - 1;
    first = std::clamp<std::int64_t>(first, 0, count);
    last = std::clamp<std::int64_t>(last, first, count);
    const auto begin = offsets[static_cast<std::size_t>(first)];
    // Example: for "héllo" the offsets are 0,1,3,4,5,6, so characters [1, 3) are é and l, which
    // are the bytes [1, 4).
    return text.substr(begin, offsets[static_cast<std::size_t>(last)] - begin);
}

Integer ToInteger(std::int64_t value)
{
    return static_cast<Integer>(std::min<std::int64_t>(value, std::numeric_limits<Integer>::max()));
}

} // namespace

int RuntimeStringCompare(const String& a, const String& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto left = utf8::Decode(a, i);
        const auto right = utf8::Decode(b, j);
        const auto leftKey = FoldedKey(left);
        const auto rightKey = FoldedKey(right);
        if (leftKey != rightKey)
            return leftKey < rightKey ? -1 : 1;
        i += left.length;
        j += right.length;
    }
    // One text ran out first, so it is a prefix of the other and sorts first: "ab" is below "abc".
    // Both ending together gives 0.
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

Integer StringInStr(Integer start, const String& text, const String& find)
{
    if (find.empty())
        return 0;
    const auto offsets = utf8::CharacterOffsets(text);
    // start is 1-based, and anything below 1 means the first character. offsets has one entry more
    // than there are characters, so a start past the last character gives 0.
    const auto first = static_cast<std::size_t>(std::max<Integer>(start, 1)) - 1;
    if (first + 1 >= offsets.size())
        return 0;
    // A byte match counts only where it covers whole characters: with ill-formed text a match could otherwise
    // begin or end inside a character.
    const auto isBoundary
        = [&offsets](std::size_t offset) { return std::binary_search(offsets.begin(), offsets.end(), offset); };
    for (auto at = text.find(find, offsets[first]); at != String::npos; at = text.find(find, at + 1)) {
        if (isBoundary(at) && isBoundary(at + find.size())) {
            // Example: in "aéb" the offsets are 0,1,3,4. "b" is found at byte 3, which is offset
            // index 2, so the result is 3.
            const auto index = std::lower_bound(offsets.begin(), offsets.end(), at) - offsets.begin();
            return ToInteger(index + 1);
        }
    }
    return 0;
}

String StringDBCSMid2(const String& text, Integer start)
{
    // The end is clamped to the character count, so this returns the text from start on. A start
    // past the end gives empty.
    return Characters(text, std::max<Integer>(start, 1) - std::int64_t { 1 }, std::numeric_limits<std::int64_t>::max());
}

String StringDBCSMid3(const String& text, Integer start, Integer length)
{
    if (length <= 0)
        return {};
    const std::int64_t first = std::max<Integer>(start, 1) - std::int64_t { 1 };
    return Characters(text, first, first + length);
}

Integer StringDBCSLen(const String& text)
{
    return ToInteger(static_cast<std::int64_t>(utf8::CharacterOffsets(text).size()) - 1);
}

String StringNthField(const String& text, const String& separator, Integer n)
{
    if (n < 1)
        return {};
    if (separator.empty())
        return n == 1 ? text : String {};
    std::size_t begin = 0;
    // Skips n-1 separators. For "a,b,c" and n = 2, begin lands at 2 and the field ends at the next
    // comma, giving "b". Too few separators give empty.
    for (Integer field = 1; field < n; ++field) {
        const auto at = text.find(separator, begin);
        if (at == String::npos)
            return {};
        begin = at + separator.size();
    }
    const auto end = text.find(separator, begin);
    return text.substr(begin, end == String::npos ? String::npos : end - begin);
}

String StringLCase(const String& text)
{
    String lower;
    lower.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto character = utf8::Decode(text, i);
        if (character.wellFormed)
            utf8::Append(lower, QChar::toLower(character.codePoint));
        else
            lower += text[i];
        i += character.length;
    }
    return lower;
}

} // namespace platform
