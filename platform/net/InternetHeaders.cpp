/*
 * Keeps the header lines as name/value pairs in a vector, in the order they were put in. Every
 * lookup walks the vector from the front, matching names through RuntimeStringCompare, so the
 * first matching line wins. SetHeader and Value share the same matcher.
 */
#include "platform/net/InternetHeaders.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace platform {

namespace {

auto Named(const String& name)
{
    // The lambda holds the name by reference, so it must not outlive the caller's argument; each
    // use here ends within the same statement.
    return [&name](const std::pair<String, String>& line) { return RuntimeStringCompare(line.first, name) == 0; };
}

} // namespace

void InternetHeaders::AppendHeader(const String& name, const String& value)
{
    m_lines.emplace_back(name, value);
}

void InternetHeaders::SetHeader(const String& name, const String& value)
{
    const auto first = std::find_if(m_lines.begin(), m_lines.end(), Named(name));
    if (first == m_lines.end()) {
        AppendHeader(name, value);
        return;
    }
    first->second = value;
    // The first match has already taken the value, so later matches are erased and the other lines
    // keep their order: {A:1, B:2, A:3} set to A:9 gives {A:9, B:2}.
    m_lines.erase(std::remove_if(std::next(first), m_lines.end(), Named(name)), m_lines.end());
}

String InternetHeaders::Value(const String& name) const
{
    const auto first = std::find_if(m_lines.begin(), m_lines.end(), Named(name));
    return first == m_lines.end() ? String() : first->second;
}

Integer InternetHeaders::Count() const
{
    return static_cast<Integer>(m_lines.size());
}

String InternetHeaders::Source() const
{
    String source;
    for (const auto& [name, value] : m_lines) {
        // The separator goes only between lines, so a single header gives "Name: value" with no CR
        // LF after it.
        if (!source.empty())
            source += "\r\n";
        source += name + ": " + value;
    }
    return source;
}

} // namespace platform
