#pragma once

#include "platform/core/Types.h"

#include <utility>
#include <vector>

namespace platform {

// The header lines of an HTTP request or answer, in the order they were put in. Names are matched ignoring case;
// names and values are kept byte for byte as given.
class InternetHeaders
{
public:
    void AppendHeader(const String& name, const String& value);
    // Replaces every line of that name by one line at the place of the first (at the end when there was none).
    void SetHeader(const String& name, const String& value);
    // The value of the first line of that name; empty when there is none.
    String Value(const String& name) const;
    Integer Count() const;
    // The lines as sent: name, ": ", value, separated by CR LF.
    String Source() const;

private:
    std::vector<std::pair<String, String>> m_lines;
};

} // namespace platform
