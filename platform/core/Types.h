#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Text is UTF-8; positions and lengths given to the string functions count characters, not bytes.
using String = std::string;
using Integer = std::int32_t;
// Red in bits 16..23, green in 8..15, blue in 0..7, alpha above them (0 = opaque).
using Color = std::uint32_t;

} // namespace platform
