#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <vector>

namespace platform {

// 0 when the two are equal ignoring case (an empty string is nil); otherwise the sign of their ordering.
int RuntimeStringCompare(const String& a, const String& b);

// 1-based position of `find` in `text`, searched from character `start` (0 or 1 = from the beginning);
// 0 when absent or when `find` is empty.
Integer StringInStr(Integer start, const String& text, const String& find);

// Characters from the 1-based `start` to the end, or `length` of them. A start before 1 counts as 1; a negative
// or over-long length never reads outside the text (a negative length gives the empty string).
String StringDBCSMid2(const String& text, Integer start);
String StringDBCSMid3(const String& text, Integer start, Integer length);
Integer StringDBCSLen(const String& text);

// The 1-based n-th field of `text` split at `separator`; empty beyond the last field or for n < 1.
String StringNthField(const String& text, const String& separator, Integer n);
String StringLCase(const String& text);

// The decimal number at the start of the text (blanks before it skipped), as a double; 0 when there is none.
double StringVal(const String& text);

String IntegerToText(Integer value, const String& format = {});
String StringStrInt32(Integer value);

double RuntimeCvtSInt32ToReal64(Integer value);
// Truncates toward zero, saturating at the 32-bit limits; NaN gives 0.
Integer RuntimeCvtReal64ToSInt32(double value);

// Each component is clamped to 0..255.
Color RuntimeRGBA(Integer red, Integer green, Integer blue, Integer alpha);

// An array of object references with `upperBound + 1` slots, all nil.
template<class T> std::vector<std::shared_ptr<T>> CreateArray(Integer upperBound)
{
    return std::vector<std::shared_ptr<T>>(upperBound < 0 ? 0 : static_cast<std::size_t>(upperBound) + 1);
}

} // namespace platform
