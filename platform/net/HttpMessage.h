#pragma once

#include "platform/core/Types.h"
#include "platform/net/InternetHeaders.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The HTTP/1.0 that HTTPSocket speaks, apart from the socket: taking a URL apart, the bytes of a request, and the
// reading of an answer as it arrives.
namespace platform::http {

// A URL as the socket takes it apart: the text after the first "://" (all of it when there is none), split at its
// first "/".
struct Target
{
    String server; // the host, and ":" and a port where the URL gives one; sent as the Host header
    String host; // the server up to its ":": what is connected to
    // The number after the server's ":", as StringVal reads it; 0 when there is none. May lie outside 1..65535.
    double port = 0;
    String path; // from the "/" on; "/" when nothing follows the server
};
Target SplitUrl(const String& url);

// "GET <path> HTTP/1.0", CR LF, the header lines separated by CR LF, then CR LF CR LF; no body.
String RequestBytes(const String& path, const InternetHeaders& headers);

// An answer read as its bytes arrive. The status is the number in the second blank-separated field of the first
// line, once that line has ended; header lines follow it up to the first empty line (lines end with LF, a CR before
// it is dropped), and the content follows that. A "Content-length" (any case) written in decimal digits alone, 0
// included, ends the content at that many bytes; any other value is no length at all. At most kLimit bytes of the
// whole answer are kept: an answer that goes on past them, in its head or its content, is too large, and nothing of
// it is a page.
class ResponseReader
{
public:
    static constexpr std::size_t kLimit = std::size_t { 1 } << 20;

    // Takes the next bytes; what lies beyond the announced content is dropped, and so is everything once the answer
    // is complete or too large.
    void Add(std::string_view bytes);
    // All the announced content has come (at once with the head for a length of 0): nothing more is wanted.
    bool Complete() const;
    // The answer went on past kLimit bytes before it was complete.
    bool TooLarge() const { return m_tooLarge; }
    // The head has ended and at least one byte of content has followed it.
    bool ContentBegan() const;
    // A length was announced and less than that has come so far.
    bool ShortOfLength() const;

    // The page as it stands. Before the empty line that ends the header lines, every line is a header line and
    // there is no content; before the first line has ended, the status is 0.
    Integer Status() const;
    InternetHeaders Headers() const;
    String Content() const;

private:
    void FindEndOfHead();
    std::string_view Head() const;

    String m_bytes;
    std::size_t m_lineStart = 0; // where the first line not yet known to be complete begins
    // Where the search for the end of the head goes on: every byte before it has been looked at once, so a head
    // that arrives a byte at a time costs time in proportion to its size, not to its square.
    std::size_t m_searched = 0;
    std::optional<std::size_t> m_contentStart;
    std::optional<std::uint64_t> m_contentLength;
    bool m_tooLarge = false;
};

} // namespace platform::http
