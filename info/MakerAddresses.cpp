#include "info/MakerAddresses.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace MakerAddresses {

namespace {

constexpr std::string_view kScheme = "http://";

constexpr bool IsLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A host name or an IPv4 address: letters, digits, dots and hyphens, not starting with a dot or a hyphen.
constexpr bool IsHost(std::string_view host)
{
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    for (const char c : host) {
        if (!IsLetterOrDigit(c) && c != '.' && c != '-')
            return false;
    }
    return true;
}

constexpr bool IsPort(std::string_view digits)
{
    if (digits.empty() || digits.size() > 5)
        return false;
    long port = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        port = port * 10 + (c - '0');
    }
    return port >= 1 && port <= 65535;
}

constexpr bool HasWebSiteForm(std::string_view address)
{
    if (!address.starts_with(kScheme))
        return false;
    address.remove_prefix(kScheme.size());
    if (address.ends_with('/'))
        address.remove_suffix(1);
    const auto colon = address.find(':');
    return IsHost(address.substr(0, colon)) && (colon == std::string_view::npos || IsPort(address.substr(colon + 1)));
}

// A plain address, local part "@" host: nothing that would add a subject or other fields to the "mailto:" link, or
// end it early.
constexpr bool HasEmailForm(std::string_view address)
{
    const auto at = address.find('@');
    if (at == std::string_view::npos || at == 0)
        return false;
    for (const char c : address.substr(0, at)) {
        if (!IsLetterOrDigit(c) && c != '.' && c != '_' && c != '+' && c != '-')
            return false;
    }
    return IsHost(address.substr(at + 1));
}

// The values set when building are checked when building: a wrong one stops the build, not the link.
static_assert(HasWebSiteForm(ORVANE_MAKER_WEBSITE), "ORVANE_MAKER_WEBSITE must be http://host or http://host:port");
static_assert(HasEmailForm(ORVANE_MAKER_EMAIL), "ORVANE_MAKER_EMAIL must be a plain address: name@host");

// The address without one trailing "/": the manifest and download paths are appended to it.
platform::String WithoutTrailingSlash(platform::String address)
{
    if (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

constexpr std::size_t kLongestQuote = 200; // characters

// How one byte of a refused value is written in the notice.
std::string QuotedByte(unsigned char byte)
{
    if (byte == '\\')
        return "\\\\";
    if (byte >= 0x20 && byte < 0x7F)
        return std::string(1, static_cast<char>(byte));
    constexpr std::string_view kHex = "0123456789abcdef";
    return { '\\', 'x', kHex[byte >> 4], kHex[byte & 0x0F] };
}

} // namespace

platform::String Quoted(const platform::String& value)
{
    platform::String quoted;
    for (const char byte : value) {
        const std::string written = QuotedByte(static_cast<unsigned char>(byte));
        // An escape is never split: the cut falls before it.
        if (quoted.size() + written.size() > kLongestQuote)
            return quoted + "...";
        quoted += written;
    }
    return quoted;
}

bool IsWebSite(const platform::String& address)
{
    return HasWebSiteForm(address);
}

platform::String EmailLink()
{
    return platform::String("mailto:") + ORVANE_MAKER_EMAIL;
}

platform::String WebSite()
{
    const platform::String builtIn = WithoutTrailingSlash(ORVANE_MAKER_WEBSITE);
    const char* replaced = std::getenv("ORVANE_WEBSITE");
    if (!replaced || !*replaced)
        return builtIn;
    if (IsWebSite(replaced))
        return WithoutTrailingSlash(replaced);
    // Said once a run: the address is read at every use.
    static bool told = false;
    if (!told) {
        std::fprintf(stderr,
            "orvane: ORVANE_WEBSITE=\"%s\" is not a web site of the form http://host[:port]; using %s\n",
            Quoted(replaced).c_str(), builtIn.c_str());
        told = true;
    }
    return builtIn;
}

platform::String ManifestAddress()
{
    return WebSite() + "/Updates/orvane.xml";
}

platform::String DownloadAddress()
{
    return WebSite() + "/Downloads/orvane-latest.tar.gz";
}

} // namespace MakerAddresses
