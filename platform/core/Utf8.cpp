/*
 * Decodes, counts and encodes UTF-8 for the string functions. Decode reads one character at an
 * offset and turns anything that is not a well-formed sequence into a one-byte ill-formed
 * character. CharacterOffsets relies on this to step through any byte string. Append writes a code
 * point back as UTF-8, and IsUnseen classifies a code point by its Unicode category.
 */
#include "platform/core/Utf8.h"

#include <QChar>

namespace platform::utf8 {

namespace {

constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

Character IllFormed(unsigned char byte)
{
    return { 1, byte, false };
}

} // namespace

Character Decode(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80)
        return { 1, lead, true };

    // Well-formed sequences only: no overlong forms, no surrogates, nothing above U+10FFFF. The exceptions are
    // in the second byte's range, which depends on the lead byte.
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char secondLow = kContinuationLow;
    unsigned char secondHigh = kContinuationHigh;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        // E0 needs a second byte from A0, which refuses overlong forms of code points below
        // U+0800. ED stops at 9F, which keeps out the surrogates D800..DFFF.
        secondLow = lead == 0xE0 ? 0xA0 : kContinuationLow;
        secondHigh = lead == 0xED ? 0x9F : kContinuationHigh;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        // F0 needs at least 90 to refuse overlong forms, and F4 allows at most 8F so nothing
        // passes U+10FFFF.
        secondLow = lead == 0xF0 ? 0x90 : kContinuationLow;
        secondHigh = lead == 0xF4 ? 0x8F : kContinuationHigh;
    } else {
        return IllFormed(lead);
    }
    // A sequence cut off by the end of the text leaves only its lead byte ill-formed. The bytes
    // after it are then decoded on their own.
    if (length > text.size() - offset)
        return IllFormed(lead);

    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        const unsigned char low = i == 1 ? secondLow : kContinuationLow;
        const unsigned char high = i == 1 ? secondHigh : kContinuationHigh;
        if (byte < low || byte > high)
            return IllFormed(lead);
        // Example: C3 A9 starts from 0x03, and (0x03 << 6) | 0x29 gives U+00E9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return { length, codePoint, true };
}

std::vector<std::size_t> CharacterOffsets(std::string_view text)
{
    std::vector<std::size_t> offsets;
    offsets.reserve(text.size() + 1);
    // Decode always advances one to four bytes, so the loop ends. Empty text gives just {0}.
    for (std::size_t offset = 0; offset < text.size(); offset += Decode(text, offset).length)
        offsets.push_back(offset);
    offsets.push_back(text.size());
    return offsets;
}

void Append(std::string& text, char32_t codePoint)
{
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        text += byte(0xC0 | (codePoint >> 6));
        text += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += byte(0xE0 | (codePoint >> 12));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    } else {
        text += byte(0xF0 | (codePoint >> 18));
        text += byte(0x80 | ((codePoint >> 12) & 0x3F));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    }
}

bool IsUnseen(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace platform::utf8
