/*
 * Table-driven checks of the runtime's UTF-8 string functions: case-insensitive comparison, InStr,
 * Mid, Len, NthField and LCase. Positions and lengths count characters, not bytes. Each byte of a
 * sequence that is not well-formed counts as a character of its own, and the cases with 0xFF,
 * truncated sequences, overlong forms and surrogates pin that down. Every failing case is named in
 * its assertion message.
 */
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace platform;

namespace {

// Starts and lengths of this size cannot be added to another positive Integer without overflow.
// The cases that use it expect a bounded or empty result.
constexpr Integer kMaxInteger = std::numeric_limits<Integer>::max();

TEST(RuntimeStringsTest, CompareIgnoresCaseBeyondAscii)
{
    struct Case
    {
        String a, b;
        int expected;
    };
    // The expected results are exactly -1, 0 or 1, not just any value of that sign. Case folding
    // covers Latin and Greek letters. Ill-formed bytes compare by byte value: 0xFF is greater than
    // 0xFE and greater than the three-byte replacement character, so a lone 0xFF never equals
    // U+FFFD.
    const Case cases[] = {
        { "Gray", "gray", 0 }, { "ShortCutOption", "shortcutoption", 0 }, { "", "", 0 }, { "", "a", -1 },
        { "a", "", 1 }, { "abc", "abd", -1 }, { "abc", "ab", 1 },
        { "\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC", 0 }, // ÄÖÜ, äöü
        { "\xCE\xA9MEGA", "\xCF\x89mega", 0 }, // ΩMEGA, ωmega
        { "a\xFF", "A\xFF", 0 }, { "\xFF", "\xFE", 1 }, // different ill-formed bytes are different characters
        { "\xFF", "\xEF\xBF\xBD", 1 }, // and not the replacement character
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeStringCompare(c.a, c.b), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
}

TEST(RuntimeStringsTest, InStrGivesCharacterPositionsFromOne)
{
    struct Case
    {
        Integer start;
        String text, find;
        Integer expected;
    };
    // A start below 1 counts as 1, and a start past the last character, kMaxInteger included,
    // finds nothing. An empty search text gives 0, and matching keeps case, so "ABC" has no "b".
    // Results count characters: in "<a>ü</a>" the two-byte ü still places "</a>" at 5. A byte
    // inside a character never matches on its own.
    const Case cases[] = {
        { 0, "#MyTint Gray", " ", 8 }, { 1, "#MyTint Gray", " ", 8 }, { 3, "a b c", " ", 4 }, { 4, "a b c", " ", 4 },
        { 5, "a b c", " ", 0 }, { -7, "abc", "c", 3 }, { 4, "abc", "c", 0 }, { kMaxInteger, "abc", "c", 0 },
        { 0, "abc", "", 0 }, { 0, "", "a", 0 }, { 0, "abc", "x", 0 }, { 0, "ABC", "b", 0 },
        { 0, "\xC3\xA4\xC3\xB6\xC3\xBC x", " ", 4 }, // äöü x: characters, not bytes
        { 0, "<a>\xC3\xBC</a>", "</a>", 5 }, { 0, "a\xFF b", " ", 3 },
        { 0, "\xC3\xA9", "\xA9", 0 }, // the tail of a character is no match
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringInStr(c.start, c.text, c.find), c.expected)
            << "start " << c.start << " in \"" << c.text << "\" find \"" << c.find << '"';
}

TEST(RuntimeStringsTest, MidNeverReadsOutsideTheText)
{
    struct Case
    {
        String text;
        Integer start;
        std::optional<Integer> length; // none: StringDBCSMid2
        String expected;
    };
    // A start below 1 counts as 1, so "abc" from 0 for 2 gives "ab". A length of 0 or less gives
    // empty text, and a length reaching past the end stops at the end, even kMaxInteger from
    // position 2. A four-byte character counts once, so the second character of 𝄞x is "x". A
    // truncated sequence at the end comes back as its raw bytes.
    const Case cases[] = {
        { "#MyTint Gray", 2, 6, "MyTint" }, { "#MyTint Gray", 9, std::nullopt, "Gray" },
        { "#MyTint ", 9, std::nullopt, "" }, { "abc", 4, std::nullopt, "" }, { "abc", 5, 2, "" }, { "abc", 0, 2, "ab" },
        { "abc", -3, std::nullopt, "abc" }, { "abc", 2, 0, "" }, { "abc", 2, -1, "" }, { "abc", 2, 100, "bc" },
        { "abc", 2, kMaxInteger, "bc" }, { "abc", kMaxInteger, kMaxInteger, "" }, { "", 1, 1, "" },
        { "\xC3\xA4\xC3\xB6\xC3\xBC", 2, 1, "\xC3\xB6" }, // äöü → ö
        { "\xF0\x9D\x84\x9Ex", 2, 1, "x" }, // 𝄞x: a four-byte character
        { "a\xFFz", 2, 1, "\xFF" }, // an ill-formed byte is one character
        { "end \xE2\x82", 5, std::nullopt, "\xE2\x82" }, // a truncated sequence at the end
    };
    for (const auto& c : cases) {
        // A case without a length uses the two-argument form, which takes the rest of the text.
        const auto result = c.length ? StringDBCSMid3(c.text, c.start, *c.length) : StringDBCSMid2(c.text, c.start);
        EXPECT_EQ(result, c.expected) << '"' << c.text << "\" from " << c.start << " length "
                                      << (c.length ? std::to_string(*c.length) : "to end");
    }
}

TEST(RuntimeStringsTest, LenCountsCharacters)
{
    struct Case
    {
        String text;
        Integer expected;
    };
    // Only a well-formed sequence counts as one character, so ä€𝄞 is 3. Truncated, overlong,
    // surrogate and beyond-U+10FFFF sequences count each of their bytes: F4 90 80 80 is 4.
    const Case cases[] = {
        { "", 0 }, { "abc", 3 }, { "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E", 3 }, // ä€𝄞
        { "\xFF\xFE", 2 }, { "\xE2\x82", 2 }, // truncated
        { "\xC0\x80", 2 }, // overlong form of NUL
        { "\xED\xA0\x80", 3 }, // a surrogate
        { "\xF4\x90\x80\x80", 4 }, // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringDBCSLen(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RuntimeStringsTest, NthFieldIsEmptyBeyondTheLastField)
{
    struct Case
    {
        String text, separator;
        Integer n;
        String expected;
    };
    // Fields are numbered from 1, and an n of 0, a negative n or an n past the last field gives
    // empty text. Adjacent separators enclose an empty field, and a separator may be several
    // characters long. An empty separator makes the whole text field 1, with nothing after it.
    const Case cases[] = {
        { "125,125,93", ",", 1, "125" },
        { "125,125,93", ",", 3, "93" },
        { "125,125,93", ",", 4, "" },
        { "125,125,93", ",", 0, "" },
        { "125,125,93", ",", -1, "" },
        { "70", ",", 2, "" },
        { "", ",", 1, "" },
        { "1.0", ".", 3, "" },
        { "a,,b", ",", 2, "" },
        { "a,,b", ",", 3, "b" },
        { "a::b", "::", 2, "b" },
        { "abc", "", 1, "abc" },
        { "abc", "", 2, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringNthField(c.text, c.separator, c.n), c.expected)
            << '"' << c.text << "\" field " << c.n << " at \"" << c.separator << '"';
}

TEST(RuntimeStringsTest, LCaseKeepsEveryCharacterInPlace)
{
    struct Case
    {
        String text, expected;
    };
    // Results must match byte for byte, so lowering keeps each character where it was. The 0xFF
    // byte and the truncated E2 82 pass through unchanged.
    const Case cases[] = {
        { "DARKNESS", "darkness" }, { "", "" }, { "\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC" }, // ÄÖÜ → äöü
        { "\xCE\xA9MEGA", "\xCF\x89mega" }, // ΩMEGA → ωmega
        { "A\xFF"
          "B\xE2\x82",
            "a\xFF"
            "b\xE2\x82" }, // ill-formed bytes kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringLCase(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace
