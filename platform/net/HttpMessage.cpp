/*
 * Builds HTTP/1.0 GET requests and reads their answers. SplitUrl and RequestBytes prepare the
 * bytes to send. ResponseReader collects the answer through Add, up to kLimit bytes, finding the
 * end of its head incrementally and reading Content-length there. Its state queries and the
 * Status, Headers and Content accessors are computed on demand from the bytes held.
 */
#include "platform/net/HttpMessage.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace platform::http {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Calls `line` with each line of the text, without its LF and the CR before it; a last line without LF counts.
template<class F> void ForEachLine(std::string_view text, F line)
{
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view current = text.substr(0, end);
        if (current.ends_with('\r'))
            current.remove_suffix(1);
        line(current);
        // A trailing LF leaves the text empty and ends the loop, so "a\n" yields only "a", with no
        // extra empty line.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

// The second field of the status line, read as a decimal number; 0 when it is missing or not a number that fits.
Integer StatusOf(std::string_view line)
{
    // Example: "HTTP/1.0 200 OK" skips to "200 OK", and from_chars stops at the blank, giving 200.
    // A line with no blank leaves the field empty and gives 0.
    auto field = line.substr(std::min(line.find_first_of(kBlanks), line.size()));
    field = field.substr(std::min(field.find_first_not_of(kBlanks), field.size()));
    Integer status = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), status);
    return error == std::errc() ? status : 0;
}

// A length of decimal digits alone, 0 or more; anything else (a sign, other characters, more than 64 bits)
// announces nothing.
std::optional<std::uint64_t> ContentLengthOf(std::string_view value)
{
    value = Trimmed(value);
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error != std::errc())
        return std::nullopt;
    return length;
}

} // namespace

Target SplitUrl(const String& url)
{
    Target target;
    std::string_view rest(url);
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 3);
    const auto slash = rest.find('/');
    target.server = String(rest.substr(0, slash));
    target.path = slash == std::string_view::npos ? String("/") : String(rest.substr(slash));
    const auto colon = target.server.find(':');
    target.host = target.server.substr(0, colon);
    if (colon != String::npos)
        target.port = StringVal(target.server.substr(colon + 1));
    return target;
}

String RequestBytes(const String& path, const InternetHeaders& headers)
{
    return "GET " + path + " HTTP/1.0\r\n" + headers.Source() + "\r\n\r\n";
}

void ResponseReader::Add(std::string_view bytes)
{
    if (Complete() || m_tooLarge)
        return;
    const std::size_t room = kLimit - m_bytes.size();
    m_bytes.append(bytes.substr(0, room));
    if (!m_contentStart)
        FindEndOfHead();
    // Bytes beyond the announced content are no part of the answer, nor do they count against the limit.
    if (m_contentStart && m_contentLength && m_bytes.size() - *m_contentStart > *m_contentLength)
        m_bytes.resize(*m_contentStart + static_cast<std::size_t>(*m_contentLength));
    // It is too large only when bytes were dropped and the answer is still not complete. A chunk
    // that just fills the room is not yet too large; the next non-empty one is.
    m_tooLarge = bytes.size() > room && !Complete();
}

bool ResponseReader::Complete() const
{
    // Without Content-length the answer is never complete here. A length of 0 completes it as soon
    // as the head ends.
    return m_contentStart && m_contentLength && m_bytes.size() - *m_contentStart >= *m_contentLength;
}

bool ResponseReader::ContentBegan() const
{
    return m_contentStart && m_bytes.size() > *m_contentStart;
}

bool ResponseReader::ShortOfLength() const
{
    return m_contentLength && !Complete();
}

void ResponseReader::FindEndOfHead()
{
    // m_searched and m_lineStart persist across Add calls, so a line split between chunks is read
    // whole once its LF arrives.
    for (auto end = m_bytes.find('\n', m_searched); end != String::npos; end = m_bytes.find('\n', m_searched)) {
        std::string_view line(m_bytes.data() + m_lineStart, end - m_lineStart);
        m_lineStart = m_searched = end + 1;
        if (line.empty() || line == "\r") {
            // m_contentStart is set before Headers runs, so that Head stops at the blank line
            // instead of taking the content too.
            m_contentStart = m_lineStart;
            m_contentLength = ContentLengthOf(Headers().Value("Content-length"));
            return;
        }
    }
    m_searched = m_bytes.size();
}

std::string_view ResponseReader::Head() const
{
    return std::string_view(m_bytes).substr(0, m_contentStart.value_or(m_bytes.size()));
}

Integer ResponseReader::Status() const
{
    const std::string_view head = Head();
    const auto end = head.find('\n');
    // Before the status line's LF has arrived, the status is 0.
    if (end == std::string_view::npos)
        return 0;
    std::string_view line = head.substr(0, end);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return StatusOf(line);
}

InternetHeaders ResponseReader::Headers() const
{
    InternetHeaders headers;
    bool first = true;
    ForEachLine(Head(), [&](std::string_view line) {
        // The first line is the status line, not a header. Lines without a colon, including the
        // final blank one, are skipped.
        if (std::exchange(first, false))
            return;
        const auto colon = line.find(':');
        if (colon != std::string_view::npos)
            headers.AppendHeader(String(Trimmed(line.substr(0, colon))), String(Trimmed(line.substr(colon + 1))));
    });
    return headers;
}

String ResponseReader::Content() const
{
    return m_contentStart ? m_bytes.substr(*m_contentStart) : String();
}

} // namespace platform::http
