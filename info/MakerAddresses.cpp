#include "info/MakerAddresses.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace MakerAddresses {

namespace {

constexpr std::string_view kScheme = "http://";

bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsPort(std::string_view digits)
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

// The address without one trailing "/": the manifest and download paths are appended to it.
platform::String WithoutTrailingSlash(platform::String address)
{
    if (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

} // namespace

bool IsWebSite(const platform::String& address)
{
    std::string_view rest(address);
    if (!rest.starts_with(kScheme))
        return false;
    rest.remove_prefix(kScheme.size());
    if (rest.ends_with('/'))
        rest.remove_suffix(1);
    const auto colon = rest.find(':');
    const std::string_view host = rest.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    for (const char c : host) {
        if (!IsHostCharacter(c))
            return false;
    }
    return colon == std::string_view::npos || IsPort(rest.substr(colon + 1));
}

platform::String EmailLink()
{
    return platform::String("mailto:") + ORVANE_MAKER_EMAIL;
}

platform::String WebSite()
{
    const char* replaced = std::getenv("ORVANE_WEBSITE");
    if (!replaced || !*replaced)
        return ORVANE_MAKER_WEBSITE;
    if (IsWebSite(replaced))
        return WithoutTrailingSlash(replaced);
    // Said once a run: the address is read at every use.
    static bool told = false;
    if (!told) {
        std::fprintf(stderr,
            "orvane: ORVANE_WEBSITE=\"%s\" is not a web site of the form http://host[:port]; using %s\n", replaced,
            ORVANE_MAKER_WEBSITE);
        told = true;
    }
    return ORVANE_MAKER_WEBSITE;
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
