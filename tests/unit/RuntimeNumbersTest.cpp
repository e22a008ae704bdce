/*
 * Table-driven checks of the runtime's number conversions. StringVal reads a leading decimal
 * number, RuntimeCvtReal64ToSInt32 truncates toward zero and saturates, IntegerToText and
 * StringStrInt32 format integers, and RuntimeRGBA packs clamped colour components. Each test walks
 * an array of cases and streams the failing input into the assertion message, so one bad case does
 * not hide the others.
 */
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>
#include <limits>

using namespace platform;

namespace {

// These are the saturation targets. The text test expects them to print as 2147483647 and
// -2147483648, so Integer is a 32-bit signed type.
constexpr Integer kMin = std::numeric_limits<Integer>::min();
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RuntimeNumbersTest, ValReadsTheLeadingDecimalNumber)
{
    struct Case
    {
        String text;
        double expected;
    };
    // Only an optional sign, digits, one point and an exponent with at least one digit are read.
    // "1e+" stops before the e and gives 1, and "- 5" gives 0 because the blank after the sign
    // ends the number. Overflow gives infinity with its sign, and underflow gives 0; neither gives
    // an error.
    const Case cases[] = {
        { "", 0 },
        { "abc", 0 },
        { "  12abc", 12 },
        { "\t7", 7 },
        { "-3.7", -3.7 },
        { "+5", 5 },
        { "- 5", 0 },
        { "1e3", 1000 },
        { "2E-2", 0.02 },
        { "1e", 1 },
        { "1e+", 1 },
        { ".5", 0.5 },
        { "5.", 5 },
        { ".", 0 },
        { "1,5", 1 }, // never the locale's decimal comma
        { "1.0.0", 1 },
        { "12 34", 12 },
        { "0x10", 0 }, // no hexadecimal
        { "inf", 0 },
        { "nan", 0 },
        { "1e300", 1e300 },
        { "-1e300", -1e300 },
        { "1e400", kInfinity },
        { "-1e99999999999999999999", -kInfinity },
        { "1e-400", 0 },
        { "0.00001e-320", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringVal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RuntimeNumbersTest, Real64ToSInt32TruncatesAndSaturates)
{
    struct Case
    {
        double value;
        Integer expected;
    };
    // Conversion truncates toward zero, so 878 * 1.2 = 1053.6 becomes 1053. Values at or past
    // either bound clamp to that bound, and infinities do too. NaN gives 0.
    const Case cases[] = {
        { 0.0, 0 },
        { 1.9, 1 },
        { -1.9, -1 },
        { RuntimeCvtSInt32ToReal64(900) * 1.2, 1080 },
        { RuntimeCvtSInt32ToReal64(878) * 1.2, 1053 },
        { 2147483647.0, kMax },
        { 2147483647.9, kMax },
        { 2147483648.0, kMax },
        { -2147483648.0, kMin },
        { -2147483648.9, kMin },
        { -2147483649.0, kMin },
        { 1e300, kMax },
        { -1e300, kMin },
        { kInfinity, kMax },
        { -kInfinity, kMin },
        { std::numeric_limits<double>::quiet_NaN(), 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeCvtReal64ToSInt32(c.value), c.expected) << c.value;
    // Every 32-bit integer is exact in a double, so converting there and back must return the same
    // value, the bounds included.
    for (const Integer whole : { kMin, -1, 0, 85, kMax })
        EXPECT_EQ(RuntimeCvtReal64ToSInt32(RuntimeCvtSInt32ToReal64(whole)), whole);
}

TEST(RuntimeNumbersTest, IntegerTextIsPlainDecimal)
{
    struct Case
    {
        Integer value;
        String expected;
    };
    // Both functions give plain decimal with a leading minus and no digit grouping. The empty
    // second argument of IntegerToText is passed as it stands.
    const Case cases[] = { { 0, "0" }, { 70, "70" }, { -10, "-10" }, { kMax, "2147483647" }, { kMin, "-2147483648" } };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerToText(c.value, ""), c.expected);
        EXPECT_EQ(StringStrInt32(c.value), c.expected);
    }
}

TEST(RuntimeNumbersTest, RGBAClampsEachComponent)
{
    struct Case
    {
        Integer red, green, blue, alpha;
        Color expected;
    };
    // Each component is clamped to 0..255 and then packed as alpha, red, green, blue from the high
    // byte down. In the fourth case -5 becomes 00 and 300 becomes FF, so FF,00,FF,FF packs into
    // 0xFF00FFFF.
    const Case cases[] = {
        { 127, 0, 0, 0, 0x007F0000 },
        { 125, 125, 93, 0, 0x007D7D5D },
        { 1, 2, 3, 4, 0x04010203 },
        { -5, 300, 255, 255, 0xFF00FFFF },
        { kMin, kMax, 0, kMin, 0x0000FF00 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeRGBA(c.red, c.green, c.blue, c.alpha), c.expected)
            << c.red << ',' << c.green << ',' << c.blue << ',' << c.alpha;
}

} // namespace
