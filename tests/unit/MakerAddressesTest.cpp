/*
 * Tests which strings MakerAddresses accepts as a web site, that ORVANE_WEBSITE replaces the
 * built-in site and the addresses derived from it only when it is one, and how Quoted turns a
 * refused value into one short printable line.
 */
#include "info/MakerAddresses.h"

#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct WebSiteCase
{
    const char* address;
    bool valid;
};

} // namespace

TEST(MakerAddresses, WebSiteFormIsSchemeHostAndOptionalPort)
{
    const WebSiteCase cases[] = {
        { "http://www.orvane.example", true }, { "http://127.0.0.1:8080", true }, { "http://localhost:65535/", true },
        { "http://mirror-1.example.org", true },
        { "https://www.orvane.example", false }, // the check speaks plain HTTP only
        { "www.orvane.example", false }, { "http://", false }, { "http://:80", false }, { "http://host:0", false },
        { "http://host:65536", false }, { "http://host:80x", false }, { "http://host/path", false },
        { "http://host:80/Updates", false }, { "http://user@host", false }, { "http://host name", false },
        { "http://host\r\nX: y", false }, // nothing that could reach the request line
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakerAddresses::IsWebSite(c.address), c.valid) << c.address;
}

TEST(MakerAddresses, EnvironmentReplacesTheWebSiteOnlyWhenItIsOne)
{
    std::string builtIn;
    {
        // With the variable removed, WebSite gives the built-in address, kept to compare with the
        // refused case below.
        const ScopedVariable none("ORVANE_WEBSITE", nullptr);
        builtIn = MakerAddresses::WebSite();
        EXPECT_TRUE(MakerAddresses::IsWebSite(builtIn)) << builtIn;
        EXPECT_NE(builtIn.find(".example"), std::string::npos) << "the default must never resolve: " << builtIn;
    }
    {
        const ScopedVariable mirror("ORVANE_WEBSITE", "http://127.0.0.1:4711/");
        // The trailing slash is dropped, and the manifest and download addresses are built on the
        // overriding site.
        EXPECT_EQ(MakerAddresses::WebSite(), "http://127.0.0.1:4711");
        EXPECT_EQ(MakerAddresses::ManifestAddress(), "http://127.0.0.1:4711/Updates/orvane.xml");
        EXPECT_EQ(MakerAddresses::DownloadAddress().rfind("http://127.0.0.1:4711/", 0), 0u);
    }
    {
        const ScopedVariable bad("ORVANE_WEBSITE", "ftp://mirror.example/files");
        // A value that is not a web site leaves the built-in address in force.
        EXPECT_EQ(MakerAddresses::WebSite(), builtIn);
    }
    EXPECT_EQ(MakerAddresses::EmailLink().rfind("mailto:", 0), 0u);
}

TEST(MakerAddresses, ARefusedValueIsQuotedOnOneLineHarmlessToATerminalAndShort)
{
    using namespace std::string_literals;
    struct Case
    {
        const char* name;
        std::string value;
        std::string quoted;
    };
    // Bytes outside printable ASCII become \x and two lower-case hex digits, and a backslash is
    // doubled. Output over 200 characters is cut to 200 with "..." added; in the last case 198
    // letters plus an escape would need 202, so the four-character escape is left out whole.
    const Case cases[] = {
        { "printable ASCII as it is", "ftp://mirror.example/files", "ftp://mirror.example/files" },
        { "a terminal escape", "\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J" },
        { "CR LF", "http://a\r\nX: y", "http://a\\x0d\\x0aX: y" },
        { "NUL, DEL and a backslash", "a\0b\x7f\\"s, "a\\x00b\\x7f\\\\" },
        { "beyond ASCII: C1 controls, bidirectional marks", "\xc2\x9b\xe2\x80\xae", "\\xc2\\x9b\\xe2\\x80\\xae" },
        { "200 characters whole", std::string(200, 'a'), std::string(200, 'a') },
        { "201 characters cut", std::string(201, 'a'), std::string(200, 'a') + "..." },
        { "100 KB cut", std::string(100 * 1024, 'a'), std::string(200, 'a') + "..." },
        // An escape is never cut in two: the cut falls before it.
        { "an escape at the cut", std::string(198, 'a') + "\x1b", std::string(198, 'a') + "..." },
    };
    // Each case is checked against its exact quoted text.
    for (const auto& c : cases)
        EXPECT_EQ(MakerAddresses::Quoted(c.value), c.quoted) << c.name;
}
