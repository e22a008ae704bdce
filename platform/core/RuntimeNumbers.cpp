#include "platform/core/Runtime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace platform {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The leading decimal number of `text` (digits, an optional fraction, an optional exponent), without its sign.
// Scanned here rather than left to strtod, which follows the user's locale (a decimal comma) and also reads
// "inf", "nan" and hexadecimal.
struct DecimalNumber
{
    std::string_view text;
    // The power of ten of its first significant digit, roughly: enough to tell overflow from underflow.
    long magnitude = 0;
};

DecimalNumber ScanDecimal(std::string_view text)
{
    const auto integerEnd = SkipDigits(text, 0);
    auto end = integerEnd;
    auto fractionEnd = integerEnd;
    if (end < text.size() && text[end] == '.')
        end = fractionEnd = SkipDigits(text, end + 1);
    const bool hasDigits = integerEnd > 0 || fractionEnd > integerEnd + 1;
    if (!hasDigits)
        return {};

    long exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        auto at = end + 1;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        if (at < text.size() && IsDigit(text[at])) {
            constexpr long kFarBeyondDouble = 100000;
            for (end = at; end < text.size() && IsDigit(text[end]); ++end)
                exponent = std::min(exponent * 10 + (text[end] - '0'), kFarBeyondDouble);
            exponent = negative ? -exponent : exponent;
        }
    }

    const auto digits = text.substr(0, fractionEnd);
    const auto firstSignificant = digits.find_first_of("123456789");
    const auto point = std::min(integerEnd, digits.size());
    long magnitude = exponent;
    if (firstSignificant != std::string_view::npos)
        magnitude += firstSignificant < point ? static_cast<long>(point - firstSignificant) - 1
                                              : -static_cast<long>(firstSignificant - point);
    return { text.substr(0, end), magnitude };
}

} // namespace

double StringVal(const String& text)
{
    std::string_view rest(text);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);

    const auto number = ScanDecimal(rest);
    if (number.text.empty())
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.text.data(), number.text.data() + number.text.size(), value);
    if (error == std::errc::result_out_of_range)
        value = number.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

String IntegerToText(Integer value, const String& /*format: only the plain decimal form is used*/)
{
    return std::to_string(value);
}

String StringStrInt32(Integer value)
{
    return std::to_string(value);
}

double RuntimeCvtSInt32ToReal64(Integer value)
{
    return static_cast<double>(value);
}

Integer RuntimeCvtReal64ToSInt32(double value)
{
    // Casting a double outside the Integer range is undefined, so the limits are decided before the cast.
    constexpr auto kMin = std::numeric_limits<Integer>::min();
    constexpr auto kMax = std::numeric_limits<Integer>::max();
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(kMin))
        return kMin;
    if (value >= static_cast<double>(kMax))
        return kMax;
    return static_cast<Integer>(value);
}

Color RuntimeRGBA(Integer red, Integer green, Integer blue, Integer alpha)
{
    const auto component = [](Integer value) { return static_cast<Color>(std::clamp<Integer>(value, 0, 255)); };
    return component(alpha) << 24 | component(red) << 16 | component(green) << 8 | component(blue);
}

} // namespace platform
