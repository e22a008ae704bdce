#pragma once

#include <algorithm>
#include <cstdint>

// What X can address: the protocol carries a window's position in 16 signed bits, and the server makes no pixmap (the
// compositor's copy of a window) larger than 32767 pixels a side. Every position and size a window or control is
// given is saturated into that range first, so that no sum Qt makes of it overflows, nothing wraps round on its way
// to the server, and no size asks for an image that could never be shown.
namespace platform::detail {

inline constexpr std::int64_t kLargestCoordinate = 32767;

constexpr int SaturatedCoordinate(std::int64_t value)
{
    return static_cast<int>(std::clamp(value, -kLargestCoordinate, kLargestCoordinate));
}

constexpr int SaturatedExtent(std::int64_t value)
{
    return static_cast<int>(std::clamp(value, std::int64_t { 0 }, kLargestCoordinate));
}

} // namespace platform::detail
